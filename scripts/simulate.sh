#!/usr/bin/env bash
# Sets everything up, builds and runs a simulation from the repository root; the arguments
# are the simulator's options, e.g.  scripts/simulate.sh --stop-time=2us --vcd=run.vcd
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
cd "$root"
program="${BUILD_DIR:-$root/build}/nelto_sim"
[ -x "$program" ] || program="${BUILD_DIR:-$root/build}/tests/engine_fixture/engine_fixture"
exec "$program" "$@"
