"""The board: the pins with their buffers, the clocks, the reset, the input synchronisers, the
remote-laboratory interface and the time base."""
from netlist import Sheet, Type, vector
from taps import SOURCE, bus16_tap
from units import *

# Lab signals that the board puts on output pins: (input port of the board, its type, pin port).
PIN_OUTPUTS = [
    ("cpu_gpio", "std_logic_vector(0 to 3)", "cpu_led_pin"),
    ("cpu_ready", "std_logic", "ready_pin"),
    ("status", vector(4), "status_pin"),
    ("flags", vector(4), "flag_pin"),
    ("gate_bits", vector(4), "gate_pin"),
    ("memory", vector(4), "memory_pin"),
    ("check", "std_logic", "check_pin"),
    ("tally_full", "std_logic", "tally_pin"),
    ("hex_code", vector(7), "hex_pin"),
    ("mult_product", vector(16), "product_pin"),
    ("bcd_result", vector(12), "bcd_pin"),
    ("event_count", vector(16), "count_pin"),
]

# Outputs of the remote-laboratory interface that go to pins: (net, width, pin port).
REMOTE_PIN_OUTPUTS = [
    ("seg", 8, "seg_pin"),
    ("anode", 4, "an_pin"),
    ("out_a", 8, "led_a_pin"),
    ("out_b", 5, "led_b_pin"),
    ("meter_out", 8, "probe_pin"),
    ("pass1_out", 1, "lock_pin"),
    ("pass2_out", 1, "micro_pin"),
]


def remote_lab():
    s = Sheet(SHEET_D, "remote_lab", SOURCE, """
remote_lab: the lab's time base (the 16-bit counter on the 5 MHz clock, cleared by the reset)
and the remote-laboratory interface: the processor's register bus, the switches of sw_byte on
in_a (readable at x"02"), the lab status on in_b, the panel on pass8 (buttons and pulse-width
outputs, readable at x"03"; the duty levels of its eight signals on the display and at x"06" ..
x"09"), lock and the processor's flag on pass1 and pass2. The interface's display and duty meters run on the sampling clock.""")
    s.inputs("clk5", "rst", "clk_s", "io_stb_a", "io_stb_b", "io_rnw", "pass1", "pass2")
    s.port("io_wdata", "in", vector(8))
    s.port("in_a", "in", vector(8))
    s.port("in_b", "in", vector(5))
    s.port("panel", "in", vector(8))
    s.port("timebase", "out", vector(16))
    s.port("io_rdata", "out", vector(8))
    s.outputs("io_busy", "pass1_out", "pass2_out")
    for net, width, _ in REMOTE_PIN_OUTPUTS:
        if width > 1:
            s.port(net, "out", vector(width))
    s.inst("time_base", COUNTER_16BIT, clk="clk5", sclr="rst", q="timebase")
    s.inst("interface", REMOTE_IO, clk="clk_s", stb_a="io_stb_a", stb_b="io_stb_b", rnw="io_rnw",
           data_in="io_wdata", in_a="in_a", in_b="in_b", pass8="panel", pass1="pass1", pass2="pass2",
           out_a="out_a", out_b="out_b", pass8_out="meter_out", pass1_out="pass1_out", pass2_out="pass2_out",
           seg="seg", anode="anode", busy="io_busy", dout="io_rdata")
    return s


def board():
    s = Sheet(SHEET_E, "board", SOURCE, """
board: every pin of the design and what sits right behind it. The lab clock goes to the clock
wrapper (5 MHz, locked); the internal oscillator, through a global buffer, is the sampling clock
of the remote-laboratory interface; the 5 MHz clock leaves on clk_out_pin through the
double-data-rate register (its two clocks in opposite phase). Every other input pin has an input
buffer, every output pin a 3-state output buffer that always drives. The switches, buttons and
the mode switch are registered on the 5 MHz clock. The reset: the reset pin, or the start-up
block before its start-up output rises, makes run_raw '0'; two flip-flops synchronise it to the
5 MHz clock, so rst is '1' until two 5 MHz edges after the release (the 5 MHz clock runs only
once the clock manager has locked); the processor's reset is rst or not locked.""")
    s.inputs("clk_pin", "reset_pin", "enable_pin")
    s.port("sw_a_pin", "in", vector(4))
    s.port("sw_b_pin", "in", vector(4))
    s.port("sw_byte_pin", "in", vector(8))
    for k in range(1, 8):
        s.inputs(f"btn{k}_pin")
    s.inputs("io_stb_a", "io_stb_b", "io_rnw", "micro_flag")
    s.port("io_wdata", "in", vector(8))
    s.port("panel", "in", vector(8))
    s.port("lab_status", "in", vector(5))
    for net, type_text, _ in PIN_OUTPUTS:
        s.port(net, "in", type_text)
    for name in ("clk5", "locked", "rst"):
        s.port(name, "inout")
    s.outputs("proc_reset", "auto", "io_busy")
    s.port("sw_ab", "out", vector(8))
    s.port("sw_byte", "inout", vector(8))
    s.port("btn_a", "out", "std_logic_vector(4 downto 1)")
    s.port("btn_b", "out", "std_logic_vector(7 downto 5)")
    s.port("timebase", "out", vector(16))
    s.port("io_rdata", "out", vector(8))
    s.outputs("clk_out_pin", "pressed_pin")
    for net, type_text, pin in PIN_OUTPUTS:
        s.port(pin, "out", type_text if type_text == "std_logic" else vector(len_of(type_text)))
    for net, width, pin in REMOTE_PIN_OUTPUTS:
        s.port(pin, "out", "std_logic" if width == 1 else vector(width))
    s.signal("sw_in", vector(8))
    s.signal("byte_in", vector(8))
    s.signal("btn_in", "std_logic_vector(7 downto 1)")

    s.inst("timebase_tap", BUS16_TAP_A, din="timebase_count", dout="timebase")
    s.inst("sampling_clock_buffer", BUFFER_A, i0="osc_clk", o="clk_s")
    s.inst("reset_ibuf", INPUT_BUFFER, i="reset_pin", o="reset_in")
    s.inst("enable_ibuf", INPUT_BUFFER, i="enable_pin", o="enable_in")
    for k in range(4):
        s.inst(f"sw_a_ibuf{k}", INPUT_BUFFER, i=f"sw_a_pin({k})", o=f"sw_in({4 + k})")
    for k in range(4):
        s.inst(f"sw_b_ibuf{k}", INPUT_BUFFER, i=f"sw_b_pin({k})", o=f"sw_in({k})")
    for k in range(8):
        s.inst(f"sw_byte_ibuf{k}", INPUT_BUFFER, i=f"sw_byte_pin({k})", o=f"byte_in({k})")
    for k in range(1, 8):
        s.inst(f"btn{k}_ibuf", INPUT_BUFFER, i=f"btn{k}_pin", o=f"btn_in({k})")
    s.inst("switch_sync", REG8, c="clk5", d="sw_in", q="sw_ab")
    s.inst("byte_sync", REG8, c="clk5", d="byte_in", q="sw_byte")
    s.inst("clk_out_obuf", OUTPUT_BUFFER, i="clk_forward", t=ZERO, o="clk_out_pin")
    s.inst("pressed_obuf", OUTPUT_BUFFER, i="lab_status(4)", t=ZERO, o="pressed_pin")
    for net, type_text, pin in PIN_OUTPUTS:
        output_buffers(s, net, pin, len_of(type_text))
    for net, width, pin in REMOTE_PIN_OUTPUTS:
        output_buffers(s, net, pin, width)
    s.inst("oscillator", OSCILLATOR, clk_out="osc_clk", startup_out="startup")
    s.inst("clock_forward", DDR_OUTPUT, q="clk_forward", c0="clk5", c1="clk5_n", ce=ONE, d0=ONE, d1=ZERO, r=ZERO,
           s=ZERO)
    s.inst("clk5_inverter", AND2_INV1, o="clk5_n", i0="clk5", i1=ONE)
    s.inst("run_gate", AND2_INV1, o="run_raw", i0="reset_in", i1="startup")
    s.inst("run_sync1", DFF_BUFFERED_A, c="clk5", d="run_raw", q="run_meta")
    s.inst("button_sync", REG4, c="clk5", d0="btn_in(1)", d1="btn_in(2)", d2="btn_in(3)", d3="btn_in(4)",
           q0="btn_a(1)", q1="btn_a(2)", q2="btn_a(3)", q3="btn_a(4)")
    s.inst("mode_sync", REG4, c="clk5", d0="btn_in(5)", d1="btn_in(6)", d2="btn_in(7)", d3="enable_in",
           q0="btn_b(5)", q1="btn_b(6)", q2="btn_b(7)", q3="auto")
    s.inst("run_sync2", DFF_BUFFERED_B, c="clk5", d="run_meta", q="run")
    s.inst("reset_gate", AND2_INV1, o="rst", i0="run", i1=ONE)
    s.inst("unlocked_gate", AND2_INV1, o="unlocked", i0="locked", i1=ONE)
    s.inst("proc_reset_gate", OR2, o="proc_reset", i0="rst", i1="unlocked")
    s.inst("clock", CLOCK_5MHZ, clkin_in="clk_pin", rst_in="reset_in", clkfx_out="clk5", locked_out="locked")
    s.inst("remote", SHEET_D, clk5="clk5", rst="rst", clk_s="clk_s", io_stb_a="io_stb_a", io_stb_b="io_stb_b",
           io_rnw="io_rnw", io_wdata="io_wdata", in_a="sw_byte", in_b="lab_status", panel="panel",
           pass1="locked", pass2="micro_flag", timebase="timebase_count", io_rdata="io_rdata", io_busy="io_busy",
           out_a="out_a", out_b="out_b", meter_out="meter_out", pass1_out="pass1_out", pass2_out="pass2_out",
           seg="seg", anode="anode")
    return s


def len_of(type_text):
    return Type(type_text).count


def output_buffers(s, net, pin, width):
    """One always-driving 3-state output buffer per element of net, to the same element of pin."""
    if width == 1:
        s.inst(f"{pin[:-4]}_obuf", OUTPUT_BUFFER, i=net, t=ZERO, o=pin)
        return
    for k in range(width):
        s.inst(f"{pin[:-4]}_obuf{k}", OUTPUT_BUFFER, i=f"{net}({k})", t=ZERO, o=f"{pin}({k})")


SHEETS = [remote_lab, board]
