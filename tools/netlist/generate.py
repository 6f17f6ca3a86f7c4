#!/usr/bin/env python3
"""Writes the netlists of the lab design: the data files of the top sheet, the structural
sheets, the sheets with code and the testbench, from the descriptions in tools/netlist/lab/.

    tools/netlist/generate.py [--check] [repository root]

--check writes nothing and exits 1 (naming the files) when a committed data file differs from
what the descriptions give. Every sheet is checked first (see netlist.py); a fault is reported
with the sheet, the instance and the port, and the exit code is 2.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE / "lab")]

from netlist import NetlistError, write_sheets  # noqa: E402
import bcd, board, compare, gates, multiply, results, schedule, top  # noqa: E402,E401


def all_sheets():
    sheets = [make() for module in (schedule, board, compare, multiply, bcd, gates, results)
              for make in module.SHEETS]
    board_sheet = next(s for s in sheets if s.entity == "board")
    return sheets + [top.top(board_sheet.ports), top.testbench()]


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = pathlib.Path(args[0] if args else ".").resolve()
    try:
        differing = write_sheets(root, all_sheets(), check)
    except NetlistError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2
    for path in differing:
        print(f"{path} differs from tools/netlist/generate.py's output", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
