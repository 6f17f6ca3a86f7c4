#!/usr/bin/env bash
# Checks that the committed generated files of the soft processor are the flow's output: runs
# processor/flow/run_flow.sh into <work directory>/out and compares
#   vesk/bram_init/imem_slice_NN.hex, processor/flow/lut_tables.txt, the processor system's data
#   file and the 159 lookup-table units' data files
# with the repository's. Run from the repository root:
#   processor/flow/check_flow.sh <build directory> <work directory>
# Exit status 0 when all are equal; 1 with the differences otherwise (rewrite the files with
# processor/flow/run_flow.sh <build directory> <work directory> . and commit them).
set -euo pipefail
build="$1" work="$2"
rm -rf "$work/out"
processor/flow/run_flow.sh "$build" "$work" "$work/out"
status=0
vesk=vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim
files=(processor/flow/lut_tables.txt "$vesk/work/a_0815902788_0632001823.didat")
for f in "$work/out/vesk/bram_init"/*.hex "$work/out/$vesk/dolmin"/*.didat; do files+=("${f#"$work/out/"}"); done
for f in "${files[@]}"; do
    if ! cmp -s "$f" "$work/out/$f"; then
        echo "differs from the flow's output: $f"
        diff -u "$f" "$work/out/$f" | head -20 || true
        status=1
    fi
done
echo "compared ${#files[@]} files"
exit $status
