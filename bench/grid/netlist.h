// The benchmark's cell-list netlist: plain text, one cell a line, so that another simulator
// can run the same design.
//
//   # comment (also after a cell)
//   lut6 NAME INIT OUT IN0 IN1 IN2 IN3 IN4 IN5     INIT: 16 hex digits
//   lut4 NAME INIT OUT IN0 IN1 IN2 IN3             INIT: 4 hex digits
//   dff  NAME INIT OUT CLK D                       INIT: 0 or 1
//
// Lines end with LF, CR LF or a lone CR. Names are VHDL basic identifiers, case-insensitive.
// Net `clk` is the harness clock.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nelto::bench {

inline constexpr const char* kClockNet = "clk";
// The instance label of the harness clock in the top unit; no cell may take it.
inline constexpr const char* kClockInstance = "harness_clock";

enum class CellKind { lut6, lut4, dff };

struct Cell {
    CellKind kind;
    std::string name;
    uint64_t init = 0;    // lookup tables: entry k is bit k; flip-flops: 0 or 1
    std::string output;   // net names are lower-cased
    std::vector<std::string> inputs;  // lut: IN0 first; dff: CLK, D
    int line = 0;
};

struct Netlist {
    std::string path;  // names the netlist in messages
    std::vector<Cell> cells;
};

// A fault of a netlist: "file:line: message" (line 0 when the file cannot be read).
class NetlistError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses netlist text; `path` names it in messages. Throws NetlistError.
Netlist parse_netlist(std::string_view text, const std::string& path);

// The largest netlist file read: about four million cells.
inline constexpr uint64_t kMaxNetlistBytes = uint64_t{256} << 20;

// Reads and parses a netlist file: a regular file of at most kMaxNetlistBytes (a FIFO or a device
// is refused, not waited on or read without end) with at least one cell. Throws NetlistError.
Netlist load_netlist(const std::string& file);

}  // namespace nelto::bench
