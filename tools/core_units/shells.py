"""add_sub_shell: the adder/subtractor core's shell (the model instance, two output copies and the
shell's parameter check); and the core wrappers of library work, whose netlist is the core."""
import re

from didat import GeneratorError, Unit, vector
from texts import add_sub_shell_text

# check_add_sub_shell_params' arguments: generics, in order; the four strings are marked.
SHELL_CHECK_ARGUMENTS = [
    "c_a_width", "c_b_width", "c_out_width", "c_has_bypass", "c_add_mode", "c_a_type", "c_b_type",
    "c_b_value", "c_ainit_val", "c_sinit_val", "c_family", "c_latency", "c_has_s", "c_has_q", "c_has_c_in",
    "c_has_c_out", "c_has_q_c_out", "c_has_b_in", "c_has_b_out", "c_has_q_b_out", "c_has_ovfl", "c_has_q_ovfl",
    "c_has_ce", "c_has_add", "c_has_sclr", "c_has_sset", "c_has_sinit", "c_has_ainit", "c_has_aclr", "c_has_aset",
]
STRINGS = ("c_b_value", "c_ainit_val", "c_sinit_val", "c_family")


def shell_check_signature():
    return "i(p," + ",".join("a" if n in STRINGS else "i" for n in SHELL_CHECK_ARGUMENTS) + ")"


def add_sub_shell_unit(unit, width, inputs, adder_generics, family, adder_unit, comment):
    """inputs: the one-bit inputs the shell presents besides a, b and clk ("add", "ce")."""
    u = Unit(unit, "add_sub_shell", "add_sub_shell.vhd", comment, subprograms=4)
    vec = vector(width)
    u.port("a", "in", vec)
    u.port("b", "in", vec)
    u.port("clk", "in", "std_logic")
    for name in inputs:
        u.port(name, "in", "std_logic", "1")
    u.port("s", "out", vec, "0" * width)
    u.port("q_ovfl", "out", "std_logic", "X")
    u.signal("q_int", vec, "0" * width)
    u.signal("q_ovfl_int", "std_logic", "X")

    values = dict(adder_generics.values, c_family=family)
    for name in SHELL_CHECK_ARGUMENTS:
        v = values[name]
        u.parameter(name, f"string(1 to {len(v)})" if name in STRINGS else "integer", v)
    text = add_sub_shell_text()
    u.text("check_1", text, len(text))

    u.process("output", [["q_int"]], [], ["s"])
    u.process("flag_output", [["q_ovfl_int"]], [], ["q_ovfl"])
    ports = {"a": "a", "b": "b", "clk": "clk"}
    ports.update({name: name for name in inputs})
    ports.update({"q": "q_int", "q_ovfl": "q_ovfl_int"})
    u.instance("adder", adder_unit, ports)
    u.elaborate("own", 3, shell_check_signature(),
                [{"image": "self"}] + [{"param": n} for n in SHELL_CHECK_ARGUMENTS])
    return u


MARK = "# The core, instantiated by tools/core_units/generate.py."


def wrapper_text(existing, core_unit, ports):
    """A wrapper's data file: its own header and ports as they stand, then the core instance."""
    head = existing.split(MARK)[0].rstrip("\n")
    if re.search(r"^\[\[(instances|processes|signals)\]\]", head, re.M):
        raise GeneratorError("a core wrapper holds more than its ports; the generator writes only its instance")
    body = [MARK, "[[instances]]", 'name = "core"', f'unit = "{core_unit}"',
            "ports = { " + ", ".join(f'{k} = "{v}"' for k, v in ports.items()) + " }"]
    return head + "\n\n" + "\n".join(body) + "\n"
