/* Self-checking instruction tests. Each case computes a value and compares it with the expected
   one; on a mismatch the program stops with a0 = the case number. A program that passes every
   case stops with a0 = 0 and a1 = 0x600d. The test bench runs a program until the core halts
   (EBREAK) and reads a0 and a1 from the register file. */
#define PASS_MARK 0x600d

#define TEST_BEGIN            \
    .section .text.start, "ax"; \
    .globl _start;            \
_start:                       \
    li a0, 0;                 \
    li a1, 0;

#define TEST_END              \
pass:                         \
    li a0, 0;                 \
    li a1, PASS_MARK;         \
    ebreak;                   \
fail:                         \
    mv a0, gp;                \
    li a1, 0;                 \
    ebreak;

/* Case n: compare register r with the expected value (x7 is the scratch register). */
#define CHECK(n, r, expected) \
    li gp, n;                 \
    li x7, expected;          \
    bne r, x7, fail;

/* rd = op(a, b) through registers, also with rd equal to a source. */
#define TEST_RR(n, op, expected, a, b) \
    li x5, a; li x6, b; op x14, x5, x6; CHECK(n, x14, expected) \
    li x5, a; li x6, b; op x5, x5, x6; CHECK(n, x5, expected)

#define TEST_RI(n, op, expected, a, imm) \
    li x5, a; op x14, x5, imm; CHECK(n, x14, expected) \
    li x5, a; op x5, x5, imm; CHECK(n, x5, expected)

/* Case n: compare two registers. */
#define CHECK_SAME(n, r1, r2) \
    li gp, n;                 \
    bne r1, r2, fail;
