"""The demonstration schedule, the button memory and the status indicators."""
from netlist import Sheet
from taps import SOURCE, sheet_out4
from units import *


def button_memory():
    s = sheet_out4(SHEET_OUT4_A, 3815, """
sheet_out4 (button memory): while any button is pressed the register takes buttons 1 to 4
(out0 .. out3) and the flip-flop notes that a button was pressed; the reset clears both at once.""")
    s.inputs("clk", "clr", "load")
    s.port("d", "in", "std_logic_vector(3 downto 0)")
    s.outputs("pressed")
    s.inst("latch", REG4_CE_ACLR, c="clk", ce="load", clr="clr", d0="d(0)", d1="d(1)", d2="d(2)", d3="d(3)",
           q0="out0_net", q1="out1_net", q2="out2_net", q3="out3_net")
    s.inst("seen", DFF_CE_ASYNC_CLEAR, c="clk", ce="load", clr="clr", d=ONE, q="pressed")
    return s


def ticks():
    s = sheet_out4(SHEET_OUT4_B, 3955, """
sheet_out4 (ticks): windows of the time base that start the lab's sequences in self-run mode,
and the tally of completed multiplications. Per 128 cycles of the time base: out0, the
multiplier's go window, 4 cycles (bits 6..2 = "11000"); out1, the BCD start window, 16 cycles
(bits 6..4 = "111"); out2, the comparator's sample window, 4 cycles (bits 6..2 = "00011").
The 3-bit counter counts the rising edges of tick_clk (the multiplier's done pulse); out3 is
'1' at a tally of 7.""")
    s.inputs("tick_clk")
    s.port("tb", "in", "std_logic_vector(6 downto 2)")
    s.port("tally", "inout", "std_logic_vector(2 downto 0)")
    s.inst("tally_counter", COUNTER_3BIT, clk="tick_clk", q="tally")
    s.inst("go_window", AND5_INV3, o="out0_net", i0="tb(4)", i1="tb(3)", i2="tb(2)", i3="tb(6)", i4="tb(5)")
    s.inst("start_window", AND3, o="out1_net", i0="tb(6)", i1="tb(5)", i2="tb(4)")
    s.inst("sample_window", AND5_INV3, o="out2_net", i0="tb(6)", i1="tb(5)", i2="tb(4)", i3="tb(3)", i4="tb(2)")
    s.inst("tally_full", AND3, o="out3_net", i0="tally(0)", i1="tally(1)", i2="tally(2)")
    return s


def schedule():
    s = Sheet(SHEET_A, "schedule", SOURCE, """
schedule: the button memory and the demonstration schedule (ticks of the time base, the tally
of completed multiplications).""")
    s.inputs("clk5", "rst", "any_btn", "mult_done")
    s.port("btn", "in", "std_logic_vector(4 downto 1)")
    s.port("tb", "in", "std_logic_vector(6 downto 2)")
    s.outputs("go_auto", "start_auto", "sample", "tally_full", "pressed")
    s.port("memory", "out", "std_logic_vector(3 downto 0)")
    s.port("tally", "inout", "std_logic_vector(2 downto 0)")
    s.inst("button_memory", SHEET_OUT4_A, clk="clk5", clr="rst", load="any_btn", d="btn",
           out0="memory(0)", out1="memory(1)", out2="memory(2)", out3="memory(3)", pressed="pressed")
    s.inst("ticks", SHEET_OUT4_B, tick_clk="mult_done", tb="tb", tally="tally",
           out0="go_auto", out1="start_auto", out2="sample", out3="tally_full")
    return s


def activity():
    s = Sheet(SHEET_B, "activity", SOURCE, """
activity: any button pressed (btn 1 to 7), any sequence busy, and idle (locked, nothing busy).""")
    s.port("btn_a", "in", "std_logic_vector(4 downto 1)")
    s.port("btn_b", "in", "std_logic_vector(7 downto 5)")
    s.inputs("busy_a", "busy_b", "locked")
    s.outputs("any_btn")
    s.port("busy", "inout")
    s.outputs("idle")
    s.inst("any_button", OR8, i0="btn_a(1)", i1="btn_a(2)", i2="btn_a(3)", i3="btn_a(4)", i4="btn_b(5)",
           i5="btn_b(6)", i6="btn_b(7)", i7=ZERO, o="any_btn")
    s.inst("any_busy", OR2, o="busy", i0="busy_a", i1="busy_b")
    s.inst("idle_gate", AND2_INV1, o="idle", i0="busy", i1="locked")
    return s


def status():
    s = Sheet(SHEET_C, "status", SOURCE, """
status: the activity indicators and the status register (cleared at once by the reset): status
bits 0 locked, 1 any button, 2 a sequence busy, 3 idle.""")
    s.inputs("clk5", "rst", "mult_busy", "bcd_busy", "locked")
    s.port("btn_a", "in", "std_logic_vector(4 downto 1)")
    s.port("btn_b", "in", "std_logic_vector(7 downto 5)")
    s.port("any_btn", "inout")
    s.port("status", "out", "std_logic_vector(3 downto 0)")
    s.inst("activity", SHEET_B, btn_a="btn_a", btn_b="btn_b", busy_a="mult_busy", busy_b="bcd_busy", locked="locked",
           any_btn="any_btn", busy="busy", idle="idle")
    s.inst("status_register", REG4_CE_ACLR, c="clk5", ce=ONE, clr="rst", d0="locked", d1="any_btn", d2="busy",
           d3="idle", q0="status(0)", q1="status(1)", q2="status(2)", q3="status(3)")
    return s


SHEETS = [button_memory, ticks, schedule, activity, status]
