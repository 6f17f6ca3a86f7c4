"""param_multiplier: the multiplier model's data file (the design's 8 by 8 multiplier, and the
test unit whose clear follows a port)."""
from didat import Unit, vector

CONFIG = "tamrelcorelib_p_1705937335"
PRODUCT = 128  # the configuration package's internal_product_width

MULT_CONFIG = ("record(a_width: integer, a_type: integer, b_width: integer, b_type: integer, "
               "int_param_4: integer, int_param_5: integer, mult_kind: integer, resource_option: integer, "
               "pipelined_flag_a: integer, pipelined_flag_b: integer, plain_flag: integer, latency: integer, "
               "kcm_memory_option: integer, coefficient: string(1 to 64), parallel_kind_flag: integer, "
               "embedded_fit_flag: integer, int_param_16: integer)")

# build_mult_config's arguments after the package image, in its order (generics of the core).
CONFIG_ARGUMENTS = [
    "c_family", "c_a_width", "c_a_type", "c_b_width", "c_b_type", "c_out_width", "c_out_low", "c_mult_type",
    "c_resource_option", "c_pipe_a", "c_pipe_b", "c_plain", "c_latency", "c_mem_type", "c_b_value",
    "c_parallel", "c_embedded_fit", "c_output_hold",
]
STRINGS = ("c_family", "c_b_value")


class MultiplierGenerics:
    """The generics of one multiplier: widths, operand types (the core utility package's codes),
    kind and options (the configuration package's codes)."""

    def __init__(self, family, a_width, a_type, b_width, b_type, out_width, kind, resource_option, latency,
                 b_value):
        self.values = {
            "c_family": family, "c_a_width": a_width, "c_a_type": a_type, "c_b_width": b_width, "c_b_type": b_type,
            "c_out_width": out_width, "c_out_low": 0, "c_mult_type": kind, "c_resource_option": resource_option,
            "c_pipe_a": 0, "c_pipe_b": 0, "c_plain": 0, "c_latency": latency, "c_mem_type": 0, "c_b_value": b_value,
            "c_parallel": 0, "c_embedded_fit": 0, "c_output_hold": 0,
        }


def config_signature():
    return "p(p," + ",".join("a" if n in STRINGS else "i" for n in CONFIG_ARGUMENTS) + ")"


def multiplier_unit(unit, generics, binding, comment, ce_initial="0"):
    """binding: the targets of the processes enable_copy, control_once and control_copy (the
    register's enable ce_int and clear sclr_int, the link ctrl_link they pass through, or the
    spare rdy_int)."""
    u = Unit(unit, "param_multiplier", "param_multiplier.vhd", comment, subprograms=3)
    u.type("mult_config", MULT_CONFIG)
    g = generics.values
    a_width, b_width, out_width = g["c_a_width"], g["c_b_width"], g["c_out_width"]

    u.port("clk", "in", "std_logic")
    u.port("a", "in", vector(a_width))
    u.port("b", "in", vector(b_width))
    u.port("ce", "in", "std_logic", "1")
    u.port("sclr", "in", "std_logic", "0")
    u.port("nd", "in", "std_logic", "1")
    u.port("p", "out", vector(out_width), "0" * out_width)
    u.port("rdy", "out", "std_logic", "0")

    zeros = "0" * PRODUCT
    u.signal("a_ext", vector(a_width + 1), "0" * (a_width + 1))
    u.signal("b_ext", vector(b_width + 1), "0" * (b_width + 1))
    u.signal("ce_int", "std_logic", ce_initial)
    u.signal("ctrl_link", "std_logic", "0")
    u.signal("product_full", vector(PRODUCT), zeros)
    u.signal("product_stage", vector(PRODUCT), zeros)
    u.signal("product_reg", vector(PRODUCT), zeros)
    u.signal("a_stage", vector(a_width + 1), "0" * (a_width + 1))
    u.signal("b_stage", vector(b_width + 1), "0" * (b_width + 1))
    u.signal("rdy_int", "std_logic", "0")
    u.signal("sclr_int", "std_logic", "0")
    u.signal("product_out", vector(PRODUCT), zeros)

    for name in CONFIG_ARGUMENTS:
        v = g[name]
        u.parameter(name, f"string(1 to {len(v)})" if name in STRINGS else "integer", v)

    u.constant("a_extension", "std_logic_vector(0 to 0)", "0", note="zero extension: operand a is unsigned")
    u.constant("slice_width", "integer", out_width, note="the output slice: bits slice_width + slice_low - 1 "
                                                         "downto slice_low of the product")
    u.constant("slice_low", "integer", 0)
    u.constant("output_left", "integer", out_width - 1)
    u.constant("config", "mult_config", [0] * 13 + ["Z" * 64] + [0] * 3,
               note="computed while the design is elaborated")
    u.constant("stage_count", "integer", 0)
    u.constant("round_constant", vector(48), "0" * 48)
    u.constant("b_value_is_power_of_two", "boolean", False)

    ce_target, once_target, copy_target = binding
    u.process("a_extend", [["a"]], ["a_ext"])
    u.process("b_extend", [["b"]], ["b_ext"])
    u.process("enable_copy", [["ce"]], [ce_target])
    u.process("control_once", [], [once_target])
    u.process("multiply", [["a_ext", "b_ext"]], ["product_full"])
    u.process("product_copy", [["product_full"]], ["product_stage"])
    u.process("control_copy", [["ctrl_link"]], [copy_target])
    u.process("product_register", [["clk"]], ["product_reg"])
    u.process("slice_select", [["product_reg"]], ["product_out"])
    u.process("output", [["product_out"]], [], ["p"])

    u.elaborate(CONFIG, 0, config_signature(), [{"image": CONFIG}] + [{"param": n} for n in CONFIG_ARGUMENTS],
                result={"constant": "config"}, result_type="mult_config")
    u.elaborate("own", 0, "i(p,i)", [{"image": "self"}, {"param": "c_latency"}],
                result={"constant": "stage_count"}, result_type="integer")
    u.elaborate("own", 1, "a(p,o,i,i)", [{"image": "self"}, {"param": "c_a_width"}, {"constant": "slice_low"}],
                result={"constant": "round_constant"}, result_type=vector(48))
    u.elaborate("own", 2, "b(p,a,i)", [{"image": "self"}, {"param": "c_b_value"}, {"param": "c_b_type"}],
                result={"constant": "b_value_is_power_of_two"}, result_type="boolean")
    return u
