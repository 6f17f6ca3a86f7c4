#!/usr/bin/env python3
"""Runs the benchmark grids on grid_sim and on GHDL side by side and prints the ratio table.

    bench/ghdl/side_by_side.py [--build DIR] [--sizes 16x16,64x64,256x64,256x256] [--runs N]
                               [--backend auto|gcc|llvm|mcode] [--work DIR]

The grids and GHDL's builds go to DIR (default: side_by_side/ in the build directory, so that two
build trees never share one); a GHDL build whose VHDL is unchanged is reused, since analysing a
large grid with the gcc or llvm backend takes minutes.

For each grid: writes the netlist (grid_netlist) and its VHDL (grid_vhdl), analyses and
elaborates the VHDL with GHDL, checks that both simulators give the same value changes on every
net of the top over the first 30 clock cycles (compare_vcd.py), then times both in turn: a run of
several clock cycles and a run that stops at time 0 (start-up: reading, elaborating, and, for
GHDL's mcode backend, compiling), N of each, alternating. Figures are the children's own CPU time
(user + system) and peak resident memory as the operating system reports them at exit; the table
shows medians. Simulation time is a run's time less the start-up's.

GHDL is used here as a measuring tool only. Exit code 0 when every grid ran and agreed, 1 when
the value changes differ or a run failed, 2 for a bad command line or a missing tool.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CHECK_CYCLES = 30
CLOCK_NS = 10


def fail(message, code=2):
    print(f"side_by_side: error: {message}", file=sys.stderr)
    sys.exit(code)


def measured(command, cwd):
    """(cpu seconds, peak MB) of one run of `command`, as GNU time reports them (a small
    process of its own starts it, so the figures are the command's alone)."""
    report = os.path.join(cwd, "time.txt")
    with open(os.devnull, "wb") as null:
        code = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", "-o", report, *command], cwd=cwd,
                              stdout=null, stderr=null).returncode
    if code != 0:
        fail(f"{' '.join(command)} ended with exit code {code}", 1)
    user, system, peak_kb = open(report).read().split()[-3:]
    return float(user) + float(system), float(peak_kb) / 1024.0


def pick_backend(choice):
    backends = [b for b in ("gcc", "llvm", "mcode") if shutil.which(f"ghdl-{b}")]
    if not backends:
        fail("GHDL is not installed (Debian packages ghdl, ghdl-gcc or ghdl-llvm)")
    if choice == "auto":
        return backends[0]
    if choice not in backends:
        fail(f"GHDL backend {choice} is not installed (found: {', '.join(backends)})")
    return choice


def ghdl_commands(backend, work, stop, extra=()):
    if backend == "mcode":
        return ["ghdl-mcode", "-r", "grid_top", f"--stop-time={stop}", *extra]
    return [os.path.join(work, "grid_top"), f"--stop-time={stop}", *extra]


def prepare(size, build, backend, work):
    width, depth = size.split("x")
    directory = os.path.join(work, f"{size}-{backend}")  # each backend keeps its own GHDL library
    os.makedirs(directory, exist_ok=True)
    netlist = os.path.join(directory, "grid.net")
    vhdl = os.path.join(directory, "grid.vhd")
    with open(netlist, "wb") as out:
        subprocess.run([os.path.join(build, "bench", "grid_netlist"), width, depth], stdout=out, check=True)
    text = subprocess.run([os.path.join(build, "bench", "grid_vhdl"), netlist], stdout=subprocess.PIPE,
                          check=True).stdout
    built = os.path.join(directory, "built")  # there when GHDL's build of grid.vhd completed
    if not (os.path.exists(built) and os.path.exists(vhdl) and open(vhdl, "rb").read() == text):
        if os.path.exists(built):
            os.remove(built)
        with open(vhdl, "wb") as out:
            out.write(text)
        options = ["-O2"] if backend != "mcode" else []
        subprocess.run([f"ghdl-{backend}", "-a", *options, "grid.vhd"], cwd=directory, check=True)
        if backend != "mcode":
            subprocess.run([f"ghdl-{backend}", "-e", *options, "grid_top"], cwd=directory, check=True)
        open(built, "w").close()
    cells = sum(1 for line in open(netlist) if line.strip() and not line.lstrip().startswith("#"))
    return directory, netlist, cells


def check_agreement(build, backend, directory, netlist):
    stop = f"{CHECK_CYCLES * CLOCK_NS}ns"
    ours, theirs = os.path.join(directory, "ours.vcd"), os.path.join(directory, "ghdl.vcd")
    subprocess.run([os.path.join(build, "bench", "grid_sim"), netlist, f"--stop-time={stop}", f"--vcd={ours}"],
                   check=True, stderr=subprocess.DEVNULL)
    subprocess.run(ghdl_commands(backend, directory, stop, [f"--vcd={theirs}"]), cwd=directory, check=True,
                   stderr=subprocess.DEVNULL)
    result = subprocess.run([sys.executable, os.path.join(HERE, "compare_vcd.py"), ours, theirs],
                            capture_output=True, text=True)
    os.remove(ours)
    os.remove(theirs)
    return result.returncode == 0, result.stdout.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="build directory (default build-bench)")
    parser.add_argument("--sizes", default="16x16,64x64,256x64,256x256")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--backend", default="auto", choices=["auto", "gcc", "llvm", "mcode"])
    parser.add_argument("--work", help="work directory (default: side_by_side/ in the build directory)")
    parser.add_argument("--cell-cycles", type=float, default=2e7, help="cells x clock cycles per timed run")
    args = parser.parse_args()
    if not os.access("/usr/bin/time", os.X_OK):
        fail("GNU time (/usr/bin/time, Debian package time) is missing")
    for tool in ("grid_netlist", "grid_vhdl", "grid_sim"):
        if not os.access(os.path.join(args.build, "bench", tool), os.X_OK):
            fail(f"{args.build}/bench/{tool} is missing: build the targets grid_netlist grid_vhdl grid_sim")
    if args.runs < 1:
        fail("--runs must be at least 1")
    backend = pick_backend(args.backend)
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or os.path.join(build, "side_by_side"))
    os.makedirs(work, exist_ok=True)
    print(f"GHDL backend: {backend}; {args.runs} runs of each; CPU time (user + system), medians")

    rows, all_agree = [], True
    for size in args.sizes.split(","):
        directory, netlist, cells = prepare(size, build, backend, work)
        agree, note = check_agreement(build, backend, directory, netlist)
        all_agree = all_agree and agree
        cycles = max(20, int(args.cell_cycles / cells))
        stop = f"{cycles * CLOCK_NS}ns"
        ours_run = [os.path.join(build, "bench", "grid_sim"), netlist, f"--stop-time={stop}"]
        ours_start = [os.path.join(build, "bench", "grid_sim"), netlist, "--stop-time=0ns"]
        figures = {k: [] for k in ("ours_run", "ours_start", "ghdl_run", "ghdl_start")}
        for _ in range(args.runs):
            figures["ours_run"].append(measured(ours_run, directory))
            figures["ghdl_run"].append(measured(ghdl_commands(backend, directory, stop), directory))
            figures["ours_start"].append(measured(ours_start, directory))
            figures["ghdl_start"].append(measured(ghdl_commands(backend, directory, "0ns"), directory))
        med = {k: (statistics.median(c for c, _ in v), statistics.median(m for _, m in v)) for k, v in figures.items()}
        ours_sim = max(med["ours_run"][0] - med["ours_start"][0], 1e-9)
        ghdl_sim = max(med["ghdl_run"][0] - med["ghdl_start"][0], 1e-9)
        rows.append({
            "size": size, "cells": cells, "cycles": cycles, "agree": note,
            "speed": ghdl_sim / ours_sim,
            "ns": (ours_sim * 1e9 / (cells * cycles), ghdl_sim * 1e9 / (cells * cycles)),
            "mb": (med["ours_run"][1], med["ghdl_run"][1]),
            "start": (med["ours_start"][0], med["ghdl_start"][0]),
        })
        r = rows[-1]
        print(f"{size}: {note}; {cycles} cycles; ours {ours_sim:.3f} s, GHDL {ghdl_sim:.3f} s", flush=True)

    print()
    print("| grid | cells | cycles | ours / GHDL: speed | ns per cell-cycle, ours / GHDL | peak memory MB, ours / GHDL "
          "| MB per thousand cells, ours / GHDL | start-up s, ours / GHDL |")
    print("|---|---|---|---|---|---|---|---|")
    for r in rows:
        speed = f"{r['speed']:.2f}x faster" if r["speed"] >= 1 else f"{1 / r['speed']:.2f}x slower"
        kb = (r["mb"][0] * 1024 / r["cells"], r["mb"][1] * 1024 / r["cells"])
        print(f"| {r['size']} | {r['cells']:,} | {r['cycles']} | {speed} | {r['ns'][0]:.0f} / {r['ns'][1]:.0f} "
              f"| {r['mb'][0]:.1f} / {r['mb'][1]:.1f} | {kb[0]:.2f} / {kb[1]:.2f} "
              f"| {r['start'][0]:.3f} / {r['start'][1]:.3f} |")
    ns = [r["ns"][0] for r in rows]
    if len(ns) > 1:
        print(f"\nns per cell-cycle, largest over smallest grid: ours {ns[-1] / ns[0]:.2f}x, "
              f"GHDL {rows[-1]['ns'][1] / rows[0]['ns'][1]:.2f}x")
    if not all_agree:
        print("\nthe value changes differ (see above)")
    return 0 if all_agree else 1


if __name__ == "__main__":
    sys.exit(main())
