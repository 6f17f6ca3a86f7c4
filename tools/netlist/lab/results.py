"""The event counter and the hexadecimal display."""
from netlist import Sheet, vector
from taps import SOURCE, bus4_tap, sheet_taps_1_16_16
from units import *


def event_counter():
    s = sheet_taps_1_16_16(SHEET_TAPS_1_16_16, 3135, """
sheet_taps_1_16_16 (event counter): dout0 counts the events (the BCD converter's done pulses): at
each event the count register takes the adder/subtractor's registered count + step (count -
step while down is '1'); dout1 is the step, the constant source's one. bit_out is the
processor's flag: ctrl_datos_micro, set and cleared by the processor.""")
    s.inputs("clk", "rst", "event", "down", "set", "clr")
    s.inst("adder", ADD_SUB_16, a="dout0_net", b="dout1_net", clk="clk", add="up", s="next_count")
    s.inst("step", CONST16_SOURCE, dout="dout1_net")
    s.inst("processor_flag", CTRL_DATOS_MICRO, clk="clk", reset="rst", set="set", clr="clr", y="bit_net")
    s.inst("count_register", REG16_CE_SRESET, c="clk", ce="event", r="rst", d="next_count", q="dout0_net")
    s.inst("direction", NAND2, o="up", i0="down", i1="down")
    return s


def display():
    s = bus4_tap(BUS4_TAP_C, 3409, """
bus4_tap (display): the hexadecimal digit. sel picks its source: "00" the BCD result's units,
"01" its tens, "10" its hundreds, "11" the multiplier's digit; dout is the picked code, seg its
seven-segment pattern (g f e d c b a, active low).""")
    s.port("sel", "in", "std_logic_vector(1 downto 0)")
    s.port("bcd", "in", vector(12))
    s.port("mult", "in", vector(4))
    s.port("seg", "out", "std_logic_vector(6 downto 0)")
    s.inst("decoder", BCD_7SEG_NEG, hex="dout_net", seg="seg")
    for k in range(4):
        s.inst(f"source_mux{k}", MUX4_ENABLE, e=ONE, i0=f"bcd({k})", i1=f"bcd({4 + k})", i2=f"bcd({8 + k})",
               i3=f"mult({k})", s0="sel(0)", s1="sel(1)", o=f"dout_net({k})")
    return s


SHEETS = [event_counter, display]
