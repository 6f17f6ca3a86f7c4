#!/usr/bin/env python3
"""compare_vcd.py A.vcd B.vcd [SCOPE]: compares the value changes of the signals declared
directly in scope SCOPE (default grid_top) of two VCD files.

For every signal the value at the end of each time step is taken (changes within a time step,
delta cycles, count once) and repeated values are dropped; std_logic values are compared
without regard to case. Prints one line and exits 0 when the two agree, 1 when they differ
(naming the first difference), 2 when a file cannot be read.
"""
import sys

UNITS = {"fs": 1e-3, "ps": 1, "ns": 1e3, "us": 1e6, "ms": 1e9, "s": 1e12}


def read(path, scope_name):
    ids = {}          # identifier -> signal name, for the signals of the scope
    changes = {}      # name -> {time: value}
    scopes = []
    scale = 1.0
    time = 0
    with open(path, "r", encoding="ascii", errors="replace") as f:
        tokens = iter(f.read().split())
    for tok in tokens:
        if tok == "$timescale":
            text = ""
            for t in tokens:
                if t == "$end":
                    break
                text += t
            number = "".join(c for c in text if c.isdigit()) or "1"
            unit = "".join(c for c in text if c.isalpha())
            scale = int(number) * UNITS[unit]
        elif tok == "$scope":
            next(tokens)
            scopes.append(next(tokens))
            next(tokens)
        elif tok == "$upscope":
            scopes.pop()
            next(tokens)
        elif tok == "$var":
            parts = []
            for t in tokens:
                if t == "$end":
                    break
                parts.append(t)
            ident, name = parts[2], parts[3]
            if scopes and scopes[-1] == scope_name and len(scopes) <= 2:
                ids[ident] = name
                changes.setdefault(name, {})
        elif tok.startswith("$"):
            if tok in ("$dumpvars", "$end", "$dumpall", "$dumpon", "$dumpoff"):
                continue
            for t in tokens:
                if t == "$end":
                    break
        elif tok.startswith("#"):
            time = round(int(tok[1:]) * scale)
        elif tok[0] in "bBrRsS":
            value, ident = tok[1:], next(tokens)
            if ident in ids:
                changes[ids[ident]][time] = value.lower()
        else:
            value, ident = tok[0], tok[1:]
            if ident in ids:
                changes[ids[ident]][time] = value.lower()
    result = {}
    for name, by_time in changes.items():
        sequence, last = [], None
        for t in sorted(by_time):
            if by_time[t] != last:
                sequence.append((t, by_time[t]))
                last = by_time[t]
        result[name] = sequence
    return result


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    scope = sys.argv[3] if len(sys.argv) == 4 else "grid_top"
    try:
        a, b = read(sys.argv[1], scope), read(sys.argv[2], scope)
    except (OSError, KeyError, StopIteration, ValueError, IndexError) as error:
        print(f"compare_vcd: error: {error}", file=sys.stderr)
        return 2
    if not a or set(a) != set(b):
        missing = sorted(set(a) ^ set(b))[:5]
        print(f"differ: the signals of scope {scope} are not the same ({len(a)} and {len(b)}; e.g. {missing})")
        return 1
    total = 0
    for name in sorted(a):
        if a[name] != b[name]:
            for x, y in zip(a[name] + [None], b[name] + [None]):
                if x != y:
                    print(f"differ: signal {name}: {x} against {y}")
                    return 1
        total += len(a[name])
    print(f"agree: {len(a)} signals, {total} value changes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
