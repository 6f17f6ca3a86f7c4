/* The soft processor's 32 KB program and data memory. The program is loaded once, with the
   block RAMs' contents; a reset restarts it without reloading, so the program keeps no
   initialised writable data: .data must stay empty, .bss is cleared by the start-up code. */
OUTPUT_ARCH(riscv)
ENTRY(_start)

MEMORY
{
    memory (rwx) : ORIGIN = 0x00000000, LENGTH = 32K
}

SECTIONS
{
    .text : { KEEP(*(.text.start)) *(.text .text.*) } > memory
    .rodata : { *(.rodata .rodata.* .srodata .srodata.*) } > memory
    .data : { *(.data .data.* .sdata .sdata.*) } > memory
    .bss (NOLOAD) : ALIGN(4) {
        __bss_start = .;
        *(.bss .bss.* .sbss .sbss.* COMMON)
        . = ALIGN(4);
        __bss_end = .;
    } > memory
    __stack_top = ORIGIN(memory) + LENGTH(memory);
    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}

ASSERT(SIZEOF(.data) == 0, "the program must not have initialised writable data (.data)")
ASSERT(__bss_end <= __stack_top - 1024, "less than 1 KB is left for the stack")
