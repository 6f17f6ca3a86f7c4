// The top module of a yosys netlist (its JSON output, `write_json`): ports, cells with their
// connections and parameters, and the names of its nets.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nelto::processor_flow {

// One bit of a connection: a net (its yosys number) or a constant '0', '1', 'x' or 'z'.
struct Bit {
    int64_t net = -1;
    char constant = 0;
    bool is_net() const { return net >= 0; }
    bool operator==(const Bit&) const = default;
    auto operator<=>(const Bit&) const = default;
};

struct NetlistPort {
    std::string name;
    bool input = false;   // otherwise an output (the flow has no inout ports)
    std::vector<Bit> bits;  // yosys order: least significant bit first
    int offset = 0;
    bool upto = false;
    // The declared index of bits[i]: offset + i, or for an ascending ([0:3]) range
    // offset + width - 1 - i.
    int index_of(size_t i) const { return upto ? offset + int(bits.size()) - 1 - int(i) : offset + int(i); }
};

struct NetlistCell {
    std::string name;
    bool hidden_name = false;  // a name yosys made up ($...)
    std::string type;
    std::vector<std::pair<std::string, std::string>> parameters;   // values as yosys writes them
    std::vector<std::pair<std::string, std::vector<Bit>>> connections;
    const std::vector<Bit>* connection(const std::string& port) const;
    const std::string* parameter(const std::string& name) const;
};

struct NetName {
    std::string name;
    bool hidden = false;
    std::vector<Bit> bits;
    int offset = 0;
    bool upto = false;
};

struct Netlist {
    std::string path;     // the file, for messages
    std::string module;
    std::vector<NetlistPort> ports;
    std::vector<NetlistCell> cells;
    std::vector<NetName> netnames;
    int64_t max_net = 1;  // the highest net number in use
};

// Reads module `top` of a yosys JSON netlist. Throws FlowError naming the file (and the line)
// when the text is not such a netlist.
Netlist read_yosys_netlist(const std::string& text, const std::string& path, const std::string& top);

}  // namespace nelto::processor_flow
