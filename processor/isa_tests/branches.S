/* Conditional branches: taken and not taken, signed and unsigned, forward and backward. */
#include "test_macros.h"

/* Case n: the branch must be taken (TAKEN) or must fall through. */
#define TEST_TAKEN(n, op, a, b) \
    li gp, n; li x5, a; li x6, b; op x5, x6, 1f; j fail; 1:
#define TEST_NOT_TAKEN(n, op, a, b) \
    li gp, n; li x5, a; li x6, b; op x5, x6, fail;

TEST_BEGIN
    TEST_TAKEN(1, beq, 0, 0)
    TEST_TAKEN(2, beq, -1, -1)
    TEST_NOT_TAKEN(3, beq, 0, 1)
    TEST_NOT_TAKEN(4, beq, 0x80000000, 0)
    TEST_TAKEN(5, bne, 0, 1)
    TEST_TAKEN(6, bne, 0x80000000, 0)
    TEST_NOT_TAKEN(7, bne, 0x12345678, 0x12345678)
    TEST_TAKEN(8, blt, -1, 0)
    TEST_TAKEN(9, blt, 0x80000000, 0x7fffffff)
    TEST_NOT_TAKEN(10, blt, 0, 0)
    TEST_NOT_TAKEN(11, blt, 1, -1)
    TEST_TAKEN(12, bge, 0, 0)
    TEST_TAKEN(13, bge, 1, -1)
    TEST_TAKEN(14, bge, 0x7fffffff, 0x80000000)
    TEST_NOT_TAKEN(15, bge, -2, -1)
    TEST_TAKEN(16, bltu, 0, 1)
    TEST_TAKEN(17, bltu, 1, -1)
    TEST_NOT_TAKEN(18, bltu, -1, 1)
    TEST_NOT_TAKEN(19, bltu, 5, 5)
    TEST_TAKEN(20, bgeu, 5, 5)
    TEST_TAKEN(21, bgeu, 0x80000000, 0x7fffffff)
    TEST_NOT_TAKEN(22, bgeu, 0, -1)
    /* a backward branch: a loop of ten rounds */
    li x14, 0
    li x5, 10
1:  addi x14, x14, 3
    addi x5, x5, -1
    bnez x5, 1b
    CHECK(23, x14, 30)
TEST_END
