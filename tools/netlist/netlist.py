"""Netlists of the lab's sheets as data files.

A Sheet is one architecture unit of library work whose content is its ports, its nets, its
instances and, for the sheets with code, a few copy processes. Widths are written once: a port
or a net declared here, or a child unit's port as its own data file declares it (a net bound as
a whole to a child's port takes that port's type). Before a sheet is written it is checked:
every formal exists, every input of a child is bound, widths agree, and every net element that
something reads has exactly one source (an input port of the sheet, an output of a child, or a
driver of the sheet's own processes).
"""
import pathlib
import re
import tomllib

WORK = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/work"


class NetlistError(Exception):
    pass


def data_file_path(unit):
    """Relative path of a unit's data file."""
    library, kind, rest = unit.split("_", 2)
    return f"vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/{library}/{kind}_{rest}.didat"


class Type:
    """A port or net type: std_logic, or a std_logic_vector with its range."""

    VECTOR = re.compile(r"^std_(u)?logic_vector\((-?\d+) (downto|to) (-?\d+)\)$")

    def __init__(self, text):
        self.text = " ".join(text.lower().split())
        if self.text in ("std_logic", "std_ulogic"):
            self.left = self.right = None
            self.count = 1
            return
        m = self.VECTOR.match(self.text)
        if not m:
            raise NetlistError(f"unsupported type '{text}'")
        self.left, self.right = int(m.group(2)), int(m.group(4))
        self.descending = m.group(3) == "downto"
        self.count = (self.left - self.right if self.descending else self.right - self.left) + 1

    @property
    def is_vector(self):
        return self.left is not None

    def position(self, index):
        """Element position (from the left) of an index."""
        low, high = sorted((self.left, self.right))
        if not low <= index <= high:
            raise NetlistError(f"index {index} outside {self.text}")
        return self.left - index if self.descending else index - self.left


def vector(width):
    return f"std_logic_vector({width - 1} downto 0)"


class UnitPorts:
    """The ports of a child unit, read from its data file."""

    cache = {}

    @classmethod
    def of(cls, root, unit):
        if unit not in cls.cache:
            path = root / data_file_path(unit)
            try:
                data = tomllib.loads(path.read_text())
            except FileNotFoundError:
                raise NetlistError(f"unit {unit}: no data file {path}")
            cls.cache[unit] = {p["name"]: (p["mode"], Type(p["type"])) for p in data.get("ports", [])}
        return cls.cache[unit]


REFERENCE = re.compile(r"^([a-z][a-z0-9_]*)(?:\((-?\d+)(?: (downto|to) (-?\d+))?\))?$")


def is_literal(actual):
    return actual.startswith(("'", '"', 'x"'))


def literal_count(actual):
    if actual.startswith("'"):
        return 1
    if actual.startswith('x"'):
        return 4 * len(actual[2:-1].replace("_", ""))
    return len(actual) - 2


class Process:
    def __init__(self, name, line, waits, drivers):
        self.name, self.line, self.waits, self.drivers = name, line, waits, drivers


class Instance:
    def __init__(self, label, unit, ports, parameters):
        self.label, self.unit, self.ports, self.parameters = label, unit, ports, parameters


class Sheet:
    def __init__(self, unit, entity, source, comment):
        self.unit, self.entity, self.source, self.comment = unit, entity, source, comment
        self.ports = {}  # name -> (mode, Type)
        self.signals = {}  # name -> Type (None: taken from the child port it is bound to)
        self.signal_initials = {}
        self.constants = []  # (name, type text, value text)
        self.processes = []
        self.instances = []

    # Declarations --------------------------------------------------------------------------
    def port(self, name, mode, type_text="std_logic"):
        self.ports[name] = (mode, Type(type_text))

    def inputs(self, *names, type_text="std_logic"):
        for n in names:
            self.port(n, "in", type_text)

    def outputs(self, *names, type_text="std_logic"):
        for n in names:
            self.port(n, "out", type_text)

    def signal(self, name, type_text="std_logic", initial=None):
        self.signals[name] = Type(type_text)
        if initial is not None:
            self.signal_initials[name] = initial

    def constant(self, name, type_text, value):
        self.constants.append((name, type_text, value))

    def process(self, name, line, waits, drivers):
        """drivers: (target, port) pairs."""
        self.processes.append(Process(name, line, waits, drivers))

    def inst(self, label, unit, parameters=None, **ports):
        self.instances.append(Instance(label, unit, ports, parameters or {}))
        return self

    # Checking ------------------------------------------------------------------------------
    def type_of(self, name):
        if name in self.ports:
            return self.ports[name][1]
        return self.signals.get(name)

    def elements(self, reference, where):
        """(net name, first position, count) of a signal reference of this sheet."""
        m = REFERENCE.match(reference)
        if not m:
            raise NetlistError(f"{self.entity}: {where}: bad reference '{reference}'")
        name = m.group(1)
        t = self.type_of(name)
        if t is None:
            raise NetlistError(f"{self.entity}: {where}: '{name}' is not declared")
        if m.group(2) is None:
            return name, 0, t.count
        if not t.is_vector:
            raise NetlistError(f"{self.entity}: {where}: '{name}' is not a vector")
        try:
            first = t.position(int(m.group(2)))
            if m.group(3) is None:
                return name, first, 1
            if (m.group(3) == "downto") != t.descending:
                raise NetlistError(f"slice of '{name}' against its direction")
            last = t.position(int(m.group(4)))
        except NetlistError as e:
            raise NetlistError(f"{self.entity}: {where}: {e}")
        if last < first:
            raise NetlistError(f"{self.entity}: {where}: null slice '{reference}'")
        return name, first, last - first + 1

    def resolve(self, root):
        """Infers the types of undeclared nets, then checks the whole sheet."""
        inferred = set()
        for inst in self.instances:
            formals = UnitPorts.of(root, inst.unit)
            for formal, actual in inst.ports.items():
                if formal not in formals:
                    raise NetlistError(f"{self.entity}: instance {inst.label}: unit {inst.unit} has no port '{formal}'")
                if actual == "open" or is_literal(actual):
                    continue
                name = REFERENCE.match(actual).group(1) if REFERENCE.match(actual) else actual
                if self.type_of(name) is None and name == actual:
                    self.signals[name] = formals[formal][1]
                    inferred.add(name)
        sources, readers = {}, {}

        def mark(table, reference, what):
            name, first, count = self.elements(reference, what)
            for k in range(first, first + count):
                table.setdefault((name, k), []).append(what)

        for name, (mode, t) in self.ports.items():
            table = sources if mode == "in" else readers
            for k in range(t.count):
                table.setdefault((name, k), []).append(f"port {name}")
        for proc in self.processes:
            for wait in proc.waits:
                for ref in wait:
                    mark(readers, ref, f"process {proc.name}")
            for target, _ in proc.drivers:
                mark(sources, target, f"process {proc.name}")
        for inst in self.instances:
            formals = UnitPorts.of(root, inst.unit)
            for formal, (mode, t) in formals.items():
                actual = inst.ports.get(formal)
                what = f"{inst.label}.{formal}"
                if actual is None or actual == "open":
                    if mode == "in":
                        raise NetlistError(f"{self.entity}: input {what} is not bound")
                    continue
                if is_literal(actual):
                    if mode != "in":
                        raise NetlistError(f"{self.entity}: {what}: only an input takes a constant")
                    if literal_count(actual) != t.count:
                        raise NetlistError(f"{self.entity}: {what}: constant {actual} does not have {t.count} elements")
                    continue
                _, _, count = self.elements(actual, what)
                if count != t.count:
                    raise NetlistError(f"{self.entity}: {what}: port has {t.count} elements, '{actual}' has {count}")
                mark(readers if mode == "in" else sources, actual, what)
        for element, drivers in sources.items():
            if len(drivers) > 1:
                raise NetlistError(f"{self.entity}: {element[0]} element {element[1]} has several sources: {drivers}")
        for element, users in readers.items():
            if element not in sources:
                raise NetlistError(f"{self.entity}: {element[0]} element {element[1]} is read by {users[0]} "
                                   "but nothing drives it")
        read = {n for n, _ in readers}
        for name in self.signals:
            if name not in read and not any(n == name for n, _ in sources):
                raise NetlistError(f"{self.entity}: signal {name} is not connected")
            if name in inferred and name not in read:
                raise NetlistError(f"{self.entity}: net {name} is driven but nothing reads it (an output "
                                   "nobody uses is 'open')")
        for name, (mode, _) in self.ports.items():
            if mode == "in" and name not in read:
                raise NetlistError(f"{self.entity}: input port {name} is not used")

    # Writing -------------------------------------------------------------------------------
    def text(self):
        out = [f"# {line}".rstrip() for line in self.comment.strip().splitlines()]
        out.append("# Generated by tools/netlist/generate.py from tools/netlist/lab/; do not edit.")
        out += ["format = 1", f'unit = "{self.unit}"', 'kind = "architecture"', f'source = "{self.source}"',
                f'entity = "{self.entity}"']
        for name, (mode, t) in self.ports.items():
            out += ["", "[[ports]]", f'name = "{name}"', f'mode = "{mode}"', f'type = "{t.text}"']
        for name, t in self.signals.items():
            out += ["", "[[signals]]", f'name = "{name}"', f'type = "{t.text}"']
            if name in self.signal_initials:
                out.append(f"initial = {toml_string(self.signal_initials[name])}")
        for name, type_text, value in self.constants:
            out += ["", "[[constants]]", f'name = "{name}"', f'type = "{type_text}"', f"value = {toml_string(value)}"]
        for proc in self.processes:
            waits = ", ".join("[" + ", ".join(f'"{r}"' for r in w) + "]" for w in proc.waits)
            drivers = ", ".join(f'{{ target = "{t}"' + (", port = true }" if port else " }") for t, port in proc.drivers)
            out += ["", "[[processes]]", f'name = "{proc.name}"']
            if proc.line is not None:
                out.append(f"source_line = {proc.line}")
            out += [f"waits = [{waits}]", f"drivers = [{drivers}]"]
        for inst in self.instances:
            out += ["", "[[instances]]", f'name = "{inst.label}"', f'unit = "{inst.unit}"']
            if inst.ports:
                out.append("ports = { " + ", ".join(f"{f} = {toml_string(a)}" for f, a in inst.ports.items()) + " }")
            if inst.parameters:
                out.append("parameters = { " +
                           ", ".join(f"{k} = {toml_string(v)}" for k, v in inst.parameters.items()) + " }")
        return "\n".join(out) + "\n"


def toml_string(value):
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return str(value)
    return f"'{value}'" if '"' in value else f'"{value}"'


def write_sheets(root, sheets, check_only):
    """Writes (or compares) every sheet's data file; returns the paths that differ."""
    differing = []
    for sheet in sheets:  # the sheets' own ports, not what their committed files say
        UnitPorts.cache[sheet.unit] = dict(sheet.ports)
    for sheet in sheets:
        sheet.resolve(root)
        path = root / data_file_path(sheet.unit)
        text = sheet.text()
        if check_only:
            if not path.exists() or path.read_text() != text:
                differing.append(str(path.relative_to(root)))
        else:
            path.write_text(text)
    return differing
