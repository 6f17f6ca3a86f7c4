/* The I/O window: register-interface writes and reads through the bridge (the test bench
   answers like the lab's interface: registers 0 and 1 read back what was written, unused
   registers read 0xff), and the output register: which stores write it, and which addresses
   select it. */
#include "test_macros.h"
TEST_BEGIN
    li x5, 0x80000000           /* register interface, register n at x5 + n */
    li x6, 0x5a
    sb x6, 0(x5)
    lbu x14, 0(x5)
    CHECK(1, x14, 0x5a)
    li x6, 0x1a5                /* a byte store writes the low byte */
    sb x6, 1(x5)
    lbu x14, 1(x5)
    CHECK(2, x14, 0xa5)
    lbu x14, 0(x5)              /* register 0 kept its value */
    CHECK(3, x14, 0x5a)
    lb x14, 1(x5)               /* a signed byte load extends the sign */
    CHECK(4, x14, 0xffffffa5)
    li x6, 0x12345633           /* a word store at a register: its low byte */
    sw x6, 0(x5)
    lbu x14, 0(x5)
    CHECK(5, x14, 0x33)
    lbu x14, 0x20(x5)           /* an unused register */
    CHECK(6, x14, 0xff)
    li x8, 0x80001000           /* the output register */
    li x6, 0x81
    sb x6, 0(x8)
    lbu x14, 0(x8)
    CHECK(7, x14, 0x81)
    sb x0, 0(x8)
    lbu x14, 0(x8)
    CHECK(8, x14, 0)
    li x6, 0x5a                 /* only a store that writes byte lane 0 writes the output register */
    sb x6, 0(x8)
    li x6, 0xc3
    sb x6, 1(x8)
    sb x6, 2(x8)
    sb x6, 3(x8)
    sh x6, 2(x8)
    lbu x14, 0(x8)
    CHECK(9, x14, 0x5a)
    li x6, 0x1234               /* a halfword store at lane 0: its low byte */
    sh x6, 0(x8)
    lbu x14, 0(x8)
    CHECK(10, x14, 0x34)
    li x6, 0x87654321           /* a word store: its low byte; address bits 11 .. 2 not decoded */
    sw x6, 0x7fc(x8)
    lbu x14, 3(x8)              /* a load reads the register in every lane */
    CHECK(11, x14, 0x21)
    li x9, 0xfffff000           /* address bits 30 .. 13 not decoded */
    li x6, 0x96
    sb x6, 0(x9)
    lbu x14, 0(x8)
    CHECK(12, x14, 0x96)
TEST_END
