#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR), after installing what is missing; the
# arguments name the targets to build (everything when none). A directory configured before with
# the same options is built at once: no package check, no new configure (the build itself
# configures again when a CMakeLists.txt or a globbed directory changed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
options="-DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_EXTRA:-}"
stamp=$build/configured-with.txt
if [ ! -f "$build/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$options" ]; then
  "$root/scripts/setup.sh"
  # Ninja checks an up-to-date tree in a fraction of a second (Makefiles take seconds); a
  # directory configured before keeps its generator.
  generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  # shellcheck disable=SC2086  # the options are words
  cmake -S "$root" -B "$build" "${generator[@]}" $options >/dev/null
  echo "$options" > "$stamp"
fi
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
