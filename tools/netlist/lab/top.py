"""The top sheet and the testbench that instantiates it."""
from netlist import Sheet, vector
from taps import SOURCE
from units import *

BUTTONS = [f"btn_{k}" for k in range(1, 8)]

# Top-level output pins: (port of the board, port of the top sheet).
PINS = [
    ("clk_out_pin", "clk_out"), ("seg_pin", "seg"), ("an_pin", "an"), ("hex_pin", "hex_seg"),
    ("led_a_pin", "led_a"), ("led_b_pin", "led_b"), ("probe_pin", "probe"), ("lock_pin", "lock_led"),
    ("micro_pin", "micro_led"), ("cpu_led_pin", "cpu_led"), ("ready_pin", "ready_led"),
    ("status_pin", "status_led"), ("flag_pin", "flag_led"), ("gate_pin", "gate_led"),
    ("memory_pin", "memory_led"), ("pressed_pin", "pressed_led"), ("check_pin", "check_led"),
    ("tally_pin", "tally_led"), ("product_pin", "product"), ("bcd_pin", "bcd"), ("count_pin", "count"),
]


def top(board_ports):
    s = Sheet(TOP, "nelto_top", SOURCE, """
nelto_top: the top sheet of the lab design. Inputs: the lab clock, the switch banks sw_a, sw_b
and sw_byte, buttons 1 to 7, the mode switch enable ('1': self-run mode, the lab's sequences
start from the schedule and the buttons; '0': from the processor) and the reset. The assembled
nets: panel, the interface's pass8, which the duty meters measure and the processor reads (7..4
buttons 4..1, synchronised; 3..0 the comparator's pulse-width outputs); lab_status, the
interface's in_b (2..0 the multiplication tally, 3 the BCD result valid, 4 a button was
pressed). Buttons 5 to 7 are btn_b.""")
    s.inputs("clk")
    s.port("sw_a", "in", vector(4))
    s.port("sw_b", "in", vector(4))
    s.inputs(*BUTTONS[:4])
    s.port("sw_byte", "in", vector(8))
    s.inputs(*BUTTONS[4:], "enable", "reset")
    for board_pin, pin in PINS:
        s.port(pin, "out", board_ports[board_pin][1].text)
    s.signal("panel", vector(8))
    s.signal("lab_status", vector(5))

    s.inst("cpu", CPU, clk="clk5", reset="proc_reset", io_rdata="io_rdata", io_busy="io_busy", io_wdata="io_wdata",
           gpio="cpu_gpio", micro_set="cpu_set", micro_clr="cpu_clr", io_stb_a="io_stb_a", io_stb_b="io_stb_b",
           io_rnw="io_rnw", mult_go="cpu_go", bcd_start="cpu_start", ready="cpu_ready")
    s.inst("schedule", SHEET_A, clk5="clk5", rst="rst", any_btn="any_btn", mult_done="mult_done",
           btn="panel(7 downto 4)", tb="timebase(6 downto 2)", go_auto="go_auto", start_auto="start_auto",
           sample="sample", tally_full="tally_full", pressed="lab_status(4)", memory="memory",
           tally="lab_status(2 downto 0)")
    s.inst("status", SHEET_C, clk5="clk5", rst="rst", mult_busy="mult_busy", bcd_busy="bcd_busy", locked="locked",
           btn_a="panel(7 downto 4)", btn_b="btn_b", any_btn="any_btn", status="status")
    pins = {board_pin: pin for board_pin, pin in PINS}
    s.inst("board", SHEET_E, clk_pin="clk", reset_pin="reset", enable_pin="enable", sw_a_pin="sw_a",
           sw_b_pin="sw_b", sw_byte_pin="sw_byte", **{f"btn{k}_pin": f"btn_{k}" for k in range(1, 8)},
           io_stb_a="io_stb_a", io_stb_b="io_stb_b", io_rnw="io_rnw", micro_flag="micro_flag", io_wdata="io_wdata",
           panel="panel", lab_status="lab_status", cpu_gpio="cpu_gpio", cpu_ready="cpu_ready", status="status",
           flags="flags", gate_bits="gate_bits", memory="memory", check="check", tally_full="tally_full",
           hex_code="hex_code", mult_product="mult_product", bcd_result="bcd_result", event_count="event_count",
           clk5="clk5", locked="locked", rst="rst", proc_reset="proc_reset", auto="auto", io_busy="io_busy",
           sw_ab="sw_ab", sw_byte="byte_sync", btn_a="panel(7 downto 4)", btn_b="btn_b", timebase="timebase", io_rdata="io_rdata", **pins)
    s.inst("compare", SHEET_F, clk5="clk5", rst="rst", sample="sample", sw_ab="sw_ab",
           tb="timebase(3 downto 0)", flags="flags", pwm="panel(3 downto 0)")
    s.inst("multiply", SHEET_G, clk5="clk5", rst="rst", auto="auto", go_auto="go_auto", cpu_go="cpu_go",
           btn_go="panel(4)", show_neg="panel(7)", sel="panel(6 downto 5)", a="byte_sync", b="sw_ab",
           product="mult_product", digit="mult_digit", busy="mult_busy", done_clk="mult_done")
    s.inst("bcd", SHEET_J, clk5="clk5", rst="rst", auto="auto", start_auto="start_auto", cpu_start="cpu_start",
           btn_start="btn_b(5)", byte="byte_sync", result="bcd_result", valid="lab_status(3)", busy="bcd_busy",
           done="bcd_done", check="check")
    s.inst("gates", SHEET_K, a="btn_b(6)", b="btn_b(7)", bits="gate_bits")
    s.inst("event_counter", SHEET_TAPS_1_16_16, clk="clk5", rst="rst", event="bcd_done", down="btn_b(7)",
           set="cpu_set(0)", clr="cpu_clr(0)", bit_out="micro_flag", dout0="event_count")
    s.inst("display", BUS4_TAP_C, sel="timebase(13 downto 12)", bcd="bcd_result", mult="mult_digit",
           seg="hex_code")
    return s


def testbench():
    s = Sheet(TESTBENCH, "sim_top", "sim_top.vhd", """
Testbench of the lab design: a 100 MHz clock and the twelve stimulus values, bound to the top
sheet's inputs (its outputs are left open).""")
    s.signal("clk", initial="0")
    s.signal("sw_a", vector(4))
    s.signal("sw_b", vector(4))
    for b in BUTTONS[:4]:
        s.signal(b)
    s.signal("sw_byte", vector(8))
    for b in BUTTONS[4:]:
        s.signal(b)
    s.signal("enable")
    s.signal("reset")
    s.constant("sw_a_init", vector(4), "0101")
    s.constant("sw_b_init", vector(4), "0011")
    s.constant("sw_byte_init", vector(8), 'x"A5"')
    s.constant("k", "time", "10 ns")
    s.process("tb_clock", 107, [], [("clk", False)])
    s.process("tb_stimulus", 119, [],
              [(n, False) for n in ["sw_a", "sw_b", *BUTTONS[:4], "sw_byte", *BUTTONS[4:], "enable", "reset"]])
    s.inst("dut", TOP, clk="clk", sw_a="sw_a", sw_b="sw_b", **{b: b for b in BUTTONS}, sw_byte="sw_byte",
           enable="enable", reset="reset")
    return s
