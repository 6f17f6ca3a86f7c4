"""counter_body and counter_shell: the counter core's body (glue around one adder/subtractor, the
count direction mapped onto its add mode, the parameter check) and its shell."""
from didat import Unit, vector
from texts import counter_texts, decoder_texts

# The body's ports, in order: the first (ce) and the fourth (sclr) are the ones its processes
# copy; (name, mode, width or None for one element, value when open).
def body_ports(width):
    return [("ce", "in", None, "1"), ("clk", "in", None, "0"), ("up", "in", None, "1"), ("sclr", "in", None, "0"),
            ("sset", "in", None, "0"), ("sinit", "in", None, "0"), ("aclr", "in", None, "0"),
            ("aset", "in", None, "0"), ("ainit", "in", None, "0"), ("load", "in", None, "0"),
            ("l", "in", width, "0" * width), ("thresh0", "out", None, "0"), ("q", "out", width, "0" * width)]


# check_counter_params' arguments in order: generics by name, "=name" for a constant that an
# elaboration call sets.
CHECK_ARGUMENTS = [
    "c_width", "c_restrict_count", "c_count_to", "c_count_by", "=direction", "c_thresh0_value", "c_load_low",
    "c_sinit_val", "c_ainit_val", "=ce_overrides_sync", "c_ce_overrides_load", "c_sclr_overrides_load",
    "c_sync_priority", "c_has_q_thresh0", "c_has_thresh0", "c_pipe_stages", "c_has_carry_out", "c_has_ce",
    "c_has_up", "c_has_load", "c_has_thresh1", "c_has_q_thresh1", "c_load_registered", "c_has_sclr", "c_has_sset",
    "c_has_sinit", "c_has_aclr", "c_has_aset", "c_has_ainit", "c_enable_rlocs",
]
VECTORS = ("c_count_to", "c_count_by", "c_thresh0_value", "c_sinit_val", "c_ainit_val")
BOOLEANS = ("c_ce_overrides_load", "c_sclr_overrides_load")


class CounterGenerics:
    def __init__(self, width, count_mode, has=(), **others):
        zeros = "0" * width
        self.values = {"c_width": width, "c_count_mode": count_mode, "c_ce_overrides": 0, "c_restrict_count": 0,
                       "c_count_to": "1" * width, "c_count_by": zeros[:-1] + "1", "c_thresh0_value": "1" * width,
                       "c_load_low": 0, "c_sinit_val": zeros, "c_ainit_val": zeros, "c_ce_overrides_load": False,
                       "c_sclr_overrides_load": False, "c_sync_priority": 1, "c_pipe_stages": 0,
                       "c_has_carry_out": 0, "c_load_registered": 0, "c_enable_rlocs": 0}
        for name in CHECK_ARGUMENTS:
            if name.startswith("c_has_"):
                self.values[name] = int(name[len("c_has_"):] in has)
        self.values.update(others)


def check_signature():
    letters = []
    for name in CHECK_ARGUMENTS:
        if name.startswith("=") or name in BOOLEANS:
            letters.append("b")
        elif name in VECTORS:
            letters.append("a")
        else:
            letters.append("i")
    return "i(p," + ",".join(letters) + ")"


def counter_body_unit(unit, width, sclr_wired, generics, output_delay, limit_width, adder_unit, comment):
    u = Unit(unit, "counter_body", "counter_body.vhd", comment, subprograms=12)
    u.type("text_string", "string")
    u.type("direction_kind", "(count_up, count_down, count_pin)")
    vec = vector(width)
    zeros, ones = "0" * width, "1" * width
    g = generics.values

    for name, mode, w, open_value in body_ports(width):
        u.port(name, mode, vector(w) if w else "std_logic", open_value)

    # Read by the processes.
    u.signal("count_q", vec, zeros)
    u.signal("count_s", vec, zeros)
    u.signal("limit_value", vec, g["c_count_to"])
    u.signal("thresh0_value", vec, g["c_thresh0_value"])
    u.signal("count_int", vec, zeros)
    for name, initial in (("up_int", "1"), ("aclr_int", "0"), ("aset_int", "0"), ("ainit_int", "0"),
                          ("sinit_int", "0"), ("sclr_int", "0"), ("sset_int", "0"), ("limit_hit", "0"),
                          ("ce_int", "1"), ("load_int", "0"), ("thresh0_int", "0")):
        u.signal(name, "std_logic", initial)
    # Driven here for the adder/subtractor instance, or read by nothing.
    u.signal("a_int", vec, zeros)
    u.signal("b_int", vec, zeros)
    u.signal("sum_int", vec, zeros)
    u.signal("limit_int", vec, g["c_count_to"])
    u.signal("thresh0_level", vec, g["c_thresh0_value"])
    for name, initial in (("c_in_int", "1"), ("b_in_int", "1"), ("down_int", "0"), ("bypass_int", "0"),
                          ("signed_int", "0"), ("sync_any", "0"), ("sync_ctrl", "0"), ("async_any", "0"),
                          ("sinit_load", "0")):
        u.signal(name, "std_logic", initial)

    u.parameter("c_count_mode", "integer", g["c_count_mode"])
    u.parameter("c_ce_overrides", "integer", g["c_ce_overrides"])
    for name in CHECK_ARGUMENTS:
        if name.startswith("="):
            continue
        if name in VECTORS:
            u.parameter(name, vec, g[name])
        elif name in BOOLEANS:
            u.parameter(name, "boolean", g[name])
        else:
            u.parameter(name, "integer", g[name])

    u.constant("output_delay", "time", output_delay)
    u.constant("limit_width", "integer", limit_width, note="The widest counter the check accepts.")
    u.constant("count_ref_k1", vec, zeros, note="Reference values of the check: zero, the largest limit, the top.")
    u.constant("count_ref_k2", vec, ones)
    u.constant("count_ref_k3", vec, ones)
    u.constant("initial_count", vec, g["c_ainit_val"], note="The count at power-up.")
    u.constant("name_match_values", "std_logic_vector(0 to 1)", "10",
               note="What select_on_name_match returns: a match, no match.")
    u.constant("direction", "direction_kind", "count_up", note="Set by the elaboration calls below.")
    u.constant("ce_overrides_sync", "boolean", False)
    check = counter_texts()
    u.text("check_1", check[0], len(check[0]))
    for k, name in enumerate(("check_2_width", "check_2_limit", "check_2_end"), 1):
        u.text(name, check[k], len(check[k]))
    for k, text in enumerate(check[4:], 3):
        u.text(f"check_{k}", text, len(text))
    three_way, two_way = decoder_texts()
    u.text("three_way_unknown", three_way, len(three_way))
    u.text("two_way_unknown", two_way, len(two_way))

    once = []
    u.process("c_in_control", once, ["c_in_int"])
    u.process("b_in_control", once, ["b_in_int"])
    u.process("up_control", once, ["up_int"])
    u.process("down_select", [["up_int"]], ["down_int"])
    u.process("b_operand", once, ["b_int"])
    u.process("a_operand", [["count_q"]], ["a_int"])
    for k, name in ((6, "aclr"), (7, "aset"), (8, "ainit"), (9, "sinit"), (10, "sset")):
        u.process(f"{name}_control", once, [f"{name}_int"])
    u.process("sclr_control", [["sclr"]] if sclr_wired else once, ["sclr_int"])
    u.process("thresh0_control", once, ["thresh0_int"])
    u.process("load_control", once, ["load_int"])
    u.process("sync_any_select", [["sinit_int", "sclr_int", "sset_int"]], ["sync_any"])
    u.process("bypass_control", once, ["bypass_int"])
    u.process("ce_copy", [["ce"]], ["ce_int"])
    u.process("signed_control", once, ["signed_int"])
    u.process("sinit_select", [["sinit_int", "limit_hit", "ce_int", "load_int"]], ["sinit_load"])
    u.process("sync_ctrl_select", [["sinit_int", "sclr_int", "sset_int"]], ["sync_ctrl"])
    u.process("async_any_select", [["aclr_int", "aset_int", "ainit_int"]], ["async_any"])
    u.process("thresh0_output", [["thresh0_int"]], [], ["thresh0"])
    u.process("sum_copy", [["count_s"]], ["sum_int"])
    u.process("limit_copy", [["limit_value"]], ["limit_int"])
    u.process("limit_hit_copy", [["thresh0_int"]], ["limit_hit"])
    u.process("thresh0_level_copy", [["thresh0_value"]], ["thresh0_level"])
    u.process("count_copy", [["count_q"]], ["count_int"])
    u.process("output", [["count_int"]], ["q"])

    adder_ports = {"a": "a_int", "b": "b_int", "clk": "clk", "add": "up_int", "c_in": "c_in_int",
                   "b_in": "b_in_int", "ce": "ce_int", "bypass": "bypass_int", "aclr": "aclr_int",
                   "aset": "aset_int", "ainit": "ainit_int", "sclr": "sclr_int", "sset": "sset_int",
                   "sinit": "sinit_load", "a_signed": "signed_int", "b_signed": "signed_int", "s": "count_s",
                   "q": "count_q"}
    u.instance("adder", adder_unit, adder_ports)

    u.elaborate("own", 0, "b(p,i)", [{"image": "self"}, {"param": "c_count_mode"}],
                result={"constant": "direction"}, result_type="direction_kind")
    u.elaborate("own", 1, "i(p,b)", [{"image": "self"}, {"constant": "direction"}],
                result={"instance": "adder", "parameter": "c_add_mode"}, result_type="integer")
    u.elaborate("own", 2, "b(p,i)", [{"image": "self"}, {"param": "c_ce_overrides"}],
                result={"constant": "ce_overrides_sync"}, result_type="boolean")
    args = [{"image": "self"}] + [{"constant": n[1:]} if n.startswith("=") else {"param": n} for n in CHECK_ARGUMENTS]
    u.elaborate("own", 5, check_signature(), args)
    return u


def counter_shell_unit(unit, width, body_unit, comment):
    u = Unit(unit, "counter_shell", "counter_shell.vhd", comment, subprograms=1)
    for name, mode, w, open_value in body_ports(width):
        u.port(name, mode, vector(w) if w else "std_logic", open_value)
    u.instance("body", body_unit, {name: name for name, _, _, _ in body_ports(width)})
    return u
