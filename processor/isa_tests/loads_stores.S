/* Loads and stores of bytes, halfwords and words at every aligned offset, with sign and zero
   extension, and byte lanes that leave their neighbours alone. */
#include "test_macros.h"
TEST_BEGIN
    la x5, buffer
    li x6, 0x8091a2b3
    sw x6, 0(x5)
    lw x14, 0(x5)
    CHECK(1, x14, 0x8091a2b3)
    lb x14, 0(x5)
    CHECK(2, x14, 0xffffffb3)
    lb x14, 1(x5)
    CHECK(3, x14, 0xffffffa2)
    lb x14, 2(x5)
    CHECK(4, x14, 0xffffff91)
    lb x14, 3(x5)
    CHECK(5, x14, 0xffffff80)
    lbu x14, 0(x5)
    CHECK(6, x14, 0xb3)
    lbu x14, 3(x5)
    CHECK(7, x14, 0x80)
    lh x14, 0(x5)
    CHECK(8, x14, 0xffffa2b3)
    lh x14, 2(x5)
    CHECK(9, x14, 0xffff8091)
    lhu x14, 0(x5)
    CHECK(10, x14, 0xa2b3)
    lhu x14, 2(x5)
    CHECK(11, x14, 0x8091)
    /* positive values extend with zeros */
    li x6, 0x7f017f01
    sw x6, 4(x5)
    lb x14, 5(x5)
    CHECK(12, x14, 0x7f)
    lh x14, 6(x5)
    CHECK(13, x14, 0x7f01)
    /* byte stores at each offset */
    sw x0, 8(x5)
    li x6, 0x11
    sb x6, 8(x5)
    li x6, 0x22
    sb x6, 9(x5)
    li x6, 0x33
    sb x6, 10(x5)
    li x6, 0x144                 /* only the low byte is stored */
    sb x6, 11(x5)
    lw x14, 8(x5)
    CHECK(14, x14, 0x44332211)
    /* halfword stores */
    li x6, 0xabcd1234
    sh x6, 12(x5)
    li x6, 0x5678
    sh x6, 14(x5)
    lw x14, 12(x5)
    CHECK(15, x14, 0x56781234)
    /* negative offsets and a store that overwrites one lane only */
    addi x7, x5, 16
    li x6, 0xffffffff
    sw x6, -4(x7)
    li x6, 0
    sb x6, -2(x7)
    lw x14, 12(x5)
    CHECK(16, x14, 0xff00ffff)
    /* a load into the base register */
    la x8, buffer
    lw x8, 8(x8)
    CHECK(17, x8, 0x44332211)
    /* a load right after a store to the same word */
    li x6, 0x600dcafe
    sw x6, 20(x5)
    lw x14, 20(x5)
    CHECK(18, x14, 0x600dcafe)
    /* back-to-back loads */
    lw x14, 0(x5)
    lw x15, 4(x5)
    CHECK(19, x14, 0x8091a2b3)
    CHECK(20, x15, 0x7f017f01)
TEST_END

    .section .bss
    .balign 4
buffer:
    .space 32
