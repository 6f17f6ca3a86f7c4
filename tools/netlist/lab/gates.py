"""The gates exercise."""
from netlist import Sheet, vector
from taps import SOURCE, bus4_tap
from units import *


def gate_bank():
    s = bus4_tap(BUS4_TAP_B, 1027, """
bus4_tap (gate bank): four gates on the inputs a and b: dout(0) a xor b, dout(1) a nand b,
dout(2) a xnor b, dout(3) a and b.""")
    s.inputs("a", "b")
    s.inst("xor_gate", XOR2, o="dout_net(0)", i0="a", i1="b")
    s.inst("nand_gate", NAND2, o="dout_net(1)", i0="a", i1="b")
    s.inst("xnor_gate", XNOR2, o="dout_net(2)", i0="a", i1="b")
    s.inst("and_gate", AND2, o="dout_net(3)", i0="a", i1="b")
    return s


def gates():
    s = Sheet(SHEET_K, "gates", SOURCE, """
gates: the gates exercise on buttons 6 and 7.""")
    s.inputs("a", "b")
    s.port("bits", "out", vector(4))
    s.inst("gate_bank", BUS4_TAP_B, a="a", b="b", dout="bits")
    return s


SHEETS = [gate_bank, gates]
