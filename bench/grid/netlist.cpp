#include "bench/grid/netlist.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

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

class Parser {
public:
    Parser(const std::string& path, size_t expected_cells) {
        netlist_.path = path;
        netlist_.cells.reserve(expected_cells);
        cell_lines_.reserve(expected_cells);
        drivers_.reserve(expected_cells);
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
        if (auto [it, added] = cell_lines_.emplace(cell.name, number); !added)
            fail("cell '" + cell.name + "' is already defined on line " + std::to_string(it->second));
        if (cell.output == kClockNet) fail("cell '" + cell.name + "' drives net 'clk', which the harness clock drives");
        if (auto [it, added] = drivers_.emplace(cell.output, netlist_.cells.size()); !added) {
            const Cell& other = netlist_.cells[it->second];
            fail("net '" + cell.output + "' is already driven by cell '" + other.name + "' (line " +
                 std::to_string(other.line) + ")");
        }
        cell.inputs.reserve(shape->inputs);
        for (size_t k = 0; k < shape->inputs; ++k) cell.inputs.push_back(name(fields[4 + k], "net"));
        netlist_.cells.push_back(std::move(cell));
    }

    Netlist finish() {
        for (const Cell& cell : netlist_.cells) {
            for (const std::string& net : cell.inputs) {
                if (net == kClockNet || drivers_.count(net)) continue;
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
    std::unordered_map<std::string, int> cell_lines_;
    std::unordered_map<std::string, size_t> drivers_;  // net -> index of the cell that drives it
};

}  // namespace

Netlist parse_netlist(std::string_view text, const std::string& path) {
    // A generated cell's line takes 40 to 80 characters.
    Parser parser(path, text.size() / 48);
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        parser.line(text.substr(at, end - at), ++number);
        at = end + 1;
    }
    return parser.finish();
}

Netlist load_netlist(const std::string& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw NetlistError(file + ": cannot read the netlist: it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw NetlistError(file + ": cannot open the netlist: " + std::strerror(errno));
    std::string text;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, size_t(in.gcount()));
    if (in.bad()) throw NetlistError(file + ": cannot read the netlist: " + std::strerror(errno));
    return parse_netlist(text, file);
}

}  // namespace nelto::bench
