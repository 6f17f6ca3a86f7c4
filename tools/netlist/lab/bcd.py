"""The binary-to-BCD converter: sw_byte in three decimal digits by shifting and adding 3."""
from netlist import Sheet, vector
from taps import SOURCE, bus4_tap, bus8_tap3, sheet_taps_1_4
from units import *


def bcd_adjust():
    s = Sheet(SHEET_H, "bcd_adjust", SOURCE, """
bcd_adjust: the add-3 cells of the units and tens digits (a digit of 5 or more gains 3 before
each shift) and the result-valid flag (set at done, cleared at load).""")
    s.inputs("clk5", "rst", "load", "done")
    s.port("digits", "in", vector(8))
    s.port("adjusted", "out", vector(8))
    s.outputs("valid")
    s.inst("valid_flag", CTRL_ENTZ_SAL, clk="clk5", reset="rst", set="done", clr="load", y="valid")
    s.inst("units_add3", BCD_BIN_1_DECIMAL, bcd="digits(3 downto 0)", bin="adjusted(3 downto 0)")
    s.inst("tens_add3", BCD_BIN_1_DECIMAL, bcd="digits(7 downto 4)", bin="adjusted(7 downto 4)")
    return s


def hundreds():
    s = bus4_tap(BUS4_TAP_A, 2402, """
bus4_tap (hundreds): the hundreds digit, shifting in the tens digit's carry.""")
    s.inputs("clk", "shift", "clear", "carry")
    s.inst("hundreds_register", REG4_CE_SRESET, c="clk", ce="shift", r="clear", d0="carry", d1="dout_net(0)",
           d2="dout_net(1)", d3="dout_net(2)", q0="dout_net(0)", q1="dout_net(1)", q2="dout_net(2)",
           q3="dout_net(3)")
    return s


def shifter():
    s = bus8_tap3(BUS8_TAP3, 2129, """
bus8_tap3 (shifter): dout0 the binary register (load: the switches; shift: one place to the
left), dout1 the tens and units digits (cleared at load; shift: the adjusted digits one place to
the left, the binary's leftmost bit coming in), dout2 the digits latched at the end.""")
    s.inputs("clk", "rst", "load", "shift", "latch", "clear")
    s.port("byte", "in", vector(8))
    s.port("adjusted", "in", vector(8))
    s.signal("next_binary", vector(8))
    s.inst("step_gate", OR2, o="step", i0="load", i1="shift")
    for k in range(8):
        s.inst(f"binary_mux{k}", MUX2, i0=f"dout0_net({k - 1})" if k else ZERO, i1=f"byte({k})", s="load",
               o=f"next_binary({k})")
    for half, base in (("low", 0), ("high", 4)):
        s.inst(f"binary_{half}", REG4_CE_SRESET, c="clk", ce="step", r="rst",
               **{f"d{k}": f"next_binary({base + k})" for k in range(4)},
               **{f"q{k}": f"dout0_net({base + k})" for k in range(4)})
    s.inst("units_register", REG4_CE_SRESET, c="clk", ce="shift", r="clear", d0="dout0_net(7)", d1="adjusted(0)",
           d2="adjusted(1)", d3="adjusted(2)", **{f"q{k}": f"dout1_net({k})" for k in range(4)})
    s.inst("tens_register", REG4_CE_SRESET, c="clk", ce="shift", r="clear", d0="adjusted(3)", d1="adjusted(4)",
           d2="adjusted(5)", d3="adjusted(6)", **{f"q{k}": f"dout1_net({4 + k})" for k in range(4)})
    for half, base in (("low", 0), ("high", 4)):
        s.inst(f"latch_{half}", REG4_CE_SRESET, c="clk", ce="latch", r="rst",
               **{f"d{k}": f"dout1_net({base + k})" for k in range(4)},
               **{f"q{k}": f"dout2_net({base + k})" for k in range(4)})
    return s


def result_high():
    s = sheet_taps_1_4(SHEET_TAPS_1_4, 1394, """
sheet_taps_1_4 (result_high): dout the hundreds digit latched at the end; bit_out a check of
the result: the units digit's lowest bit equals the binary's lowest bit.""")
    s.inputs("clk", "rst", "latch", "units0", "byte0")
    s.port("hundreds", "in", vector(4))
    s.inst("parity_check", XNOR2, o="bit_net", i0="units0", i1="byte0")
    s.inst("hundreds_latch", REG4_CE_SRESET, c="clk", ce="latch", r="rst",
           **{f"d{k}": f"hundreds({k})" for k in range(4)}, **{f"q{k}": f"dout_net({k})" for k in range(4)})
    return s


def bcd_registers():
    s = Sheet(SHEET_I, "bcd_registers", SOURCE, """
bcd_registers: the binary and digit shift registers and the latched result (hundreds, tens,
units: result(11 downto 0)).""")
    s.inputs("clk5", "rst", "load", "shift", "latch")
    s.port("byte", "in", vector(8))
    s.port("adjusted", "in", vector(8))
    s.port("digits", "out", vector(8))
    s.port("result", "inout", vector(12))
    s.outputs("check")
    s.inst("clear_gate", OR2, o="clear", i0="load", i1="rst")
    s.inst("hundreds", BUS4_TAP_A, clk="clk5", shift="shift", clear="clear", carry="adjusted(7)",
           dout="hundreds_digit")
    s.inst("shifter", BUS8_TAP3, clk="clk5", rst="rst", load="load", shift="shift", latch="latch", clear="clear",
           byte="byte", adjusted="adjusted", dout0="open", dout1="digits", dout2="result(7 downto 0)")
    s.inst("result_high", SHEET_TAPS_1_4, clk="clk5", rst="rst", latch="latch", units0="result(0)",
           byte0="byte(0)", hundreds="hundreds_digit", bit_out="check", dout="result(11 downto 8)")
    return s


def bcd_converter():
    s = Sheet(SHEET_J, "bcd_converter", SOURCE, """
bcd_converter: sw_byte in BCD. Start comes from the processor, or in self-run mode (auto) from
the schedule's start window or button 5. The sequencer: q2 load, q1 eight shifts, q4 latch, q3
done (one cycle).""")
    s.inputs("clk5", "rst", "auto", "start_auto", "cpu_start", "btn_start")
    s.port("byte", "in", vector(8))
    s.port("result", "inout", vector(12))
    s.outputs("valid")
    s.port("busy", "inout")
    s.port("done", "inout")
    s.outputs("check")
    s.inst("adjust", SHEET_H, clk5="clk5", rst="rst", load="load", done="done", digits="digits",
           adjusted="adjusted", valid="valid")
    s.inst("registers", SHEET_I, clk5="clk5", rst="rst", load="load", shift="busy", latch="latch", byte="byte",
           adjusted="adjusted", digits="digits", result="result", check="check")
    s.inst("sequencer", CONTROL_BIN_BCD, clk="clk5", reset="rst", start="start", q1="busy", q2="load",
           q3="done", q4="latch")
    s.inst("start_or", OR2, o="start_local", i0="start_auto", i1="btn_start")
    s.inst("start_select", MUX2, i0="cpu_start", i1="start_local", s="auto", o="start")
    return s


SHEETS = [bcd_adjust, hundreds, shifter, result_high, bcd_registers, bcd_converter]
