#include "bench/grid/netlist.h"

#include <cctype>
#include <functional>

#include "platform/engine/core/whole_file.h"

namespace nelto::bench {

namespace {

struct CellShape {
    const char* keyword;
    CellKind kind;
    size_t inputs;
    int init_digits;  // hex digits of INIT; 0: a single 0 or 1
    const char* usage;
};

constexpr CellShape kShapes[] = {
    {"lut6", CellKind::lut6, 6, 16, "lut6 NAME INIT OUT IN0 IN1 IN2 IN3 IN4 IN5"},
    {"lut4", CellKind::lut4, 4, 4, "lut4 NAME INIT OUT IN0 IN1 IN2 IN3"},
    {"dff", CellKind::dff, 2, 0, "dff NAME INIT OUT CLK D"},
};

// Character classes of the C locale, without a library call per character.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower_case(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The fields of a line: all of them counted, the first kMaxFields kept (no cell has more).
constexpr size_t kMaxFields = 10;
struct Fields {
    std::string_view field[kMaxFields];
    size_t count = 0;
    bool empty() const { return count == 0; }
    size_t size() const { return count; }
    std::string_view operator[](size_t k) const { return field[k]; }
};

Fields fields_of(std::string_view line) {
    line = line.substr(0, line.find('#'));
    Fields fields;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && is_space(line[at])) ++at;
        size_t end = at;
        while (end < line.size() && !is_space(line[end])) ++end;
        if (end > at) {
            if (fields.count < kMaxFields) fields.field[fields.count] = line.substr(at, end - at);
            ++fields.count;
        }
        at = end;
    }
    return fields;
}

// A VHDL basic identifier: a letter, then letters, digits and single underscores, not ending
// with an underscore.
bool is_identifier(std::string_view name) {
    if (name.empty() || !is_letter(name[0]) || name.back() == '_') return false;
    for (size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' ? name[i - 1] == '_' : !(is_letter(c) || is_digit(c))) return false;
    }
    return true;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower_case(c);
    return out;
}

// Cells by one of their names (their own, or the net they drive), with open addressing: a slot
// holds a cell's number and its name's hash, the name itself is the cell's.
class CellIndex {
public:
    CellIndex(const std::vector<Cell>& cells, std::string Cell::*name, size_t most) : cells_(cells), name_(name) {
        size_t size = 16;
        while (size < most + most / 2) size <<= 1;
        slots_.resize(size);
    }
    // The number of the cell of that name, or -1.
    int64_t find(std::string_view name) const {
        const uint32_t hash = hash_of(name);
        for (size_t at = hash & mask();; at = (at + 1) & mask()) {
            const Slot& slot = slots_[at];
            if (slot.cell == 0) return -1;
            if (slot.hash == hash && cells_[slot.cell - 1].*name_ == name) return int64_t(slot.cell - 1);
        }
    }
    // Adds cell `number` (its name not there yet).
    void add(size_t number) {
        const uint32_t hash = hash_of(cells_[number].*name_);
        size_t at = hash & mask();
        while (slots_[at].cell != 0) at = (at + 1) & mask();
        slots_[at] = {uint32_t(number + 1), hash};
    }

private:
    struct Slot {
        uint32_t cell = 0;  // number + 1; 0: free
        uint32_t hash = 0;
    };
    static uint32_t hash_of(std::string_view name) { return uint32_t(std::hash<std::string_view>{}(name)); }
    size_t mask() const { return slots_.size() - 1; }
    const std::vector<Cell>& cells_;
    std::string Cell::*name_;
    std::vector<Slot> slots_;
};

class Parser {
public:
    // `most`: no more cells than that (the number of lines), so the cells never move.
    Parser(const std::string& path, size_t most)
        : cell_names_(netlist_.cells, &Cell::name, most), drivers_(netlist_.cells, &Cell::output, most), most_(most) {
        netlist_.path = path;
        netlist_.cells.reserve(most);
    }

    void line(std::string_view text, int number) {
        line_ = number;
        auto fields = fields_of(text);
        if (fields.empty()) return;
        const CellShape* shape = nullptr;
        for (const auto& s : kShapes)
            if (fields[0] == s.keyword) shape = &s;
        if (!shape) fail("unknown cell type '" + std::string(fields[0]) + "' (lut6, lut4 or dff)");
        if (fields.size() != shape->inputs + 4)
            fail(std::string(shape->keyword) + " takes " + std::to_string(shape->inputs + 4) + " fields (" +
                 shape->usage + "), found " + std::to_string(fields.size()));

        Cell cell{shape->kind, name(fields[1], "cell"), init(fields[2], *shape), name(fields[3], "net"), {}, number};
        if (cell.name == kClockInstance) fail("cell name '" + cell.name + "' is reserved for the harness clock");
        if (const int64_t other = cell_names_.find(cell.name); other >= 0)
            fail("cell '" + cell.name + "' is already defined on line " +
                 std::to_string(netlist_.cells[size_t(other)].line));
        if (cell.output == kClockNet) fail("cell '" + cell.name + "' drives net 'clk', which the harness clock drives");
        if (const int64_t driver = drivers_.find(cell.output); driver >= 0) {
            const Cell& other = netlist_.cells[size_t(driver)];
            fail("net '" + cell.output + "' is already driven by cell '" + other.name + "' (line " +
                 std::to_string(other.line) + ")");
        }
        cell.inputs.reserve(shape->inputs);
        for (size_t k = 0; k < shape->inputs; ++k) cell.inputs.push_back(name(fields[4 + k], "net"));
        if (netlist_.cells.size() == most_) throw std::logic_error("more cells than lines");
        netlist_.cells.push_back(std::move(cell));
        cell_names_.add(netlist_.cells.size() - 1);
        drivers_.add(netlist_.cells.size() - 1);
    }

    Netlist finish() {
        for (const Cell& cell : netlist_.cells) {
            for (const std::string& net : cell.inputs) {
                if (net == kClockNet || drivers_.find(net) >= 0) continue;
                line_ = cell.line;
                fail("net '" + net + "' is read by cell '" + cell.name + "' but no cell drives it");
            }
        }
        return std::move(netlist_);
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw NetlistError(netlist_.path + ":" + std::to_string(line_) + ": " + message);
    }

    std::string name(std::string_view text, const char* what) const {
        if (!is_identifier(text))
            fail(std::string("bad ") + what + " name '" + std::string(text) +
                 "' (a letter, then letters, digits and single underscores)");
        return lower(text);
    }

    uint64_t init(std::string_view text, const CellShape& shape) const {
        if (shape.init_digits == 0) {
            if (text == "0" || text == "1") return uint64_t(text[0] - '0');
            fail("bad INIT '" + std::string(text) + "' for " + shape.keyword + " (0 or 1)");
        }
        bool ok = text.size() == size_t(shape.init_digits);
        uint64_t value = 0;
        for (char c : text) {
            ok = ok && std::isxdigit(static_cast<unsigned char>(c));
            if (ok) value = value << 4 | uint64_t(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        if (!ok)
            fail("bad INIT '" + std::string(text) + "' for " + shape.keyword + " (" +
                 std::to_string(shape.init_digits) + " hexadecimal digits)");
        return value;
    }

    Netlist netlist_;
    int line_ = 0;
    CellIndex cell_names_;
    CellIndex drivers_;  // by the net each drives
    size_t most_;
};

}  // namespace

namespace {

// The end of the line that starts at `at`: a line ends at LF, CR LF or a lone CR.
size_t line_end(std::string_view text, size_t at) {
    const size_t end = text.find_first_of("\r\n", at);
    return end == std::string_view::npos ? text.size() : end;
}

// Where the next line starts after a line that ends at `end`.
size_t next_line(std::string_view text, size_t end) {
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
    return end + 1;
}

}  // namespace

Netlist parse_netlist(std::string_view text, const std::string& path) {
    size_t lines = 0;
    for (size_t at = 0; at < text.size(); at = next_line(text, line_end(text, at))) ++lines;
    Parser parser(path, lines);
    int number = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = line_end(text, at);
        parser.line(text.substr(at, end - at), ++number);
        at = next_line(text, end);
    }
    return parser.finish();
}

Netlist load_netlist(const std::string& file) {
    std::string text;
    try {
        text = engine::read_whole_file(file, kMaxNetlistBytes, "a netlist");
    } catch (const engine::FileError& error) {
        throw NetlistError(file + ": cannot " + (error.opening() ? "open" : "read") + " the netlist: " + error.what());
    }
    Netlist netlist = parse_netlist(text, file);
    if (netlist.cells.empty()) throw NetlistError(file + ": the netlist has no cells");
    return netlist;
}

}  // namespace nelto::bench
