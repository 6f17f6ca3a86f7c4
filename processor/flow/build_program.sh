#!/usr/bin/env bash
# Builds a program for the soft processor with Debian's RISC-V cross compiler (RV32I, ilp32):
#   processor/flow/build_program.sh <output.elf> <source or compiler option>...
# Run from the repository root. Sources are C or assembly; the linker script is
# processor/firmware/link.ld (32 KB memory at address 0).
set -euo pipefail
out="$1"
shift
cc="${RISCV_CC:-riscv64-unknown-elf-gcc}"
exec "$cc" -march=rv32i -mabi=ilp32 -Os -ffreestanding -fno-builtin -nostdlib -nostartfiles -mno-relax \
    -Wall -Wextra -Werror -I processor/isa_tests -I processor/firmware \
    -T processor/firmware/link.ld -Wl,--build-id=none -Wl,--no-warn-rwx-segments \
    "$@" -lgcc -o "$out"
