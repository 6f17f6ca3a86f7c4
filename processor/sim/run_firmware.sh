#!/usr/bin/env bash
# Runs the firmware (the committed initialisation files, vesk/bram_init/) on the RTL of the
# soft-processor system with the stimulus of processor/proof/stimulus.txt and writes the
# transcript of its register-interface transactions, output changes and final registers:
#   processor/sim/run_firmware.sh <work directory> <transcript file>
# Run from the repository root. The netlist test (tests/processor/netlist_proof_test.cpp)
# compares the netlist's transcript with processor/proof/firmware_transcript.txt; regenerate
# that file with  processor/sim/run_firmware.sh build/firmware_rtl processor/proof/firmware_transcript.txt
set -euo pipefail
work="$1" transcript="$2"
mkdir -p "$work"
iverilog -g2005 -o "$work/system_tb.vvp" -s system_tb processor/sim/system_tb.v processor/sim/cell_models.v \
    -c processor/rtl/sources.f
vvp -n "$work/system_tb.vvp" +memory=vesk/bram_init/ +stimulus=processor/proof/stimulus.txt \
    "+transcript=$transcript" > "$work/result.txt"
