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
# True while another process holds the lock file $1: apt and dpkg take fcntl locks, which
# /proc/locks lists by the file's device (major:minor, in hex) and inode.
lock_held() {
  local dev inode
  read -r dev inode < <(stat -c '%d %i' "$1" 2>/dev/null) || return 1
  local key
  key=$(printf '%02x:%02x:%d' $(((dev >> 8) & 0xfff | (dev >> 32) & ~0xfff)) $((dev & 0xff | (dev >> 12) & ~0xff)) "$inode")
  grep -q " $key " /proc/locks 2>/dev/null
}
# Waits, saying so, while another process holds one of the lock files given, up to ten minutes.
# apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout, silently), but not for the package
# lists' and the download directory's, which apt's daily update holds on a fresh machine.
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
# Whether apt-get's messages in file $1 say that another process holds a lock it needs (not
# that it cannot open the lock file at all: not root, a read-only /var).
held_by_another() {
  grep -q -e 'It is held by process' -e '(11: Resource temporarily unavailable)' -e 'is another process using it' "$1" &&
    ! grep -q -i -e 'lock.*(13: Permission denied)' -e 'are you root' -e 'lock.*(30: Read-only file system)' "$1"
}
# Runs apt-get with the arguments given; where it fails because another process holds a lock
# (taken after the check above, or one /proc/locks does not show, as in some containers) tries
# again, up to ten minutes in all, showing apt's lines the first time. Any other failure, a lock
# it cannot open among them, ends it at once with apt's lines.
apt_get() {
  local log status retried=false
  log=$(mktemp)
  while :; do
    status=0
    "${apt[@]}" "$@" 2>"$log" || status=$?
    if [ $status -ne 0 ] && [ $SECONDS -lt $lock_seconds ] && held_by_another "$log"; then
      $retried || cat "$log" >&2
      retried=true
      echo "setup.sh: apt-get $1: another process holds the package manager's lock; trying again in 5 seconds ..." >&2
      sleep 5
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return $status
  done
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# apt's messages in English: apt_get recognises a lock by them.
apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -o DPkg::Lock::Timeout=$lock_seconds)
echo "setup.sh: installing ${missing[*]}" >&2
SECONDS=0
wait_for_locks /var/lib/apt/lists/lock
apt_get update -qq
wait_for_locks /var/cache/apt/archives/lock /var/lib/dpkg/lock-frontend
apt_get install -y -qq "${missing[@]}"
