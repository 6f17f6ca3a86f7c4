"""param_add_sub: the adder/subtractor model's data file for one specialisation, with its register
instance (a param_register unit of the same core)."""
from didat import Unit, vector
from texts import add_sub_texts

UTILITY = "tamrelcorelib_p_1837083571"

# The generics that check_add_sub_params reads, in its order: (name, type) with "decoded" for
# the three one-byte positions that elaboration calls compute from c_add_mode, c_a_type, c_b_type.
CHECK_ARGUMENTS = [
    "c_a_width", "c_b_width", "c_out_width", "c_low_bit", "c_high_bit",
    "=add_mode_decoded", "=a_type_decoded", "=b_type_decoded",
    "c_b_constant", "c_b_value", "c_ainit_val", "c_sinit_val", "c_bypass_enable",
    "c_bypass_low", "c_has_a_signed", "c_has_b_signed", "c_enable_rlocs", "c_latency", "c_has_s", "c_has_q",
    "c_has_c_in", "c_has_c_out", "c_has_q_c_out", "c_has_b_in", "c_has_b_out", "c_has_q_b_out",
    "c_has_ovfl", "c_has_q_ovfl", "c_has_ce", "c_has_add", "c_has_bypass", "c_has_a_reg", "c_has_b_reg",
    "c_has_aclr", "c_has_aset", "c_has_ainit", "c_has_sclr", "c_has_sset", "c_has_sinit", "c_mux_usage",
    "c_has_sat",
]
# One-bit inputs beyond the operands and the clock, in port order, with their value when open.
CONTROL_PORTS = [("add", "1"), ("c_in", "0"), ("b_in", "1"), ("ce", "1"), ("bypass", "0"), ("aclr", "0"),
                 ("aset", "0"), ("ainit", "0"), ("sclr", "0"), ("sset", "0"), ("sinit", "0"), ("a_signed", "0"),
                 ("b_signed", "0")]
FLAG_OUTPUTS = ["c_out", "b_out", "ovfl", "q_c_out", "q_b_out", "q_ovfl"]


class AddSubGenerics:
    """The generics of one adder/subtractor: widths, codes (the core utility package's), and the
    presence flags."""

    def __init__(self, width, a_type, b_type, add_mode, has=(), latency=1, **others):
        self.values = {
            "c_a_width": width, "c_b_width": width, "c_out_width": width, "c_low_bit": 0, "c_high_bit": width - 1,
            "c_add_mode": add_mode, "c_a_type": a_type, "c_b_type": b_type, "c_b_constant": 0,
            "c_b_value": "0" * width, "c_ainit_val": "0" * width, "c_sinit_val": "0" * width,
            "c_bypass_enable": False, "c_bypass_low": 0, "c_has_a_signed": 0, "c_has_b_signed": 0,
            "c_enable_rlocs": 0, "c_latency": latency, "c_has_a_reg": 0, "c_has_b_reg": 0, "c_mux_usage": 0,
            "c_has_sat": 0,
        }
        for name in CHECK_ARGUMENTS:
            if name.startswith("c_has_") and name not in self.values:
                self.values[name] = int(name[len("c_has_"):] in has)
        self.values.update(others)


def parameter_type(name, v):
    if isinstance(v, bool):
        return "boolean"
    if isinstance(v, str):
        return f"string(1 to {len(v)})"
    return "integer"


def add_sub_unit(unit, width, wired, counter, generics, output_delay, register_unit, register_parameters, comment):
    """wired: the control ports that the specialisation follows (the design's: "add", "ce", "sclr");
    counter:
    the counter form (s shows the sum, the carry input follows c_in) rather than the stand-alone
    form (s all 'X', the carry input follows not add)."""
    u = Unit(unit, "param_add_sub", "param_add_sub.vhd", comment, subprograms=5)
    u.type("operand_kind", "(signed_operand, unsigned_operand, pin_operand)")
    u.type("add_kind", "(add_operation, subtract_operation, pin_operation)")
    u.type("text_string", "string")
    vec = vector(width)
    ext = vector(width + 2)

    u.port("a", "in", vec)
    u.port("b", "in", vec)
    u.port("clk", "in", "std_logic")
    for name, open_value in CONTROL_PORTS:
        u.port(name, "in", "std_logic", open_value)
    u.port("s", "out", vec, "X" * width)
    u.port("q", "out", vec, "0" * width)
    for name in FLAG_OUTPUTS:
        u.port(name, "out", "std_logic", "X")

    # Read by the processes, in the order the model reads them.
    for name in ("sum_int", "reg_q", "sum_copy", "b_int"):
        u.signal(name, vec, "0" * width)
    for name, initial in (("add_reg_ce", "1"), ("add_int", "1"), ("bypass_int", "0"), ("bypass_via_adder", "0"),
                          ("c_in_int", "0"), ("b_in_int", "1"), ("c_out_int", "X"), ("b_out_int", "X"),
                          ("ovfl_int", "X"), ("a_signed_int", "0"), ("b_signed_int", "0"), ("aclr_int", "0"),
                          ("aclr_extra", "0"), ("aset_int", "0"), ("aset_extra", "0")):
        u.signal(name, "std_logic", initial)
    # Driven here, read by the register instance or by nothing.
    u.signal("reg_d", vec, "0" * width)
    for name, initial in (("add_reg", "1"), ("c_out_copy", "X"), ("b_out_copy", "X"), ("ovfl_copy", "X"),
                          ("reg_aclr", "0"), ("reg_aset", "0")):
        u.signal(name, "std_logic", initial)
    u.signal("sum_wide", vector(2 * width), "0" * (2 * width))
    u.signal("ce_int", "std_logic", "1")
    u.signal("sclr_int", "std_logic", "0")

    g = generics.values
    for name in ["c_add_mode", "c_a_type", "c_b_type"] + [n for n in CHECK_ARGUMENTS if not n.startswith("=")]:
        u.parameter(name, parameter_type(name, g[name]), g[name])

    u.constant("output_delay", "time", output_delay)
    u.constant("a_type_decoded", "operand_kind", "signed_operand",
               note="Decoded operand types and add mode: set by the elaboration calls below.")
    u.constant("b_type_decoded", "operand_kind", "signed_operand")
    u.constant("add_mode_decoded", "add_kind", "add_operation")
    u.constant("b_value_limit", "integer", 32,
               note="Widest constant signed operand b that the core takes as an integer.")
    texts = add_sub_texts()
    for k, text in enumerate(texts[:45], 1):
        u.text(f"check_{k}", text, len(text))
    u.text("check_46a", texts[45], len(texts[45]))
    u.text("check_46b", texts[46], len(texts[46]))
    for k, text in enumerate(texts[47:], 47):
        u.text(f"check_{k}", text, len(text))

    for name in ("a_ext", "b_ext", "carry", "partial", "result"):
        u.variable(name, ext, "0" * (width + 2))

    # Processes 0 to 14: the controls and b's copy; a control in `wired` follows its port.
    def control(process, target, port, constant_waits=()):
        u.process(process, [[port]] if port in wired else list(constant_waits), [target])

    control("bypass_control", "bypass_int", "bypass")
    control("bypass_mode_control", "bypass_via_adder", None)
    control("a_signed_control", "a_signed_int", "a_signed")
    control("sclr_control", "sclr_int", "sclr")
    control("b_signed_control", "b_signed_int", "b_signed")
    control("aclr_control", "aclr_int", None)
    control("ce_control", "ce_int", "ce")
    control("aclr_extra_control", "aclr_extra", None)
    control("aset_control", "aset_int", None)
    u.process("b_copy", [["b"]], ["b_int"])
    control("add_control", "add_int", "add")
    control("aset_extra_control", "aset_extra", None)
    u.process("add_reg_ce_control", [["ce"]] if "ce" in wired else [], ["add_reg_ce"])
    u.process("c_in_control", [["c_in"]] if counter else [["add_int"]], ["c_in_int"])
    control("b_in_control", "b_in_int", "b_in")
    # 15 to 20: the arithmetic and the outputs.
    u.process("arithmetic", [["a", "b", "b_int", "add_int", "bypass_int", "bypass_via_adder", "c_in_int", "b_in_int",
                              "a_signed_int", "b_signed_int", "sum_copy", "aclr_int", "aclr_extra", "aset_int",
                              "aset_extra"]],
              ["reg_d", "reg_aclr", "reg_aset", "sum_int", "c_out_int", "b_out_int", "ovfl_int"])
    u.process("add_register", [["clk", "add_reg_ce"]], ["add_reg"])
    u.process("sum_wide_copy", [["sum_int"]], [f"sum_wide({width - 1} downto 0)"])
    u.process("sum_copy_process", [["sum_int"]], ["sum_copy"])
    u.process("output", [["reg_q"]], ["q"])
    once = []
    u.process("s_output", [["sum_int"]] if counter else once, [], ["s"])
    # 21 to 32: the carry, borrow and overflow flags of this form.
    for flag, internal, comb, registered in (("carry", "c_out_int", "c_out", "q_c_out"),
                                             ("borrow", "b_out_int", "b_out", "q_b_out"),
                                             ("overflow", "ovfl_int", "ovfl", "q_ovfl")):
        u.process(f"{flag}_watch", [["clk", "ce_int"]], [])
        u.process(f"{flag}_copy", [[internal]], [internal.replace("_int", "_copy")])
        u.process(f"{comb}_output", once, [], [comb])
        u.process(f"{registered}_output", once, [], [registered])

    reg_ports = {"d": "reg_d", "clk": "clk", "ce": "ce_int", "aclr": "reg_aclr", "aset": "reg_aset", "ainit": "'0'",
                 "sclr": "sclr_int", "sset": "'0'", "sinit": "'0'", "q": "reg_q"}
    u.instance("reg", register_unit, reg_ports, register_parameters)

    image = {"image": UTILITY}
    u.elaborate(UTILITY, 103, "b(p,i)", [image, {"param": "c_a_type"}], result={"constant": "a_type_decoded"},
                result_type="operand_kind")
    u.elaborate(UTILITY, 103, "b(p,i)", [image, {"param": "c_b_type"}], result={"constant": "b_type_decoded"},
                result_type="operand_kind")
    u.elaborate(UTILITY, 102, "b(p,i)", [image, {"param": "c_add_mode"}], result={"constant": "add_mode_decoded"},
                result_type="add_kind")
    args = [{"image": "self"}]
    for name in CHECK_ARGUMENTS:
        args.append({"constant": name[1:]} if name.startswith("=") else {"param": name})
    u.elaborate("own", 2, check_signature(), args)
    return u


def check_signature():
    letters = []
    for name in CHECK_ARGUMENTS:
        if name.startswith("="):
            letters.append("b")
        elif name in ("c_b_value", "c_ainit_val", "c_sinit_val"):
            letters.append("a")
        elif name == "c_bypass_enable":
            letters.append("b")
        else:
            letters.append("i")
    return "i(p," + ",".join(letters) + ")"
