#!/usr/bin/env bash
# The soft processor's flow, run from the repository root:
#   processor/flow/run_flow.sh <build directory> <work directory> <output root>
# With the output root "." it rewrites the committed files:
#   vesk/bram_init/imem_slice_NN.hex   the firmware, split into the sixteen block RAMs
#   processor/flow/lut_tables.txt      the tables chosen for the 159 lookup-table units
#   vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_0815902788_0632001823.didat
#                                      the processor system's data file (boundary + netlist)
#   vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_*.didat of the lookup-table units
# The tools come from the build directory (targets image_split, netlist_convert, lut_contents);
# the work directory receives the firmware ELF file and the synthesis netlist and log. Any path
# may hold spaces.
set -euo pipefail
build="$1" work="$2" out="$3"
mkdir -p "$work" "$out/vesk/bram_init" "$out/processor/flow" \
    "$out/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work" \
    "$out/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin"

# 1. The firmware, split into the block RAMs' initialisation files.
processor/flow/build_program.sh "$work/firmware.elf" processor/firmware/start.S processor/firmware/main.c
"$build/tools/processor_flow/image_split" "$work/firmware.elf" "$out/vesk/bram_init" firmware

# 2. Synthesis: the RTL onto the flip-flop, RAM and shift-register units and generic lookup tables.
# The work directory's files are named on yosys's command line, never inside its script, whose
# words a space or a ';' in a path would split: the log with -l, the netlist with -o, and the
# statistics through standard output.
yosys -q -l "$work/synthesis.log" -o "$work/synthesis.json" -p "read_verilog -lib processor/flow/units.v; \
read_verilog processor/rtl/cells.v; read_verilog $(tr '\n' ' ' < processor/rtl/sources.f); \
script processor/flow/synth.ys; tee -q -o /dev/stdout stat" > "$work/synthesis_stat.txt"

# 3. The lookup tables onto the units' tables, and the netlist into the data file.
"$build/tools/processor_flow/netlist_convert" "$work/synthesis.json" processor/flow/vindarelle_nelto_boundary.didat . \
    "$out/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work/a_0815902788_0632001823.didat" \
    "$out/processor/flow/lut_tables.txt"

# 4. The lookup-table units' data files from the chosen tables.
"$build/tools/lut_contents/lut_contents" "$out" > /dev/null
