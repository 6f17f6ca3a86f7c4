#include "bench/grid/vhdl.h"

#include <cinttypes>
#include <cstdio>
#include <set>

namespace nelto::bench {

namespace {

// The cells, as the benchmark cells behave (docs/benchmarks.md, "The netlist format").
constexpr const char* kCells = R"vhdl(-- Generated from a cell-list netlist by grid_vhdl. Do not edit.
library ieee;
use ieee.std_logic_1164.all;

package grid_cells is
  -- The entry of `table` (entry k is table(k)) that `inputs` select (inputs(k) is input k).
  -- 'L' and 'H' count as '0' and '1'; with other inputs unknown, the value shared by every
  -- entry they could select, or 'X' where those entries differ.
  function lookup(table : std_logic_vector; inputs : std_logic_vector) return std_logic;
end package;

package body grid_cells is
  function lookup(table : std_logic_vector; inputs : std_logic_vector) return std_logic is
    constant n : natural := inputs'length;
    variable bits : std_logic_vector(n - 1 downto 0);
    variable index : natural := 0;
    variable unknown : boolean := false;
    variable value : std_logic := '-';
    variable rest : natural;
    variable fits : boolean;
  begin
    for k in n - 1 downto 0 loop
      bits(k) := to_x01(inputs(inputs'low + k));
      index := index * 2;
      if bits(k) = '1' then
        index := index + 1;
      elsif bits(k) = 'X' then
        unknown := true;
      end if;
    end loop;
    if not unknown then
      return table(table'low + index);
    end if;
    for entry in 0 to 2 ** n - 1 loop
      rest := entry;
      fits := true;
      for k in 0 to n - 1 loop
        if bits(k) = '1' and rest mod 2 = 0 then
          fits := false;
        elsif bits(k) = '0' and rest mod 2 = 1 then
          fits := false;
        end if;
        rest := rest / 2;
      end loop;
      if fits then
        if value = '-' then
          value := table(table'low + entry);
        elsif value /= table(table'low + entry) then
          return 'X';
        end if;
      end if;
    end loop;
    return value;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.grid_cells.all;

entity grid_lut6 is
  generic (init : std_logic_vector(63 downto 0));
  port (o : out std_logic := '0'; i0, i1, i2, i3, i4, i5 : in std_logic);
end entity;

architecture cell of grid_lut6 is
begin
  process (i0, i1, i2, i3, i4, i5)
    variable inputs : std_logic_vector(5 downto 0);
  begin
    inputs := (5 => i5, 4 => i4, 3 => i3, 2 => i2, 1 => i1, 0 => i0);
    o <= lookup(init, inputs);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.grid_cells.all;

entity grid_lut4 is
  generic (init : std_logic_vector(15 downto 0));
  port (o : out std_logic := '0'; i0, i1, i2, i3 : in std_logic);
end entity;

architecture cell of grid_lut4 is
begin
  process (i0, i1, i2, i3)
    variable inputs : std_logic_vector(3 downto 0);
  begin
    inputs := (3 => i3, 2 => i2, 1 => i1, 0 => i0);
    o <= lookup(init, inputs);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- The state takes d 100 ps after a rising edge of clk (inertial); q copies the state.
entity grid_dff is
  generic (init : std_ulogic);
  port (q : out std_logic := '0'; clk : in std_logic; d : in std_logic);
end entity;

architecture cell of grid_dff is
  signal state : std_ulogic := '0';
begin
  output : process (state)
  begin
    q <= state;
  end process;

  clocked : process
  begin
    state <= init;
    loop
      wait on clk;
      if rising_edge(clk) then
        state <= d after 100 ps;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- '0' at time 0, rising at 4 ns, period 10 ns.
entity grid_clock is
  port (clk : out std_logic := '0');
end entity;

architecture cell of grid_clock is
begin
  process
    variable level : std_logic := '0';
  begin
    wait for 4 ns;
    loop
      if level = '1' then
        level := '0';
      else
        level := '1';
      end if;
      clk <= level;
      wait for 5 ns;
    end loop;
  end process;
end architecture;
)vhdl";

// VHDL-93 reserved words, and the names the file itself declares or uses.
const std::set<std::string>& taken_names() {
    static const std::set<std::string> names = {
        "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "attribute", "begin",
        "block", "body", "buffer", "bus", "case", "component", "configuration", "constant", "disconnect",
        "downto", "else", "elsif", "end", "entity", "exit", "file", "for", "function", "generate", "generic",
        "group", "guarded", "if", "impure", "in", "inertial", "inout", "is", "label", "library", "linkage",
        "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not", "null", "of", "on", "open", "or",
        "others", "out", "package", "port", "postponed", "procedure", "process", "pure", "range", "record",
        "register", "reject", "rem", "report", "return", "rol", "ror", "select", "severity", "shared", "signal",
        "sla", "sll", "sra", "srl", "subtype", "then", "to", "transport", "type", "unaffected", "units", "until",
        "use", "variable", "wait", "when", "while", "with", "xnor", "xor",
        // The file's own names.
        "ieee", "std", "work", "std_logic_1164", "std_logic", "std_ulogic", "grid_cells", "grid_lut6",
        "grid_lut4", "grid_dff", "grid_clock", "grid_top", "netlist"};
    return names;
}

void check_name(const Netlist& netlist, int line, const char* what, const std::string& name) {
    if (taken_names().count(name))
        throw NetlistError(netlist.path + ":" + std::to_string(line) + ": " + what + " '" + name +
                           "' cannot be written to VHDL (a reserved word or a name the file uses)");
}

std::string init_literal(const Cell& cell) {
    char text[32];
    switch (cell.kind) {
        case CellKind::lut6: std::snprintf(text, sizeof text, "x\"%016" PRIX64 "\"", cell.init); break;
        case CellKind::lut4: std::snprintf(text, sizeof text, "x\"%04" PRIX64 "\"", cell.init); break;
        case CellKind::dff: std::snprintf(text, sizeof text, "'%d'", int(cell.init)); break;
    }
    return text;
}

}  // namespace

std::string netlist_vhdl(const Netlist& netlist) {
    for (const Cell& cell : netlist.cells) {
        check_name(netlist, cell.line, "cell name", cell.name);
        check_name(netlist, cell.line, "net name", cell.output);
    }

    std::string out = kCells;
    out += "\nlibrary ieee;\nuse ieee.std_logic_1164.all;\n\n";
    out += "-- The netlist " + netlist.path + "\n";
    out += "entity grid_top is\nend entity;\n\narchitecture netlist of grid_top is\n";
    out += "  signal " + std::string(kClockNet) + " : std_logic;\n";
    for (const Cell& cell : netlist.cells) out += "  signal " + cell.output + " : std_logic;\n";
    out += "begin\n";
    out += "  " + std::string(kClockInstance) + " : entity work.grid_clock port map (clk => " + kClockNet + ");\n";
    for (const Cell& cell : netlist.cells) {
        out += "  " + cell.name + " : entity work.";
        switch (cell.kind) {
            case CellKind::lut6: out += "grid_lut6"; break;
            case CellKind::lut4: out += "grid_lut4"; break;
            case CellKind::dff: out += "grid_dff"; break;
        }
        out += " generic map (init => " + init_literal(cell) + ") port map (";
        if (cell.kind == CellKind::dff) {
            out += "q => " + cell.output + ", clk => " + cell.inputs[0] + ", d => " + cell.inputs[1];
        } else {
            out += "o => " + cell.output;
            for (size_t k = 0; k < cell.inputs.size(); ++k) out += ", i" + std::to_string(k) + " => " + cell.inputs[k];
        }
        out += ");\n";
    }
    out += "end architecture;\n";
    return out;
}

}  // namespace nelto::bench
