/* JAL and JALR: targets, link values, register 0 as link, the low bit of a JALR target. */
#include "test_macros.h"
TEST_BEGIN
    /* JAL forward, link = address of the next instruction */
    li x14, 0
    jal x1, target_1
link_1:
    li x14, 99              /* skipped */
target_1:
    CHECK(1, x14, 0)
    la x15, link_1
    CHECK_SAME(2, x1, x15)

    /* JAL with rd = x0 links nothing */
    li x14, 0
    jal x0, target_2
    li x14, 99
target_2:
    CHECK(3, x14, 0)

    /* JAL backward */
    li x14, 0
    j forward_3
back_3:
    addi x14, x14, 1
    j after_3
forward_3:
    addi x14, x14, 10
    j back_3
after_3:
    CHECK(4, x14, 11)

    /* JALR with an offset, link = address of the next instruction */
    li x14, 0
    la x5, target_5 - 8
    jalr x1, 8(x5)
link_5:
    li x14, 99
target_5:
    CHECK(5, x14, 0)
    la x15, link_5
    CHECK_SAME(6, x1, x15)

    /* JALR clears the target's low bit */
    li x14, 0
    la x5, target_7
    addi x5, x5, 1
    jalr x0, 0(x5)
    li x14, 99
target_7:
    CHECK(7, x14, 0)

    /* JALR with rd = rs1: the target comes from the old value */
    li x14, 0
    la x6, target_8
    jalr x6, 0(x6)
link_8:
    li x14, 99
target_8:
    CHECK(8, x14, 0)
    la x15, link_8
    CHECK_SAME(9, x6, x15)

    /* a call and a return */
    li x14, 5
    call double_it
    CHECK(10, x14, 10)
    j done
double_it:
    add x14, x14, x14
    ret
done:
TEST_END
