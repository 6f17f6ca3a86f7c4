#!/usr/bin/env bash
# Runs one instruction test on the RTL of the soft-processor system with Icarus Verilog:
#   processor/sim/run_isa_test.sh <work directory> <image_split program> <source> [compiler option]...
# Run from the repository root. Builds the program, splits it into initialisation files in the
# work directory, runs the test bench until the core halts and checks that it halted with
# a0 = 0 and a1 = 0x600d (processor/isa_tests/test_macros.h). Exit status 0 passed, 1 failed.
set -euo pipefail
work="$1" splitter="$2" source="$3"
shift 3
mkdir -p "$work"
processor/flow/build_program.sh "$work/program.elf" "$source" "$@"
"$splitter" "$work/program.elf" "$work/vesk/bram_init" "$(basename "$source")"
iverilog -g2005 -o "$work/system_tb.vvp" -s system_tb processor/sim/system_tb.v processor/sim/cell_models.v \
    -c processor/rtl/sources.f
vvp -n "$work/system_tb.vvp" "+memory=$work/vesk/bram_init/" +stop_on_halt +samples=20000 > "$work/result.txt"
if grep -qx "halted 1" "$work/result.txt" && grep -qx "x10 00000000" "$work/result.txt" &&
   grep -qx "x11 0000600d" "$work/result.txt"; then
    echo "$source: passed ($(grep samples "$work/result.txt"))"
    exit 0
fi
echo "$source: FAILED (a0 holds the failing case; a1 is 0x600d only after the last case)"
cat "$work/result.txt"
exit 1
