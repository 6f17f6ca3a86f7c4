#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang into build-fuzz/ (or $FUZZ_BUILD_DIR), only them:
# one instrumented copy of the engine and the standard packages, and the layout headers they
# need. Then runs each for $FUZZ_SECONDS seconds (default 5) on its seed corpus and dictionary.
# A crash, a leak, an input slower than 10 s or a broken property fails the script. Installs
# clang and its fuzzer runtime (Debian packages) when they are missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" clang libclang-rt-14-dev
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-5}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNELTO_FUZZ=ON \
    -DNELTO_BENCH=OFF > /dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"
for fuzzer in data_file:corpus:data_file.dict stdpkg:stdpkg_corpus:stdpkg.dict \
              elaboration:elaboration_corpus:data_file.dict; do
    IFS=: read -r name corpus dict <<< "$fuzzer"
    echo "=== ${name}_fuzzer, ${seconds} s on its seeds"
    log="$build/fuzz/${name}_fuzzer.log"
    if ! (cd "$root" && "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$build/fuzz/${name}_" -dict="fuzz/$dict" "$build/fuzz/$corpus" > "$log" 2>&1); then
        cat "$log"
        echo "${name}_fuzzer failed: the input that failed is in $build/fuzz/"
        exit 1
    fi
    grep -E "^(INFO: seed corpus|Done |stat::number_of_executed_units|elaboration_fuzzer:)" "$log" || tail -n 5 "$log"
done
