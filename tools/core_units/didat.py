"""Unit data files as text: a Unit collects declarations in the order the format lists them and
writes them as TOML (docs/data-files.md), the same way every time."""

CORES = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/tamrelcorelib"
WORK = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work"


class GeneratorError(Exception):
    pass


def data_file_path(unit):
    """Relative path of a unit's data file."""
    library, kind, rest = unit.split("_", 2)
    return f"vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/{library}/{kind}_{rest}.didat"


def vector(width):
    return f"std_logic_vector({width - 1} downto 0)"


def quote(text):
    if '"' in text or "\\" in text or "\n" in text:
        raise GeneratorError(f"text {text!r} cannot be written as a plain string")
    return f'"{text}"'


def value(v):
    """A TOML value: booleans, integers, strings and lists of them."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, str):
        return quote(v)
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(value(x) for x in v) + "]"
    raise GeneratorError(f"cannot write {v!r}")


def inline(table):
    return "{ " + ", ".join(f"{k} = {value(v)}" for k, v in table.items()) + " }"


class Unit:
    """One unit's data file."""

    def __init__(self, unit, entity, source, comment, subprograms=0):
        self.unit, self.entity, self.source = unit, entity, source
        self.comment = comment
        self.subprograms = subprograms
        self.sections = {k: [] for k in ("types", "ports", "signals", "parameters", "constants", "variables",
                                          "processes", "instances", "elaborate")}
        self.names = set()

    def _name(self, name):
        if name in self.names:
            raise GeneratorError(f"{self.unit}: '{name}' declared twice")
        self.names.add(name)

    def type(self, name, text):
        self.sections["types"].append({"name": name, "type": text})

    def port(self, name, mode, type_, initial=None):
        self._name(name)
        entry = {"name": name, "mode": mode, "type": type_}
        if initial is not None:
            entry["initial"] = initial
        self.sections["ports"].append(entry)

    def signal(self, name, type_, initial=None):
        self._name(name)
        entry = {"name": name, "type": type_}
        if initial is not None:
            entry["initial"] = initial
        self.sections["signals"].append(entry)

    def parameter(self, name, type_, v):
        self._name(name)
        self.sections["parameters"].append({"name": name, "type": type_, "value": v})

    def constant(self, name, type_, v, note=None):
        self._name(name)
        self.sections["constants"].append({"name": name, "type": type_, "value": v, "#": note})

    def text(self, name, text, length):
        """A message text of exactly `length` characters."""
        if len(text) != length:
            raise GeneratorError(f"{self.unit}: text {name} has {len(text)} characters, not {length}: {text!r}")
        self.constant(name, f"string(1 to {length})", text)

    def variable(self, name, type_, initial=None):
        self._name(name)
        entry = {"name": name, "type": type_}
        if initial is not None:
            entry["initial"] = initial
        self.sections["variables"].append(entry)

    def process(self, name, waits, drivers, port_drivers=()):
        """waits: a list of sensitivity lists ([] for a process that runs once); drivers: the
        targets it drives, port_drivers those scheduled as port drivers."""
        drv = [{"target": t} for t in drivers] + [{"target": t, "port": True} for t in port_drivers]
        self.sections["processes"].append({"name": name, "waits": waits, "drivers": drv})

    def instance(self, name, unit, ports, parameters=None):
        entry = {"name": name, "unit": unit, "ports": ports}
        if parameters:
            entry["parameters"] = parameters
        self.sections["instances"].append(entry)

    def elaborate(self, table, position, signature, args, name=None, result=None, result_type=None):
        entry = {}
        if name:
            entry["name"] = name
        entry.update({"table": table, "position": position, "signature": signature, "args": args})
        if result:
            entry["result"] = result
        if result_type:
            entry["result_type"] = result_type
        self.sections["elaborate"].append(entry)

    def text_file(self):
        out = [f"# {line}".rstrip() for line in self.comment.strip().splitlines()]
        out += ["format = 1", f'unit = "{self.unit}"', 'kind = "architecture"', f'source = "{self.source}"',
                f'entity = "{self.entity}"']
        if self.subprograms:
            out.append(f"subprograms = {self.subprograms}")
        for section, entries in self.sections.items():
            if not entries:
                continue
            if section == "elaborate":
                out += self._elaborate_tables(entries)
                continue
            out += ["", f"{section} = ["]
            for entry in entries:
                note = entry.get("#")
                if note:
                    out.append(f"  # {note}")
                fields = []
                for key, v in entry.items():
                    if key == "#":
                        continue
                    if isinstance(v, dict):
                        fields.append(f"{key} = {inline(v)}")
                    elif key in ("args", "drivers"):
                        fields.append(f"{key} = [" + ", ".join(inline(a) for a in v) + "]")
                    else:
                        fields.append(f"{key} = {value(v)}")
                out.append("  { " + ", ".join(fields) + " },")
            out.append("]")
        return "\n".join(out) + "\n"

    @staticmethod
    def _elaborate_tables(entries):
        """Elaboration calls as tables, one argument a line."""
        out = []
        for entry in entries:
            out += ["", "[[elaborate]]"]
            for key, v in entry.items():
                if key == "args":
                    out.append("args = [")
                    out += [f"  {inline(a)}," for a in v]
                    out.append("]")
                elif isinstance(v, dict):
                    out.append(f"{key} = {inline(v)}")
                else:
                    out.append(f"{key} = {value(v)}")
        return out


def fitted(length, template):
    """The first wording of `template` that has exactly `length` characters. The template holds
    choices as {a|b|...} (an empty choice is allowed); they are tried in order, leftmost group
    slowest."""
    import itertools
    import re
    parts = re.split(r"(\{[^{}]*\})", template)
    options = [p[1:-1].split("|") if p.startswith("{") else [p] for p in parts]
    for combo in itertools.product(*options):
        text = "".join(combo)
        if len(text) == length:
            return text
    lengths = sorted({len("".join(c)) for c in itertools.product(*options)})
    raise GeneratorError(f"no wording of {template!r} has {length} characters (lengths: {lengths})")
