/* Faults stop the core where they happen. The program stops at the instruction that the build
   selects (HALT_CASE): an ECALL, an illegal instruction, a misaligned load, a store outside the
   memory map, a jump to a misaligned target, a jump beyond the program memory. */
#include "test_macros.h"
TEST_BEGIN
    li a0, 0
    li a1, PASS_MARK
#if HALT_CASE == 1
    ecall
#elif HALT_CASE == 2
    .word 0x00000000          /* all zeros is an illegal instruction */
#elif HALT_CASE == 3
    la x5, buffer
    lw x6, 2(x5)
#elif HALT_CASE == 4
    li x5, 0x00008000         /* the first address beyond the memory */
    sw x0, 0(x5)
#elif HALT_CASE == 5
    la x5, buffer
    lh x6, 1(x5)
#elif HALT_CASE == 6
    jal x1, misaligned + 2
#elif HALT_CASE == 7
    li x5, 0x00008000
    jalr x1, 0(x5)
#elif HALT_CASE == 8
    .word 0x40001033          /* SLL with funct7 0100000: illegal */
#endif
    li a0, 99                 /* never reached */
    li a1, 0
    ebreak
misaligned:
    nop
    nop
    li a0, 98
    ebreak
TEST_END
    .section .bss
    .balign 4
buffer:
    .space 8
