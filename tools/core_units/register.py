"""param_register: the register model's data file for one specialisation (width, the controls
wired to a port, the generic values)."""
from didat import Unit, vector

# check_register_params: its texts, in the order of the checks, with their lengths.
CHECK_TEXTS = [
    ("param_register: c_enable_rlocs: placement is ignored.", 53),
    ("param_register: c_sync_priority must be 1 (clear over set).", 59),
    ("param_register: c_width must be within 1 to 258.", 48),
    ("param_register: c_has_ainit excludes c_has_aclr/c_has_aset", 58),
    ("param_register: c_has_sinit excludes c_has_sclr/c_has_sset", 58),
    ("param_register: c_has_ainit is not 1, or c_ainit_val is not c_width bits long.", 78),
    ("param_register: c_has_sinit is not 1, or c_sinit_val is not c_width bits long.", 78),
]

CONTROLS = ("ce", "aclr", "aset", "ainit", "sclr", "sset", "sinit")


def zeros(width):
    return "0" * width


class RegisterGenerics:
    """The generics of one register instance, as check_register_params reads them."""

    def __init__(self, width, has=(), ainit=None, sinit=None, enable_rlocs=0, sync_priority=1,
                 has_ce=False, sync_enable=False):
        self.width = width
        self.has = set(has)
        self.ainit = ainit if ainit is not None else zeros(width)
        self.sinit = sinit if sinit is not None else zeros(width)
        self.enable_rlocs, self.sync_priority = enable_rlocs, sync_priority
        self.has_ce, self.sync_enable = has_ce, sync_enable


def register_unit(unit, width, wired, generics, output_delay, comment, power_up_zero=False):
    """wired: the controls whose internal signal follows its port; the others are driven once with
    their inactive value ('1' for the clock enable, '0' for the rest)."""
    g = generics
    u = Unit(unit, "param_register", "param_register.vhd", comment, subprograms=1)
    power_up = zeros(width) if power_up_zero else g.ainit

    u.port("d", "in", vector(width))
    u.port("clk", "in", "std_logic")
    for c in CONTROLS:
        u.port(c, "in", "std_logic", "1" if c == "ce" else "0")
    u.port("q", "out", vector(width), power_up)

    u.signal("q_int", vector(width), power_up)
    for c in CONTROLS:
        u.signal(f"{c}_int", "std_logic", "1" if c == "ce" else "0")
    u.signal("ainit_value", vector(width), g.ainit)
    u.signal("sinit_value", vector(width), g.sinit)

    u.parameter("c_width", "integer", g.width)
    u.parameter("c_ainit_val", f"string(1 to {len(g.ainit)})", g.ainit)
    u.parameter("c_sinit_val", f"string(1 to {len(g.sinit)})", g.sinit)
    for c in CONTROLS[1:]:
        u.parameter(f"c_has_{c}", "integer", int(c in g.has))
    u.parameter("c_enable_rlocs", "integer", g.enable_rlocs)
    u.parameter("c_sync_priority", "integer", g.sync_priority)
    u.parameter("c_has_ce", "boolean", g.has_ce)
    u.parameter("c_sync_enable", "boolean", g.sync_enable)

    u.constant("output_delay", "time", output_delay)
    u.constant("all_zeros", vector(width), zeros(width))
    u.constant("all_ones", vector(width), "1" * width)
    u.constant("all_x", vector(width), "X" * width)
    for k, (text, length) in enumerate(CHECK_TEXTS, 1):
        u.text(f"check_{k}", text, length)

    u.variable("first_run", "boolean", True)
    u.variable("sync_conflict", "boolean", False)
    u.variable("v", vector(width), power_up)

    for c in CONTROLS:
        u.process(f"{c}_control", [[c]] if c in wired else [], [f"{c}_int"])
    u.process("update", [["clk", "aclr_int", "aset_int", "ainit_int"]], ["q_int"])
    u.process("output", [["q_int"]], ["q"])

    u.elaborate("own", 0, "i(p,i,a,a,i,i,i,i,i,i,i,i,b,b)",
                [{"image": "self"}, {"param": "c_width"}, {"param": "c_ainit_val"}, {"param": "c_sinit_val"}] +
                [{"param": f"c_has_{c}"} for c in CONTROLS[1:]] +
                [{"param": "c_enable_rlocs"}, {"param": "c_sync_priority"}, {"param": "c_has_ce"},
                 {"param": "c_sync_enable"}])
    return u
