"""The sheets with code: each copies internal nets (driven by the instances the caller adds) to
its output ports, one zero-delay copy process per net or bus, at the lines of nelto_top.vhf
that the compiled code marks."""
from netlist import Sheet

SOURCE = "nelto_top.vhf"


def sheet_out4(unit, first_line, comment):
    """Four single-bit nets out0_net .. out3_net to the ports out0 .. out3."""
    s = Sheet(unit, "sheet_out4", SOURCE, comment)
    s.outputs("out0", "out1", "out2", "out3")
    for k in range(4):
        s.signal(f"out{k}_net")
    for k in range(4):
        s.process(f"copy_out{k}", first_line + k, [[f"out{k}_net"]], [(f"out{k}", True)])
    return s


def bus16_tap(unit, line, comment):
    """The 16-bit input din to the output dout."""
    s = Sheet(unit, "bus16_tap", SOURCE, comment)
    s.port("din", "in", "std_logic_vector(15 downto 0)")
    s.port("dout", "out", "std_logic_vector(15 downto 0)")
    s.process("tap", line, [["din"]], [("dout(15 downto 0)", True)])
    return s


def bus4_tap(unit, line, comment):
    """The 4-bit net dout_net to the output dout."""
    s = Sheet(unit, "bus4_tap", SOURCE, comment)
    s.port("dout", "out", "std_logic_vector(3 downto 0)")
    s.signal("dout_net", "std_logic_vector(3 downto 0)")
    s.process("tap", line, [["dout_net"]], [("dout(3 downto 0)", True)])
    return s


def bus8_tap3(unit, first_line, comment):
    """Three 8-bit nets dout0_net .. dout2_net to the outputs dout0 .. dout2."""
    s = Sheet(unit, "bus8_tap3", SOURCE, comment)
    for k in range(3):
        s.port(f"dout{k}", "out", "std_logic_vector(7 downto 0)")
    for k in range(3):
        s.signal(f"dout{k}_net", "std_logic_vector(7 downto 0)")
    for k in range(3):
        s.process(f"tap{k}", first_line + k, [[f"dout{k}_net"]], [(f"dout{k}(7 downto 0)", True)])
    return s


def sheet_taps_1_4(unit, first_line, comment):
    """The net bit_net to bit_out and the 4-bit net dout_net to dout."""
    s = Sheet(unit, "sheet_taps_1_4", SOURCE, comment)
    s.port("bit_out", "out")
    s.port("dout", "out", "std_logic_vector(3 downto 0)")
    s.signal("bit_net")
    s.signal("dout_net", "std_logic_vector(3 downto 0)")
    s.process("copy_bit", first_line, [["bit_net"]], [("bit_out", True)])
    s.process("tap", first_line + 1, [["dout_net"]], [("dout(3 downto 0)", True)])
    return s


def sheet_taps_1_16_16(unit, first_line, comment):
    """The net bit_net to bit_out and the 16-bit nets dout0_net, dout1_net to dout0, dout1."""
    s = Sheet(unit, "sheet_taps_1_16_16", SOURCE, comment)
    s.port("bit_out", "out")
    s.port("dout0", "out", "std_logic_vector(15 downto 0)")
    s.port("dout1", "out", "std_logic_vector(15 downto 0)")
    s.signal("bit_net")
    s.signal("dout0_net", "std_logic_vector(15 downto 0)")
    s.signal("dout1_net", "std_logic_vector(15 downto 0)")
    s.process("copy_bit", first_line, [["bit_net"]], [("bit_out", True)])
    s.process("tap0", first_line + 1, [["dout0_net"]], [("dout0(15 downto 0)", True)])
    s.process("tap1", first_line + 2, [["dout1_net"]], [("dout1(15 downto 0)", True)])
    return s
