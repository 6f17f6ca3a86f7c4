/* Register-register arithmetic, logic, comparison and shift instructions. */
#include "test_macros.h"
TEST_BEGIN
    TEST_RR(1, add, 0x00000000, 0x00000000, 0x00000000)
    TEST_RR(2, add, 0x00000002, 0x00000001, 0x00000001)
    TEST_RR(3, add, 0x80000000, 0x7fffffff, 0x00000001)
    TEST_RR(4, add, 0x00000000, 0xffffffff, 0x00000001)
    TEST_RR(5, add, 0xfffffffe, 0xffffffff, 0xffffffff)
    TEST_RR(6, sub, 0x00000000, 0x12345678, 0x12345678)
    TEST_RR(7, sub, 0xffffffff, 0x00000000, 0x00000001)
    TEST_RR(8, sub, 0x7fffffff, 0x80000000, 0x00000001)
    TEST_RR(9, sub, 0x80000001, 0x00000000, 0x7fffffff)
    TEST_RR(10, sll, 0x00000001, 0x00000001, 0)
    TEST_RR(11, sll, 0x80000000, 0x00000001, 31)
    TEST_RR(12, sll, 0x42424242, 0x21212121, 0xffffffe1)   /* only the low five bits count */
    TEST_RR(13, sll, 0x48484000, 0x21212121, 14)
    TEST_RR(14, slt, 0, 0x00000001, 0x00000001)
    TEST_RR(15, slt, 1, 0x80000000, 0x00000000)
    TEST_RR(16, slt, 0, 0x7fffffff, 0x80000000)
    TEST_RR(17, slt, 1, 0xffffffff, 0x00000000)
    TEST_RR(18, slt, 1, 0xfffffffe, 0xffffffff)
    TEST_RR(19, sltu, 0, 0xffffffff, 0x00000001)
    TEST_RR(20, sltu, 1, 0x00000000, 0xffffffff)
    TEST_RR(21, sltu, 1, 0x7fffffff, 0x80000000)
    TEST_RR(22, sltu, 0, 0x80000000, 0x80000000)
    TEST_RR(23, xor, 0xf00ff00f, 0xff00ff00, 0x0f0f0f0f)
    TEST_RR(24, xor, 0x00000000, 0xa5a5a5a5, 0xa5a5a5a5)
    TEST_RR(25, srl, 0x00000001, 0x80000000, 31)
    TEST_RR(26, srl, 0x00808080, 0x80808080, 8)
    TEST_RR(27, srl, 0x01234567, 0x01234567, 0xffffffe0)   /* shift by 0: the low five bits */
    TEST_RR(28, sra, 0xffffffff, 0x80000000, 31)
    TEST_RR(29, sra, 0xff808080, 0x80808080, 8)
    TEST_RR(30, sra, 0x00404040, 0x40404040, 0x00000028)   /* 40: by 8 */
    TEST_RR(31, or, 0xff0fff0f, 0xff00ff00, 0x0f0f0f0f)
    TEST_RR(32, or, 0xffffffff, 0x00000000, 0xffffffff)
    TEST_RR(33, and, 0x0f000f00, 0xff00ff00, 0x0f0f0f0f)
    TEST_RR(34, and, 0x00000000, 0xaaaaaaaa, 0x55555555)
    /* Register 0 reads zero and ignores writes. */
    li x5, 123
    add x0, x5, x5
    add x14, x0, x0
    CHECK(35, x14, 0)
    sub x14, x0, x5
    CHECK(36, x14, -123)
TEST_END
