"""Tests of the netlist checks: each faulty sheet is refused with a message naming the sheet and
the place of the fault; a sound sheet takes its nets' types from the ports they are bound to."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from netlist import NetlistError, Sheet, UnitPorts, data_file_path  # noqa: E402

CHILD = "work_a_0000000001_0000000002"
CHILD_TEXT = """format = 1
unit = "work_a_0000000001_0000000002"
kind = "architecture"
source = "child.vhd"
[[ports]]
name = "c"
mode = "in"
type = "std_logic"
[[ports]]
name = "d"
mode = "in"
type = "std_logic_vector(3 downto 0)"
[[ports]]
name = "q"
mode = "out"
type = "std_logic_vector(3 downto 0)"
"""


def sheet():
    """A sound sheet: an input bus through the child to an output bus."""
    s = Sheet("work_a_0000000003_0000000004", "fixture", "fixture.vhd", "A test sheet.")
    s.inputs("clk")
    s.port("din", "in", "std_logic_vector(3 downto 0)")
    s.port("dout", "out", "std_logic_vector(3 downto 0)")
    return s


class SheetChecks(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        path = self.root / data_file_path(CHILD)
        path.parent.mkdir(parents=True)
        path.write_text(CHILD_TEXT)
        UnitPorts.cache.clear()

    def tearDown(self):
        self.dir.cleanup()
        UnitPorts.cache.clear()

    def test_a_sound_sheet_takes_its_nets_types_from_the_ports(self):
        s = sheet()
        s.inst("u1", CHILD, c="clk", d="din", q="middle")
        s.inst("u2", CHILD, c="clk", d="middle", q="dout")
        s.resolve(self.root)
        self.assertEqual(s.signals["middle"].text, "std_logic_vector(3 downto 0)")
        text = s.text()
        self.assertIn('ports = { c = "clk", d = "din", q = "middle" }', text)
        self.assertIn("do not edit", text)

    def test_faults_are_refused_with_their_place(self):
        cases = [
            ("unknown formal", dict(c="clk", d="din", q="dout", x="clk"), "instance u1: unit " + CHILD + " has no port 'x'"),
            ("unbound input", dict(d="din", q="dout"), "input u1.c is not bound"),
            ("width", dict(c="clk", d="din(3 downto 1)", q="dout"), "u1.d: port has 4 elements, 'din(3 downto 1)' has 3"),
            ("constant on an output", dict(c="clk", d="din", q='"0000"'), "u1.q: only an input takes a constant"),
            ("constant width", dict(c="clk", d='"010"', q="dout"), "does not have 4 elements"),
            ("slice direction", dict(c="clk", d="din(0 to 3)", q="dout"), "slice of 'din' against its direction"),
            ("undeclared vector", dict(c="clk", d="data(3 downto 0)", q="dout"), "'data' is not declared"),
            ("misspelled input", dict(c="clock", d="din", q="dout"), "clock element 0 is read by u1.c but nothing drives"),
            ("index range", dict(c="din(4)", d="din", q="dout"), "index 4 outside"),
            ("undriven output", dict(c="clk", d="din", q="open"), "dout element 0 is read by port dout but nothing drives it"),
            ("unused input", dict(c="din(0)", d="din", q="dout"), "input port clk is not used"),
        ]
        for name, ports, message in cases:
            with self.subTest(name):
                s = sheet()
                s.inst("u1", CHILD, **ports)
                with self.assertRaises(NetlistError) as caught:
                    s.resolve(self.root)
                self.assertIn("fixture: ", str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_an_output_to_a_net_nobody_reads_is_refused(self):
        s = sheet()
        s.inst("u1", CHILD, c="clk", d="din", q="dout")
        s.inst("u2", CHILD, c="clk", d="din", q="spare")
        with self.assertRaisesRegex(NetlistError, "net spare is driven but nothing reads it"):
            s.resolve(self.root)

    def test_two_sources_on_one_element_are_refused(self):
        s = sheet()
        s.inst("u1", CHILD, c="clk", d="din", q="dout")
        s.inst("u2", CHILD, c="clk", d="din", q="dout")
        with self.assertRaisesRegex(NetlistError, r"dout element 0 has several sources: \['u1.q', 'u2.q'\]"):
            s.resolve(self.root)

    def test_a_process_driver_counts_as_a_source(self):
        s = sheet()
        s.signal("net", "std_logic_vector(3 downto 0)")
        s.inst("u1", CHILD, c="clk", d="din", q="net")
        s.process("copy", 10, [["net"]], [("dout(3 downto 0)", True)])
        s.resolve(self.root)
        self.assertIn('waits = [["net"]]\ndrivers = [{ target = "dout(3 downto 0)", port = true }]', s.text())


if __name__ == "__main__":
    unittest.main()
