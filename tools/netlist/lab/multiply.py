"""The multiplier exercise: multiply, then complement."""
from netlist import Sheet, vector
from taps import SOURCE, bus16_tap
from units import *


def complement_tap():
    return bus16_tap(BUS16_TAP_B, 2581, """
bus16_tap (complement): the complemented product, from the result register to the sheet's
output.""")


def multiply():
    s = Sheet(SHEET_G, "multiply", SOURCE, """
multiply: the multiply-and-complement sequence. Go comes from the processor, or in self-run mode
(auto) from the schedule's go window or button 1. The sequencer's outputs: o1 the multiplier's
clock enable (p := a x b, a = sw_byte unsigned, b = sw_a & sw_b two's complement), o5 the
adder/subtractor's clock enable with o4 as its add input: 0 - p first (o4 = '0'), then 0 + p;
o6 loads the result register with the first, the complement -p; o3 busy, o7 done (through a global buffer: the tally's clock). The digit: nibble sel of the product
(show_neg = '0') or of the complement, '0' while busy.""")
    s.inputs("clk5", "rst", "auto", "go_auto", "cpu_go", "btn_go", "show_neg")
    s.port("sel", "in", "std_logic_vector(1 downto 0)")
    s.port("a", "in", vector(8))
    s.port("b", "in", vector(8))
    s.port("product", "inout", vector(16))
    s.port("complement", "out", vector(16))
    s.port("digit", "out", vector(4))
    s.port("busy", "inout")
    s.outputs("done_clk")
    s.signal("product_nibble", vector(4))
    s.signal("complement_nibble", vector(4))
    s.inst("go_select", MUX2, i0="cpu_go", i1="go_local", s="auto", o="go")
    s.inst("go_or", OR2, o="go_local", i0="go_auto", i1="btn_go")
    s.inst("sequencer", CTRL_MULTIP_CPMPL, clk="clk5", reset="rst", go="go", o1="mult_ce", o2="open", o3="busy",
           o4="add", o5="add_sub_ce", o6="result_ce", o7="done")
    s.inst("multiplier", MULTIPLIER_8X8, clk="clk5", a="a", b="b", ce="mult_ce", p="product")
    s.inst("result", REG16_CE_SRESET, c="clk5", ce="result_ce", r="rst", d="sum", q="negated")
    s.inst("complementer", ADD_SUB_16_CE, a='x"0000"', b="product", clk="clk5", add="add", ce="add_sub_ce",
           s="sum")
    s.inst("complement_tap", BUS16_TAP_B, din="negated", dout="complement")
    s.inst("done_buffer", BUFFER_B, i0="done", o="done_clk")
    for k in range(4):
        s.inst(f"product_mux{k}", MUX4_ENABLE, e=ONE, i0=f"product({k})", i1=f"product({4 + k})",
               i2=f"product({8 + k})", i3=f"product({12 + k})", s0="sel(0)", s1="sel(1)", o=f"product_nibble({k})")
    for k in range(4):
        s.inst(f"complement_mux{k}", MUX4_ENABLE, e=ONE, i0=f"negated({k})", i1=f"negated({4 + k})",
               i2=f"negated({8 + k})", i3=f"negated({12 + k})", s0="sel(0)", s1="sel(1)",
               o=f"complement_nibble({k})")
    for k in range(4):
        s.inst(f"digit_mux{k}", MUX2_ENABLE, e="shown", i0=f"product_nibble({k})", i1=f"complement_nibble({k})",
               s="show_neg", o=f"digit({k})")
    s.inst("shown_gate", AND2_INV1, o="shown", i0="busy", i1=ONE)
    return s


SHEETS = [complement_tap, multiply]
