"""The design's IP cores: for each core group its units (innermost first), widths, wiring and
generic values, chosen so that no parameter check reports anything; and the data files they give."""
from add_sub import AddSubGenerics, add_sub_unit
from counter import CounterGenerics, counter_body_unit, counter_shell_unit
from register import RegisterGenerics, register_unit
from shells import add_sub_shell_unit, wrapper_text

# Codes of the core utility package (tamrelcorelib_p_1837083571's data file).
SIGNED, UNSIGNED = 0, 1
MODE_ADD, MODE_PIN = 0, 2
COUNT_UP = 0  # the count direction codes are the operand-type codes: up, down, pin
YES, NO = 1, 0

FAMILY = "corva3e"
DELAY = "1 ns"   # every level's output delay
LIMIT_WIDTH = 256  # the widest counter

COUNTERS = [
    dict(name="counter 1", width=3, sclr=False,
         register="tamrelcorelib_a_0233392810_3212880686", adder="tamrelcorelib_a_1941026106_3212880686",
         body="tamrelcorelib_a_1854973088_3212880686", shell="tamrelcorelib_a_0300006129_3212880686",
         wrapper="work_a_3875028109_2678374668", wrapper_ports=("clk", "q")),
    dict(name="counter 2", width=16, sclr=True,
         register="tamrelcorelib_a_1923907456_3212880686", adder="tamrelcorelib_a_2514406809_3212880686",
         body="tamrelcorelib_a_1893393360_3212880686", shell="tamrelcorelib_a_2711510433_3212880686",
         wrapper="work_a_0821072772_0412007069", wrapper_ports=("clk", "sclr", "q")),
]

ADD_SUBS = [
    dict(name="adder/subtractor 1", width=16, ce=True,
         register="tamrelcorelib_a_2061725686_3212880686", adder="tamrelcorelib_a_2846414582_3212880686",
         shell="tamrelcorelib_a_2787882258_3212880686",
         wrapper="work_a_3679690379_1135148166", wrapper_ports=("a", "b", "clk", "add", "ce", "s")),
    dict(name="adder/subtractor 2", width=16, ce=False,
         register="tamrelcorelib_a_2650720609_3212880686", adder="tamrelcorelib_a_1103054423_3212880686",
         shell="tamrelcorelib_a_3308022838_3212880686",
         wrapper="work_a_0395668709_1442358134", wrapper_ports=("a", "b", "clk", "add", "s")),
]


def counter_files(c):
    w = c["width"]
    has_sync = ("sclr",) if c["sclr"] else ()
    name = c["name"]
    regs = register_unit(
        c["register"], w, set(has_sync), RegisterGenerics(w, has=has_sync), DELAY, power_up_zero=c["sclr"],
        comment=f"param_register for {name}: {w} bits, "
                f"{'the synchronous clear wired to its port, power-up value zero' if c['sclr'] else 'no control wired'}"
                f". The output register of the counter's adder.")
    adder = add_sub_unit(
        c["adder"], w, set(has_sync), True,
        AddSubGenerics(w, UNSIGNED, UNSIGNED, MODE_ADD, has=("s", "q", "c_in") + has_sync),
        DELAY, c["register"], None,
        comment=f"param_add_sub for {name}: {w} bits, unsigned, adding: s = a + b + c_in, registered into q.")
    body = counter_body_unit(
        c["body"], w, c["sclr"], CounterGenerics(w, COUNT_UP, has=has_sync), DELAY, LIMIT_WIDTH, c["adder"],
        comment=f"counter_body for {name}: a {w}-bit up counter; its adder adds the zero operand b and the carry\n"
                f"input '1' to the registered count"
                + (", and its synchronous clear follows the port sclr." if c["sclr"] else "."))
    shell = counter_shell_unit(c["shell"], w, c["body"], comment=f"counter_shell for {name}: the counter's ports, "
                                                                 f"bound to its body.")
    return [regs, adder, body, shell]


def add_sub_files(a):
    w = a["width"]
    has_ce = ("ce",) if a["ce"] else ()
    name = a["name"]
    generics = AddSubGenerics(w, SIGNED, SIGNED, MODE_PIN, has=("q", "add") + has_ce)
    regs = register_unit(
        a["register"], w, set(has_ce), RegisterGenerics(w, has_ce=a["ce"]), DELAY,
        comment=f"param_register for {name}: {w} bits, "
                f"{'the clock enable wired to its port' if a['ce'] else 'no control wired'}. The adder's output "
                f"register.")
    adder = add_sub_unit(
        a["adder"], w, {"add"} | set(has_ce), False, generics, DELAY, a["register"], None,
        comment=f"param_add_sub for {name}: {w} bits, signed, add while add = '1', subtract while add = '0', "
                f"registered into q" + (" when ce = '1'." if a["ce"] else "."))
    inputs = ("add",) + has_ce
    shell = add_sub_shell_unit(a["shell"], w, inputs, generics, FAMILY, a["adder"],
                               comment=f"add_sub_shell for {name}: the adder/subtractor and copies of its registered "
                                       f"result and overflow flag.")
    return [regs, adder, shell]


def core_units():
    units = []
    for c in COUNTERS:
        units += counter_files(c)
    for a in ADD_SUBS:
        units += add_sub_files(a)
    return units


def wrappers():
    """(wrapper unit, core unit, port map) of each core group."""
    out = [(c["wrapper"], c["shell"], {p: p for p in c["wrapper_ports"]}) for c in COUNTERS]
    out += [(a["wrapper"], a["shell"], {p: p for p in a["wrapper_ports"]}) for a in ADD_SUBS]
    return out


def wrapper_file(existing, wrapper):
    _, core, ports = wrapper
    return wrapper_text(existing, core, ports)


def fixtures():
    """Test units of the models with every control on a port (tests/fixtures/cores/): a 4-bit
    register, and a 4-bit adder/subtractor with pin-typed operands and the bypass on ports (its
    register is the fixture register)."""
    register = register_unit(
        "fixture_register", 4, {"ce", "aclr", "aset", "ainit", "sclr", "sset", "sinit"},
        RegisterGenerics(4, ainit="1001", sinit="0110"), DELAY,
        comment="Test unit: param_register of 4 bits with every control following its port; power-up and\n"
                "asynchronous init value 1001, synchronous init value 0110.")
    adder = add_sub_unit(
        "fixture_add_sub", 4, {"add", "ce", "sclr", "bypass", "a_signed", "b_signed", "b_in"}, True,
        AddSubGenerics(4, 2, 2, MODE_PIN, has=("s", "q", "c_in", "add", "ce", "bypass")), DELAY,
        "fixture_register", None,
        comment="Test unit: param_add_sub of 4 bits in the counter form (s shows the sum, the carry follows\n"
                "c_in) with pin-typed operands and the add, ce, sclr, bypass, sign-select and borrow inputs\n"
                "on ports.")
    return [register, adder]
