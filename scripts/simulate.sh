#!/usr/bin/env bash
# Builds the program (only it and what it links) when it is missing or out of date, then runs a
# simulation from the repository root; the arguments are the simulator's options, e.g.
#   scripts/simulate.sh --stop-time=2us --vcd=run.vcd
# What the build prints goes to stderr, and nothing when the program is up to date: standard
# output holds the simulation's alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# A relative build directory is the caller's: made absolute before anything changes directory.
case $build in /*) ;; *) build=$PWD/$build ;; esac
export BUILD_DIR=$build
program=$build/nelto_sim
[ -x "$program" ] || echo "simulate.sh: building nelto_sim in $build (a first build takes several minutes) ..." >&2
"$root/scripts/build.sh" nelto_sim 2>&1 |
  { grep --line-buffered -v -e '^ninja: no work to do' -e '^\[0/[0-9]*\] Re-checking globbed directories' \
         -e '^\[ *[0-9]*%\] Built target ' -e '^Consolidate compiler generated dependencies' || true; } >&2
if [ ! -x "$program" ]; then
  echo "simulate.sh: $program is missing; build it with: scripts/build.sh nelto_sim" >&2
  exit 1
fi
cd "$root"
exec "$program" "$@"
