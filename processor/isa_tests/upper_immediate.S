/* LUI and AUIPC. */
#include "test_macros.h"
TEST_BEGIN
    lui x14, 0x00000
    CHECK(1, x14, 0x00000000)
    lui x14, 0xfffff
    CHECK(2, x14, 0xfffff000)
    lui x14, 0x80000
    CHECK(3, x14, 0x80000000)
    lui x14, 0x12345
    addi x14, x14, 0x678
    CHECK(4, x14, 0x12345678)
    /* AUIPC adds the upper immediate to its own address. */
here_1:
    auipc x14, 0
    lui x15, %hi(here_1)
    addi x15, x15, %lo(here_1)
    CHECK_SAME(5, x14, x15)
here_2:
    auipc x14, 0x00001
    lui x15, %hi(here_2 + 0x1000)
    addi x15, x15, %lo(here_2 + 0x1000)
    CHECK_SAME(6, x14, x15)
here_3:
    auipc x14, 0xfffff            /* minus 4096 */
    lui x15, %hi(here_3)
    addi x15, x15, %lo(here_3)
    li x6, 4096
    sub x15, x15, x6
    CHECK_SAME(7, x14, x15)
TEST_END
