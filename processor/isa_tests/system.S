/* FENCE does nothing; EBREAK stops the core before the next instruction. */
#include "test_macros.h"
TEST_BEGIN
    li x14, 5
    fence
    fence rw, rw
    CHECK(1, x14, 5)
    li a0, 0
    li a1, PASS_MARK
    ebreak
    li a0, 99            /* never reached */
    li a1, 0
    ebreak
    j fail
TEST_END
