"""The comparator exercise and the pulse-width generators that the duty meters measure."""
from netlist import Sheet, vector
from taps import SOURCE
from units import *


def compare():
    s = Sheet(SHEET_F, "compare", SOURCE, """
compare: sw_a (a, sw_ab(7 downto 4)) against sw_b (b, sw_ab(3 downto 0)). The flags, registered
in the sample window: 0 a > b, 1 a = b, 2 a < b, 3 a >= b. Pulse-width outputs on the time
base's low nibble t: pwm(0) = t < a (duty a/16), pwm(1) = t < b (duty b/16), pwm(2) both,
pwm(3) = a's pulse without b's while a > b (duty (a - b)/16).""")
    s.inputs("clk5", "rst", "sample")
    s.port("sw_ab", "in", vector(8))
    s.port("tb", "in", vector(4))
    s.port("flags", "out", vector(4))
    s.port("pwm", "inout", vector(4))
    s.inst("magnitude", CMP4_MAGNITUDE, a0="sw_ab(4)", a1="sw_ab(5)", a2="sw_ab(6)", a3="sw_ab(7)", b0="sw_ab(0)",
           b1="sw_ab(1)", b2="sw_ab(2)", b3="sw_ab(3)", gt="a_gt_b", lt="a_lt_b")
    s.inst("flag_register", REG4_CE_SRESET, c="clk5", ce="sample", r="rst", d0="a_gt_b", d1="a_eq_b",
           d2="a_lt_b", d3="a_ge_b", q0="flags(0)", q1="flags(1)", q2="flags(2)", q3="flags(3)")
    s.inst("equality", CMP4_EQUAL, a0="sw_ab(4)", a1="sw_ab(5)", a2="sw_ab(6)", a3="sw_ab(7)", b0="sw_ab(0)",
           b1="sw_ab(1)", b2="sw_ab(2)", b3="sw_ab(3)", eq="a_eq_b")
    s.inst("pwm_both_gate", AND2, o="pwm(2)", i0="pwm(0)", i1="pwm(1)")
    s.inst("pwm_difference_gate", AND3_INV1, o="pwm(3)", i0="pwm(1)", i1="pwm(0)", i2="a_gt_b")
    s.inst("pwm_a_compare", CMP4_MAGNITUDE, a0="tb(0)", a1="tb(1)", a2="tb(2)", a3="tb(3)", b0="sw_ab(4)",
           b1="sw_ab(5)", b2="sw_ab(6)", b3="sw_ab(7)", lt="pwm(0)")
    s.inst("pwm_b_compare", CMP4_MAGNITUDE, a0="tb(0)", a1="tb(1)", a2="tb(2)", a3="tb(3)", b0="sw_ab(0)",
           b1="sw_ab(1)", b2="sw_ab(2)", b3="sw_ab(3)", lt="pwm(1)")
    s.inst("ge_gate", OR2, o="a_ge_b", i0="a_gt_b", i1="a_eq_b")
    return s


SHEETS = [compare]
