#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, and the packages named as
# arguments (scripts/fuzz.sh adds clang and its fuzzer runtime). When another process holds the
# package manager's lock (an unattended upgrade on a fresh machine), waits for it up to ten minutes.
set -euo pipefail
# The netlist generator's check needs python3; the soft processor's flow and its tests need yosys,
# Icarus Verilog and the RISC-V cross compiler.
packages=(cmake ninja-build g++ make python3 libtomlplusplus-dev libcli11-dev libgtest-dev libgmock-dev
          libbenchmark-dev yosys iverilog gcc-riscv64-unknown-elf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

lock_seconds=600
# True while another process holds the lock file $1 (apt and dpkg take fcntl locks, which
# /proc/locks lists by device and inode).
lock_held() {
  local inode
  inode=$(stat -c %i "$1" 2>/dev/null) || return 1
  grep -q ":$inode " /proc/locks 2>/dev/null
}
# Waits, saying so, while another process holds one of the lock files given, up to ten minutes.
# apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout, silently, also when another process
# takes it after this check), but not for the package lists' and the download directory's, which
# apt's daily update holds on a fresh machine.
wait_for_locks() {
  local lock
  for lock in "$@"; do
    lock_held "$lock" || continue
    echo "setup.sh: another process holds the package manager's lock ($lock); waiting for it (up to $((lock_seconds / 60)) minutes) ..." >&2
    for _ in $(seq $lock_seconds); do
      lock_held "$lock" || break
      sleep 1
    done
  done
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$lock_seconds)
echo "setup.sh: installing ${missing[*]}" >&2
wait_for_locks /var/lib/apt/lists/lock
"${apt[@]}" update -qq
wait_for_locks /var/cache/apt/archives/lock /var/lib/dpkg/lock-frontend
"${apt[@]}" install -y -qq "${missing[@]}"
