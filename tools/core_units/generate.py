#!/usr/bin/env python3
"""Writes the data files of the design's IP cores: every core model unit (registers,
adder/subtractors, counter bodies and shells, adder/subtractor shells) and the core instance in
each core wrapper of library work, from the descriptions in tools/core_units/; and the models' test
units in tests/fixtures/cores/.

    tools/core_units/generate.py [--check] [repository root]

--check writes nothing and exits 1 (naming the files) when a committed data file differs from
what the descriptions give. A description that cannot be written (a text that does not fit its
length, a name declared twice) is reported and the exit code is 2.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from didat import GeneratorError, data_file_path  # noqa: E402
import design  # noqa: E402


def files(root):
    """(relative path, text) of every generated file."""
    out = [(data_file_path(u.unit), u.text_file()) for u in design.core_units()]
    out += [(f"tests/fixtures/cores/{u.unit}.didat", u.text_file()) for u in design.fixtures()]
    for wrapper in design.wrappers():
        path = data_file_path(wrapper[0])
        out.append((path, design.wrapper_file((root / path).read_text(), wrapper)))
    return out


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = pathlib.Path(args[0] if args else ".").resolve()
    try:
        generated = files(root)
    except (GeneratorError, OSError) as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2
    differing = []
    for path, text in generated:
        target = root / path
        if target.exists() and target.read_text() == text:
            continue
        if check:
            differing.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)
    for path in differing:
        print(f"{path} differs from tools/core_units/generate.py's output", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
