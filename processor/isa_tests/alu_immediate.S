/* Register-immediate arithmetic, logic, comparison and shift instructions. */
#include "test_macros.h"
TEST_BEGIN
    TEST_RI(1, addi, 0x00000000, 0x00000000, 0)
    TEST_RI(2, addi, 0x000007ff, 0x00000000, 2047)
    TEST_RI(3, addi, 0xfffff800, 0x00000000, -2048)
    TEST_RI(4, addi, 0x7fffffff, 0x80000000, -1)
    TEST_RI(5, addi, 0x80000000, 0x7fffffff, 1)
    TEST_RI(6, slti, 1, 0xffffffff, 0)
    TEST_RI(7, slti, 0, 0x00000000, -1)
    TEST_RI(8, slti, 1, 0x000007fe, 2047)
    TEST_RI(9, slti, 1, 0x80000000, -2048) /* -2^31 < -2048 */
    TEST_RI(10, sltiu, 1, 0x00000000, -1)  /* the immediate is sign-extended, then unsigned */
    TEST_RI(11, sltiu, 0, 0xffffffff, -1)
    TEST_RI(12, sltiu, 1, 0x00000000, 1)  /* seqz */
    TEST_RI(13, sltiu, 0, 0x00000005, 1)
    TEST_RI(14, xori, 0xffffffff, 0x00000000, -1)
    TEST_RI(15, xori, 0x00ff0ff0, 0x00ff0f00, 0x0f0)
    TEST_RI(16, xori, 0xff00f000, 0x00ff0f0f, -0x0f1)
    TEST_RI(17, ori, 0xff00ff0f, 0xff00ff00, 0x00f)
    TEST_RI(18, ori, 0xffffff0f, 0x00ff0f0f, -0x0f1)
    TEST_RI(19, andi, 0x00000700, 0x00ff0f00, 0x7ff & 0xf00)
    TEST_RI(20, andi, 0xff00ff00, 0xff00ff00, -256)
    TEST_RI(21, slli, 0x00000080, 0x00000001, 7)
    TEST_RI(22, slli, 0x80000000, 0xffffffff, 31)
    TEST_RI(23, slli, 0x12345678, 0x12345678, 0)
    TEST_RI(24, srli, 0x00000001, 0x80000000, 31)
    TEST_RI(25, srli, 0x7fffffff, 0xffffffff, 1)
    TEST_RI(26, srai, 0xffffffff, 0x80000000, 31)
    TEST_RI(27, srai, 0xfff80000, 0x80000000, 12)
    TEST_RI(28, srai, 0x3fffffff, 0x7fffffff, 1)
    /* nop does nothing */
    li x14, 77
    nop
    CHECK(29, x14, 77)
TEST_END
