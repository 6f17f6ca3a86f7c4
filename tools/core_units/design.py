"""The design's IP cores: for each core group its units (innermost first), widths, wiring and
generic values, chosen so that no parameter check reports anything; and the data files they give."""
from add_sub import AddSubGenerics, add_sub_unit
from counter import CounterGenerics, counter_body_unit, counter_shell_unit
from multiplier import MultiplierGenerics, multiplier_unit
from register import RegisterGenerics, register_unit
from shells import add_sub_shell_unit, wrapper_text

# Codes of the core utility package (tamrelcorelib_p_1837083571's data file).
SIGNED, UNSIGNED = 0, 1
MODE_ADD, MODE_PIN = 0, 2
COUNT_UP = 0  # the count direction codes are the operand-type codes: up, down, pin
YES, NO = 1, 0

# Codes of the multiplier configuration package (tamrelcorelib_p_1705937335's data file).
KIND_EMBEDDED, OPTION_EMBEDDED_ONLY = 1, 1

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

MULTIPLIER = dict(unit="tamrelcorelib_a_2196066563_3212880686", wrapper="work_a_3115452562_3754129144",
                  wrapper_ports=("clk", "a", "b", "ce", "p"))


def multiplier_generics():
    """8 by 8, a unsigned, b signed, the 16-bit product, embedded multipliers only, one register."""
    return MultiplierGenerics(FAMILY, 8, UNSIGNED, 8, SIGNED, 16, KIND_EMBEDDED, OPTION_EMBEDDED_ONLY, 1, "00000001")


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
    units.append(multiplier_unit(
        MULTIPLIER["unit"], multiplier_generics(), ("ce_int", "ctrl_link", "sclr_int"),
        comment="param_multiplier for the design's multiplier: p = a x b at a rising edge of clk with ce '1', a\n"
                "unsigned and b two's complement, 8 by 8 bits, the 16-bit product; the clear is constant '0'."))
    for a in ADD_SUBS:
        units += add_sub_files(a)
    return units


def wrappers():
    """(wrapper unit, core unit, port map) of each core group."""
    out = [(c["wrapper"], c["shell"], {p: p for p in c["wrapper_ports"]}) for c in COUNTERS]
    out.append((MULTIPLIER["wrapper"], MULTIPLIER["unit"], {p: p for p in MULTIPLIER["wrapper_ports"]}))
    out += [(a["wrapper"], a["shell"], {p: p for p in a["wrapper_ports"]}) for a in ADD_SUBS]
    return out


def wrapper_file(existing, wrapper):
    _, core, ports = wrapper
    return wrapper_text(existing, core, ports)


def fixtures():
    """Test units of the models with every control on a port (tests/fixtures/cores/): a 4-bit
    register, a 4-bit adder/subtractor with pin-typed operands and the bypass on ports (its
    register is the fixture register), and the design's multiplier with its clear following the
    port ce and its enable undriven."""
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
    multiplier = multiplier_unit(
        "fixture_multiplier", multiplier_generics(), ("sclr_int", "ctrl_link", "rdy_int"), ce_initial="1",
        comment="Test unit: the design's param_multiplier with its controls bound otherwise: the clear follows\n"
                "the port ce, the enable is undriven at its initial value '1'.")
    return [register, adder, multiplier]
