#include "tools/processor_flow/netlist_convert.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/block_ram_gen/unit_spec.h"
#include "tools/processor_flow/flow_error.h"

namespace nelto::processor_flow {

namespace {

constexpr const char* kConstOneUnit = "dolmin_a_2562466605_1496654361";   // const_one_driver
constexpr const char* kConstZeroUnit = "dolmin_a_1717296735_4086321779";  // const_zero_driver

// ---- the synthesis result ----------------------------------------------------------------

// The block RAM slice cell of the synthesis (processor/rtl/cells.v): its ports and widths.
struct SlicePort {
    const char* name;
    int width;
    bool output;
};
constexpr SlicePort kSlicePorts[] = {
    {"clka", 1, false}, {"ena", 1, false},  {"addra", 13, false}, {"douta", 2, true},  {"clkb", 1, false},
    {"enb", 1, false},  {"web", 1, false},  {"addrb", 13, false}, {"dinb", 2, false}, {"doutb", 2, true},
};

int port_width(const engine::ObjectDecl& p) { return int(p.type->scalar_count()); }

const engine::ObjectDecl* find_port(const engine::UnitData& unit, const std::string& name) {
    for (const auto& p : unit.ports)
        if (p.name == name) return &p;
    return nullptr;
}

// The name of a net for messages and signals: the shortest name of the fewest hierarchy
// levels that yosys kept for it, with the bit's index when the name is a vector.
class NetNames {
public:
    explicit NetNames(const Netlist& n) {
        for (const NetName& name : n.netnames) {
            for (size_t i = 0; i < name.bits.size(); ++i) {
                if (!name.bits[i].is_net()) continue;
                const int index = name.upto ? name.offset + int(name.bits.size()) - 1 - int(i) : name.offset + int(i);
                Candidate c{name.hidden, int(std::count(name.name.begin(), name.name.end(), '.')), name.name,
                            name.bits.size() > 1 ? index : -1};
                auto it = best_.find(name.bits[i].net);
                if (it == best_.end() || c < it->second) best_[name.bits[i].net] = c;
            }
        }
    }
    // "name", "name[3]" or "$<net>".
    std::string display(int64_t net) const {
        const auto it = best_.find(net);
        if (it == best_.end()) return "$" + std::to_string(net);
        return it->second.name + (it->second.index >= 0 ? "[" + std::to_string(it->second.index) + "]" : "");
    }
    // A public name, or empty.
    std::string public_name(int64_t net) const {
        const auto it = best_.find(net);
        if (it == best_.end() || it->second.hidden) return "";
        return it->second.name + (it->second.index >= 0 ? "_" + std::to_string(it->second.index) : "");
    }

private:
    struct Candidate {
        bool hidden;
        int depth;
        std::string name;
        int index;
        bool operator<(const Candidate& o) const {
            if (hidden != o.hidden) return !hidden;
            if (depth != o.depth) return depth < o.depth;
            if (name.size() != o.name.size()) return name.size() < o.name.size();
            if (name != o.name) return name < o.name;
            return index < o.index;
        }
    };
    std::map<int64_t, Candidate> best_;
};

// ---- instances as the converter builds them ----------------------------------------------

// One port of an instance: its bits by index (bits[i] is index i of the unit's port; a scalar
// has one bit, index 0). An output bit without a net is not connected.
struct Connection {
    std::string port;
    bool output = false;
    bool vector = false;
    int left = 0, right = 0;  // the port's range (vectors: left downto right)
    std::vector<Bit> bits;
};

struct Instance {
    std::string unit;
    std::string yosys_name;   // the cell's name when yosys kept it, else empty
    std::string prefix;       // the kind of cell, for made-up names: ff, lut, mux, ...
    std::vector<Connection> ports;
    std::string name;
};

std::string sanitize(const std::string& text) {
    std::string out;
    for (char c : text) {
        const char l = char(std::tolower(static_cast<unsigned char>(c)));
        if (std::isalnum(static_cast<unsigned char>(l))) out += l;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    if (out.empty() || !std::isalpha(static_cast<unsigned char>(out[0]))) out = "n_" + out;
    return out;
}

class Names {
public:
    void reserve(const std::string& name) { used_.insert(name); }
    std::string unique(const std::string& wanted) {
        std::string name = sanitize(wanted);
        if (used_.insert(name).second) return name;
        for (int k = 2;; ++k) {
            const std::string candidate = name + "_" + std::to_string(k);
            if (used_.insert(candidate).second) return candidate;
        }
    }

private:
    std::set<std::string> used_;
};

std::string element_ref(const std::string& name, int index) { return name + "(" + std::to_string(index) + ")"; }

class Converter {
public:
    Converter(const Netlist& netlist, const engine::UnitData& boundary, const UnitLookup& units)
        : netlist_(netlist), boundary_(boundary), units_(units), net_names_(netlist) {}

    Conversion run(const std::string& boundary_text) {
        for (const auto& p : boundary_.ports) signal_names_.reserve(p.name);
        for (const auto& s : boundary_.signals) signal_names_.reserve(s.name);
        for (const auto& p : boundary_.processes) instance_names_.reserve(p.name);
        instance_names_.reserve("tie_vcc");
        instance_names_.reserve("tie_gnd");
        signal_names_.reserve("vcc");
        signal_names_.reserve("gnd");

        mapping_ = map_lookup_tables(logic_functions(netlist_), netlist_.max_net + 1);
        build_instances();
        home_boundary_inputs();
        home_slice_outputs();
        home_boundary_outputs();
        home_slice_inputs();
        home_remaining_nets();
        name_instances();

        Conversion out;
        for (const Instance& i : instances_) ++out.instances[i.unit];
        out.tables = mapping_.tables;
        for (UnitTable& t : out.tables) t.instances = out.instances.count(t.unit) ? out.instances.at(t.unit) : 0;
        out.data_file = text(boundary_text, out.instances);
        return out;
    }

private:
    // ---- instances ----

    void build_instances() {
        for (const NetlistCell& cell : netlist_.cells) {
            if (cell.type == "$lut") continue;
            if (cell.type == "bram_slice") {
                instances_.push_back(slice_instance(cell));
                continue;
            }
            const engine::UnitData& unit = units_(cell.type);
            Instance inst{cell.type, cell.hidden_name ? "" : cell.name, prefix_of(cell.type), {}, {}};
            for (const auto& port : unit.ports) {
                const std::vector<Bit>* bits = cell.connection(port.name);
                Connection c{port.name, port.mode == engine::PortMode::out, false, 0, 0, {}};
                c.bits = bits ? *bits : std::vector<Bit>{Bit{}};
                inst.ports.push_back(std::move(c));
            }
            instances_.push_back(std::move(inst));
        }
        for (const MappedCell& cell : mapping_.cells) {
            const engine::UnitData& unit = units_(cell.unit);
            const bool copy = cell.unit == kCopyUnit && cell.inputs.size() == 2 && cell.inputs[1] == Bit{-1, '1'};
            Instance inst{cell.unit, "", copy ? "copy" : prefix_of(cell.unit), {}, {}};
            size_t in = 0, out = 0;
            for (const auto& port : unit.ports) {
                const bool output = port.mode == engine::PortMode::out;
                const std::vector<Bit>& list = output ? cell.outputs : cell.inputs;
                const size_t k = output ? out++ : in++;
                if (k >= list.size()) throw FlowError("unit " + cell.unit + " has more ports than its mapped cell");
                inst.ports.push_back({port.name, output, false, 0, 0, {list[k]}});
            }
            instances_.push_back(std::move(inst));
        }
        for (const Bit& constant : mapping_.constant_nets)
            instances_.push_back(tie_instance(constant.constant, constant));
    }

    static std::string prefix_of(const std::string& unit) {
        for (const char* mux : {kMuxUnit, kJoinMuxUnit, kOneSelectsSecondUnit, kZeroSelectsSecondUnit})
            if (unit == mux) return "mux";
        if (unit == kXorUnit) return "xor";
        if (unit == kInverterUnit || unit == kInverterGateUnit) return "inv";
        if (unit == kAndUnit) return "and";
        if (unit == kConstOneUnit || unit == kConstZeroUnit) return "tie";
        if (unit == "dolmin_a_0863692722_2147434028") return "ram";
        if (unit == "dolmin_a_3164517798_1990404599" || unit == "dolmin_a_1398595224_1990404599") return "srl";
        for (const std::string& u : synthesis_units())
            if (u == unit) return "ff";
        return "lut";
    }

    Instance tie_instance(char value, Bit output) {
        Instance inst{value == '1' ? kConstOneUnit : kConstZeroUnit, "", "tie", {}, {}};
        inst.ports.push_back({"o", true, false, 0, 0, {output}});
        return inst;
    }

    // A block RAM slice: slice k is the k-th block RAM unit. The sixteen units name their
    // ports differently but declare them in one order, which gives each port's role.
    Instance slice_instance(const NetlistCell& cell) {
        // yosys writes the parameter as a binary number.
        const std::string* slice_text = cell.parameter("SLICE");
        int slice = -1;
        if (slice_text && !slice_text->empty() && slice_text->find_first_not_of("01") == std::string::npos) {
            const std::string digits = slice_text->substr(std::min(slice_text->find('1'), slice_text->size()));
            if (digits.size() <= 8) slice = digits.empty() ? 0 : int(std::stoi(digits, nullptr, 2));
        }
        const auto design = block_ram_gen::design_units();
        if (slice < 0 || slice >= int(design.size()))
            throw FlowError(netlist_.path + ": cell '" + cell.name + "': block RAM slice parameter SLICE is not 0 to 15");
        const std::string& unit_name = design[size_t(slice)].unit;
        const engine::UnitData& unit = units_(unit_name);
        static constexpr struct {
            int width;
            bool output;
        } kRoles[] = {{32, true}, {32, true}, {4, true}, {4, true}, {14, false}, {14, false}, {1, false},
                      {1, false}, {32, false}, {32, false}, {4, false}, {4, false}, {1, false}, {1, false},
                      {1, false}, {1, false}, {1, false}, {1, false}, {4, false}, {4, false}};
        if (unit.ports.size() != std::size(kRoles))
            throw FlowError(unit.path + ": block RAM unit " + unit_name + " does not have the twenty ports of a block RAM");
        for (size_t k = 0; k < std::size(kRoles); ++k)
            if (port_width(unit.ports[k]) != kRoles[k].width ||
                (unit.ports[k].mode == engine::PortMode::out) != kRoles[k].output)
                throw FlowError(unit.path + ": port '" + unit.ports[k].name + "' of block RAM unit " + unit_name +
                                " is not where the block RAM's ports are");
        auto bits_of = [&](const char* port) {
            const std::vector<Bit>* b = cell.connection(port);
            return b ? *b : std::vector<Bit>{};
        };
        auto scalar = [&](const char* port) { return std::vector<Bit>{bits_of(port).at(0)}; };
        auto zeros = [](int width) { return std::vector<Bit>(size_t(width), Bit{-1, '0'}); };
        auto low_bits = [&](const char* port, int width, int shift) {
            std::vector<Bit> v = zeros(width);
            const auto b = bits_of(port);
            for (size_t i = 0; i < b.size(); ++i) v[i + size_t(shift)] = b[i];
            return v;
        };
        auto outputs = [&](const char* port, int width) {
            std::vector<Bit> v(size_t(width), Bit{});
            const auto b = bits_of(port);
            for (size_t i = 0; i < b.size(); ++i) v[i] = b[i];
            return v;
        };
        // A 2-bit port addresses words with address bits 13 downto 1; bit 0 selects nothing.
        const std::vector<Bit> roles[] = {
            outputs("douta", 32), outputs("doutb", 32), std::vector<Bit>(4, Bit{}), std::vector<Bit>(4, Bit{}),
            low_bits("addra", 14, 1), low_bits("addrb", 14, 1), scalar("clka"), scalar("clkb"),
            zeros(32), low_bits("dinb", 32, 0), zeros(4), zeros(4), scalar("ena"), scalar("enb"),
            zeros(1), zeros(1), zeros(1), zeros(1), zeros(4), low_bits("web", 4, 0)};
        Instance inst{unit_name, cell.hidden_name ? "" : cell.name, "bram", {}, {}};
        for (size_t k = 0; k < std::size(kRoles); ++k) {
            const auto& p = unit.ports[k];
            Connection c{p.name, kRoles[k].output, p.type->is_array(), 0, 0, roles[k]};
            if (c.vector) {
                c.left = p.type->range.left;
                c.right = p.type->range.right;
            }
            inst.ports.push_back(std::move(c));
        }
        return inst;
    }

    // ---- homes: the signal (or element) that carries each net ----

    void home_boundary_inputs() {
        for (const NetlistPort& port : netlist_.ports) {
            if (!port.input) continue;
            const engine::ObjectDecl* decl = find_port(boundary_, port.name);
            if (!decl || decl->mode != engine::PortMode::in)
                throw FlowError(netlist_.path + ": input port '" + port.name + "' is not an input port of the boundary file");
            check_width(port, *decl);
            for (size_t i = 0; i < port.bits.size(); ++i)
                home_[port.bits[i].net] = decl->type->is_array() ? element_ref(port.name, port.index_of(i)) : port.name;
        }
    }

    void check_width(const NetlistPort& port, const engine::ObjectDecl& decl) const {
        if (int(port.bits.size()) != port_width(decl) || (decl.type->is_array() != (port.bits.size() > 1)))
            throw FlowError(netlist_.path + ": port '" + port.name + "' has " + std::to_string(port.bits.size()) +
                            " bits, the boundary file's '" + decl.name + "' " + std::to_string(port_width(decl)));
        if (decl.type->is_array())
            for (size_t i = 0; i < port.bits.size(); ++i)
                if (!decl.type->range.contains(port.index_of(i)))
                    throw FlowError(netlist_.path + ": port '" + port.name + "' has index " +
                                    std::to_string(port.index_of(i)) + ", outside the boundary file's range");
    }

    // Each output of a block RAM is a vector signal of its own: the RAM drives every element.
    void home_slice_outputs() {
        for (size_t n = 0; n < instances_.size(); ++n) {
            for (size_t p = 0; p < instances_[n].ports.size(); ++p) {
                const Connection& c = instances_[n].ports[p];
                if (!c.output || !c.vector) continue;
                const bool used = std::any_of(c.bits.begin(), c.bits.end(), [](const Bit& b) { return b.is_net(); });
                if (!used) continue;
                const std::string name = signal_names_.unique(base_name(instances_[n]) + "_" + c.port);
                vectors_.push_back({name, c.left, c.right, std::string(size_t(c.left - c.right + 1), 'U')});
                vector_of_[{n, p}] = name;
                for (size_t i = 0; i < c.bits.size(); ++i)
                    if (c.bits[i].is_net()) home_[c.bits[i].net] = element_ref(name, int(i));
            }
        }
    }

    void home_boundary_outputs() {
        for (const NetlistPort& port : netlist_.ports) {
            if (port.input) continue;
            const engine::ObjectDecl* decl = find_port(boundary_, port.name);
            if (decl && decl->mode != engine::PortMode::out)
                throw FlowError(netlist_.path + ": output port '" + port.name + "' is an input of the boundary file");
            if (!decl)
                for (const auto& s : boundary_.signals)
                    if (s.name == port.name) decl = &s;
            if (!decl)
                throw FlowError(netlist_.path + ": output port '" + port.name +
                                "' is neither a port nor a signal of the boundary file");
            check_width(port, *decl);
            for (size_t i = 0; i < port.bits.size(); ++i) {
                const std::string ref = decl->type->is_array() ? element_ref(port.name, port.index_of(i)) : port.name;
                claim(port.bits[i], ref);
            }
        }
        // Every signal of the boundary (the copies read them) and every output port that no
        // copy drives must come from the netlist.
        auto in_netlist = [&](const std::string& name) {
            return std::any_of(netlist_.ports.begin(), netlist_.ports.end(),
                               [&](const NetlistPort& p) { return !p.input && p.name == name; });
        };
        for (const auto& s : boundary_.signals)
            if (!in_netlist(s.name))
                throw FlowError(netlist_.path + ": the boundary file's signal '" + s.name +
                                "' is not an output of the netlist, so nothing would drive it");
        for (const auto& p : boundary_.ports) {
            if (p.mode != engine::PortMode::out || in_netlist(p.name)) continue;
            const bool copied = std::any_of(boundary_.processes.begin(), boundary_.processes.end(), [&](const auto& proc) {
                return std::any_of(proc.drivers.begin(), proc.drivers.end(),
                                   [&](const auto& d) { return d.target.name == p.name; });
            });
            if (!copied)
                throw FlowError(netlist_.path + ": the boundary file's output port '" + p.name +
                                "' is neither an output of the netlist nor driven by a copy process");
        }
    }

    // `ref` must carry the value of `bit`: it becomes the net's home, or a copy of it when the
    // net already has a home, or a tie's output for a constant.
    void claim(const Bit& bit, const std::string& ref) {
        if (!bit.is_net()) {
            if (bit.constant != '0' && bit.constant != '1')
                throw FlowError(netlist_.path + ": '" + ref + "' is driven by the undefined constant '" +
                                std::string(1, bit.constant) + "'");
            const int64_t net = mapping_.next_net++;
            home_[net] = ref;
            instances_.push_back(tie_instance(bit.constant, Bit{net, 0}));
            return;
        }
        if (!home_.count(bit.net)) {
            home_[bit.net] = ref;
            return;
        }
        const int64_t copy = mapping_.next_net++;
        home_[copy] = ref;
        Instance inst{kCopyUnit, "", "copy", {}, {}};
        inst.ports.push_back({"o", true, false, 0, 0, {Bit{copy, 0}}});
        inst.ports.push_back({"i0", false, false, 0, 0, {bit}});
        inst.ports.push_back({"i1", false, false, 0, 0, {Bit{-1, '1'}}});
        instances_.push_back(std::move(inst));
    }

    // The vector inputs of the block RAMs: one signal per distinct list of bits, shared by the
    // slices that read the same list; constant elements are never driven and keep their initial
    // value; a list of constants only is a literal.
    void home_slice_inputs() {
        std::map<std::vector<Bit>, std::string> shared;
        const size_t count = instances_.size();
        for (size_t n = 0; n < count; ++n) {
            for (size_t p = 0; p < instances_[n].ports.size(); ++p) {
                const Connection& c = instances_[n].ports[p];
                if (c.output || !c.vector) continue;
                const bool constant = std::none_of(c.bits.begin(), c.bits.end(), [](const Bit& b) { return b.is_net(); });
                if (constant) continue;
                if (const auto it = shared.find(c.bits); it != shared.end()) {
                    vector_of_[{n, p}] = it->second;
                    continue;
                }
                const std::string name = signal_names_.unique(base_name(instances_[n]) + "_" + c.port);
                std::string initial(size_t(c.left - c.right + 1), 'U');
                for (size_t i = 0; i < c.bits.size(); ++i)
                    if (!c.bits[i].is_net()) initial[size_t(c.left) - i] = c.bits[i].constant == '1' ? '1' : '0';
                vectors_.push_back({name, c.left, c.right, initial});
                shared[c.bits] = name;
                vector_of_[{n, p}] = name;
                const std::vector<Bit> bits = c.bits;  // claim() may add instances
                for (size_t i = 0; i < bits.size(); ++i)
                    if (bits[i].is_net()) claim(bits[i], element_ref(name, int(i)));
            }
        }
    }

    // Every other net is a scalar signal named after its yosys name, or n<number>.
    void home_remaining_nets() {
        for (const Instance& inst : instances_)
            for (const Connection& c : inst.ports)
                for (const Bit& b : c.bits)
                    if (b.is_net() && !home_.count(b.net)) {
                        const std::string wanted = net_names_.public_name(b.net);
                        const std::string name = signal_names_.unique(wanted.empty() ? "n" + std::to_string(b.net) : wanted);
                        home_[b.net] = name;
                        scalars_.push_back(name);
                    }
    }

    std::string base_name(const Instance& inst) const {
        return inst.yosys_name.empty() ? inst.prefix : inst.yosys_name;
    }

    // Instances keep their yosys names; the others are named after the net they drive.
    void name_instances() {
        for (Instance& inst : instances_) {
            if (!inst.yosys_name.empty()) {
                inst.name = instance_names_.unique(inst.yosys_name);
                continue;
            }
            std::string driven;
            for (const Connection& c : inst.ports)
                if (c.output && !c.bits.empty() && c.bits[0].is_net()) {
                    driven = home_.at(c.bits[0].net);
                    break;
                }
            inst.name = instance_names_.unique(inst.prefix + "_" + (driven.empty() ? "unused" : driven));
        }
    }

    // ---- text ----

    std::string actual(size_t instance, size_t port) {
        const Connection& c = instances_[instance].ports[port];
        if (c.vector) {
            if (const auto it = vector_of_.find({instance, port}); it != vector_of_.end()) return it->second;
            if (c.output) return "open";
            std::string literal;
            for (size_t i = c.bits.size(); i-- > 0;) literal += c.bits[i].constant == '1' ? '1' : '0';
            return "'\"" + literal + "\"'";
        }
        const Bit& b = c.bits.at(0);
        if (b.is_net()) return "\"" + home_.at(b.net) + "\"";
        if (c.output) return "\"open\"";
        if (b.constant == '1') return "\"" + tie_net('1') + "\"";
        if (b.constant == '0') return "\"" + tie_net('0') + "\"";
        throw FlowError(netlist_.path + ": an input reads the undefined constant '" + std::string(1, b.constant) + "'");
    }

    std::string tie_net(char value) {
        std::string& name = value == '1' ? vcc_ : gnd_;
        if (name.empty()) name = value == '1' ? "vcc" : "gnd";
        return name;
    }

    std::string text(const std::string& boundary_text, std::map<std::string, int>& counts) {
        // Port actuals first: they decide whether the tie nets are needed.
        std::vector<std::string> instance_texts;
        for (size_t n = 0; n < instances_.size(); ++n) {
            const Instance& inst = instances_[n];
            std::string t = "[[instances]]\nname = \"" + inst.name + "\"\nunit = \"" + inst.unit + "\"\nports = { ";
            bool first = true;
            for (size_t p = 0; p < inst.ports.size(); ++p) {
                const Connection& c = inst.ports[p];
                std::string a = actual(n, p);
                if (a == "open") a = "\"open\"";
                else if (a.front() != '"' && a.front() != '\'') a = "\"" + a + "\"";
                t += (first ? "" : ", ") + c.port + " = " + a;
                first = false;
            }
            instance_texts.push_back(t + " }\n");
        }
        std::string tie_text;
        for (const auto& [value, name] : {std::pair{'1', vcc_}, std::pair{'0', gnd_}}) {
            if (name.empty()) continue;
            const std::string unit = value == '1' ? kConstOneUnit : kConstZeroUnit;
            tie_text += "[[instances]]\nname = \"tie_" + name + "\"\nunit = \"" + unit + "\"\nports = { o = \"" + name +
                        "\" }\n";
            ++counts[unit];
        }
        std::string out = boundary_text;
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += "\n# ---- The processor system's netlist: written by tools/processor_flow/netlist_convert from the\n"
               "# synthesis of processor/rtl (processor/flow/run_flow.sh); do not edit. " +
               std::to_string(instances_.size() + (vcc_.empty() ? 0 : 1) + (gnd_.empty() ? 0 : 1)) + " instances. ----\n\n";
        for (const std::string& name : {vcc_, gnd_})
            if (!name.empty()) out += "[[signals]]\nname = \"" + name + "\"\ntype = \"std_logic\"\n\n";
        for (const auto& v : vectors_) {
            out += "[[signals]]\nname = \"" + v.name + "\"\ntype = \"std_logic_vector(" + std::to_string(v.left) + " downto " +
                   std::to_string(v.right) + ")\"\n";
            if (v.initial.find_first_not_of('U') != std::string::npos) out += "initial = \"" + v.initial + "\"\n";
            out += "\n";
        }
        for (const std::string& name : scalars_) out += "[[signals]]\nname = \"" + name + "\"\ntype = \"std_logic\"\n\n";
        out += tie_text;
        for (const std::string& t : instance_texts) out += t;
        return out;
    }

    struct VectorSignal {
        std::string name;
        int left, right;
        std::string initial;
    };

    const Netlist& netlist_;
    const engine::UnitData& boundary_;
    const UnitLookup& units_;
    NetNames net_names_;
    LutMapping mapping_;
    std::vector<Instance> instances_;
    std::map<int64_t, std::string> home_;
    std::map<std::pair<size_t, size_t>, std::string> vector_of_;  // (instance, port) -> vector signal
    std::vector<VectorSignal> vectors_;
    std::vector<std::string> scalars_;
    Names signal_names_, instance_names_;
    std::string vcc_, gnd_;
};

}  // namespace

namespace {

// A lookup table's WIDTH (a binary number, as yosys writes parameters) is the width of its
// input A.
void check_lut_width(const NetlistCell& cell, const std::string& path) {
    const std::string who = path + ": cell '" + cell.name + "' (a lookup table)";
    const std::string* text = cell.parameter("WIDTH");
    if (!text) throw FlowError(who + " has no parameter WIDTH");
    const size_t first = text->find('1');
    if (text->empty() || text->find_first_not_of("01") != std::string::npos ||
        (first != std::string::npos && text->size() - first > 16))
        throw FlowError(who + ": WIDTH '" + *text + "' is not a binary number from 0 to 65535");
    const size_t width = first == std::string::npos ? 0 : std::stoul(text->substr(first), nullptr, 2);
    const std::vector<Bit>* a = cell.connection("A");
    const size_t inputs = a ? a->size() : 0;
    if (width != inputs)
        throw FlowError(who + ": WIDTH is " + std::to_string(width) + " but port A has " + std::to_string(inputs) +
                        " bits");
}

}  // namespace

const std::vector<std::string>& synthesis_units() {
    static const std::vector<std::string> units = {
        "dolmin_a_0350208134_1521797606",  // dff_plain, starts at '0'
        "dolmin_a_2892212195_1521797606",  // dff_plain, starts at '1'
        "dolmin_a_3519694068_2693788048",  // dff_ce, starts at '0'
        "dolmin_a_1769350033_2693788048",  // dff_ce, starts at '1'
        "dolmin_a_1941169844_3118875749",  // dff_sync_reset
        "dolmin_a_1836616293_3089378898",  // dff_sync_set
        "dolmin_a_0868425105_1864968857",  // dff_ce_sync_reset
        "dolmin_a_1205172842_3616886268",  // dff_ce_sync_set
        "dolmin_a_0863692722_2147434028",  // ram_32_bits_dual_port
        "dolmin_a_3164517798_1990404599",  // addressable_shift_register_16, starts empty
        "dolmin_a_1398595224_1990404599",  // addressable_shift_register_16, starts full
    };
    return units;
}

void check_netlist(const Netlist& netlist, const UnitLookup& units) {
    const NetNames names(netlist);
    struct Use {
        std::string what;  // "cell 'x' (port p)" or "input port 'p'"
    };
    std::map<int64_t, std::vector<std::string>> drivers, readers;
    auto fail = [&](const std::string& what) { throw FlowError(netlist.path + ": " + what); };
    auto note = [&](const std::vector<Bit>& bits, bool output, const std::string& who) {
        for (const Bit& b : bits) {
            if (b.is_net()) (output ? drivers : readers)[b.net].push_back(who);
            else if (!output && b.constant != '0' && b.constant != '1')
                fail(who + " reads the undefined constant '" + std::string(1, b.constant) + "'");
        }
    };
    for (const NetlistPort& p : netlist.ports) {
        note(p.bits, p.input, (p.input ? "input port '" : "output port '") + p.name + "'");
        if (!p.input)
            for (const Bit& b : p.bits)
                if (!b.is_net() && b.constant != '0' && b.constant != '1')
                    fail("output port '" + p.name + "' is driven by the undefined constant '" + std::string(1, b.constant) + "'");
    }
    const std::set<std::string> allowed(synthesis_units().begin(), synthesis_units().end());
    for (const NetlistCell& cell : netlist.cells) {
        const std::string who = "cell '" + cell.name + "'";
        if (cell.type == "$lut") {
            check_lut_width(cell, netlist.path);
            for (const auto& [port, bits] : cell.connections) {
                if (port != "A" && port != "Y") fail(who + " (a lookup table) has a port '" + port + "'");
                note(bits, port == "Y", who + " (port " + port + ")");
            }
            continue;
        }
        if (cell.type == "bram_slice") {
            for (const auto& [port, bits] : cell.connections) {
                const SlicePort* sp = nullptr;
                for (const SlicePort& s : kSlicePorts)
                    if (port == s.name) sp = &s;
                if (!sp) fail(who + " (a block RAM slice) has no port '" + port + "'");
                if (int(bits.size()) != sp->width)
                    fail(who + " connects " + std::to_string(bits.size()) + " bits to port '" + port + "' of " +
                         std::to_string(sp->width));
                note(bits, sp->output, who + " (port " + port + ")");
            }
            for (const SlicePort& s : kSlicePorts)
                if (!s.output && !cell.connection(s.name)) fail(who + " leaves input '" + s.name + "' unconnected");
            continue;
        }
        if (!allowed.count(cell.type))
            fail(who + " is of type '" + cell.type + "', which is not a unit of the cell library");
        const engine::UnitData& unit = units(cell.type);
        for (const auto& [port, bits] : cell.connections) {
            const engine::ObjectDecl* decl = find_port(unit, port);
            if (!decl) fail(who + " connects port '" + port + "', which unit " + cell.type + " does not have");
            if (int(bits.size()) != port_width(*decl))
                fail(who + " connects " + std::to_string(bits.size()) + " bits to port '" + port + "' of " +
                     std::to_string(port_width(*decl)));
            note(bits, decl->mode == engine::PortMode::out, who + " (port " + port + ")");
        }
        for (const auto& decl : unit.ports)
            if (decl.mode == engine::PortMode::in && !cell.connection(decl.name))
                fail(who + " leaves input '" + decl.name + "' of unit " + cell.type + " unconnected");
    }
    for (const auto& [net, list] : drivers)
        if (list.size() > 1)
            fail("net '" + names.display(net) + "' is driven twice: by " + list[0] + " and by " + list[1]);
    for (const auto& [net, list] : readers)
        if (!drivers.count(net)) fail("net '" + names.display(net) + "', read by " + list[0] + ", is not driven");
}

Conversion convert_netlist(const Netlist& netlist, const engine::UnitData& boundary, const std::string& boundary_text,
                           const UnitLookup& units) {
    check_netlist(netlist, units);
    return Converter(netlist, boundary, units).run(boundary_text);
}

}  // namespace nelto::processor_flow
