#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, and the packages named as
# arguments (scripts/fuzz.sh adds clang and its fuzzer runtime).
set -euo pipefail
# The netlist generator's check needs python3; the soft processor's flow and its tests need yosys,
# Icarus Verilog and the RISC-V cross compiler.
packages=(cmake g++ make python3 libtomlplusplus-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
          yosys iverilog gcc-riscv64-unknown-elf "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
