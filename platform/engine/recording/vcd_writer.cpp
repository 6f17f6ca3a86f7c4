#include "platform/engine/recording/vcd_writer.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace nelto::engine {

namespace {


char logic_char(uint8_t value) {
    static constexpr char kChars[9] = {'u', 'x', '0', '1', 'z', 'w', 'l', 'h', '-'};
    return value < 9 ? kChars[value] : 'x';
}

// VCD names end at whitespace, so anything unprintable becomes '_'.
std::string vcd_name(std::string_view name) {
    if (name.empty()) return "_";
    std::string out(name);
    for (char& c : out) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code <= 0x20 || code >= 0x7f) c = '_';
    }
    return out;
}

uint64_t read_le(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// "b" followed by the low `bits` bits of `value`, without leading zeros ("b0" for zero).
void append_binary(std::string& out, uint64_t value, int bits) {
    out += 'b';
    int top = bits - 1;
    while (top > 0 && ((value >> top) & 1) == 0) --top;
    for (int bit = top; bit >= 0; --bit) out += ((value >> bit) & 1) ? '1' : '0';
}

std::string current_date() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char buffer[64] = "";
    if (localtime_r(&now, &local)) std::strftime(buffer, sizeof buffer, "%a %b %d %H:%M:%S %Y", &local);
    return buffer;
}

}  // namespace

VcdWriter::VcdWriter(std::ostream& out) : out_(out) {}

void VcdWriter::header(std::string_view version_text) {
    out_ << "$date " << current_date() << " $end\n";
    out_ << "$version " << version_text << " $end\n";
    out_ << "$timescale 1ps $end\n";
}

void VcdWriter::push_scope(std::string_view name) {
    out_ << "$scope module " << vcd_name(name) << " $end\n";
    ++scope_depth_;
}

void VcdWriter::pop_scope() {
    if (scope_depth_ == 0) throw std::logic_error("VcdWriter::pop_scope without an open scope");
    out_ << "$upscope $end\n";
    --scope_depth_;
}

// Identifier codes in printable ASCII 33..126, shortest first: "!" .. "~", then "!!", ...
std::string VcdWriter::next_id() {
    std::string id;
    uint64_t n = ids_issued_++ + 1;
    while (n > 0) {
        --n;
        id += char(33 + n % 94);
        n /= 94;
    }
    return id;
}

std::string VcdWriter::declare(std::string_view name, VcdKind kind, uint32_t width, std::string_view alias_of) {
    const char* type = "wire";
    uint32_t size = 1;
    switch (kind) {
        case VcdKind::logic:
        case VcdKind::bit:
        case VcdKind::boolean: break;
        case VcdKind::logic_vector:
        case VcdKind::bit_vector:
            if (width == 0) return {};
            size = width;
            break;
        case VcdKind::integer: type = "integer", size = 32; break;
        case VcdKind::time: type = "integer", size = 64; break;
        case VcdKind::real: type = "real", size = 64; break;
        case VcdKind::enumeration:
        case VcdKind::character: type = "reg", size = 8; break;
    }
    std::string id = alias_of.empty() ? next_id() : std::string(alias_of);
    out_ << "$var " << type << ' ' << size << ' ' << id << ' ' << vcd_name(name) << " $end\n";
    return id;
}

void VcdWriter::end_definitions() {
    while (scope_depth_ > 0) pop_scope();
    out_ << "$enddefinitions $end\n";
}

void VcdWriter::begin_initial_dump() {
    set_time(0);
    out_ << "$dumpvars\n";
}

void VcdWriter::end_initial_dump() { out_ << "$end\n"; }

void VcdWriter::set_time(int64_t ps) {
    if (time_written_ && ps == last_time_) return;
    out_ << '#' << ps << '\n';
    time_written_ = true;
    last_time_ = ps;
}

void VcdWriter::change(std::string_view id, VcdKind kind, uint32_t width, const uint8_t* value) {
    if (id.empty()) return;
    std::string& line = line_;
    line.clear();
    bool scalar = false;
    switch (kind) {
        case VcdKind::logic:
            line += logic_char(value[0]);
            scalar = true;
            break;
        case VcdKind::bit:
        case VcdKind::boolean:
            line += value[0] ? '1' : '0';
            scalar = true;
            break;
        case VcdKind::logic_vector:
            line += 'b';
            for (uint32_t i = 0; i < width; ++i) line += logic_char(value[i]);
            break;
        case VcdKind::bit_vector:
            line += 'b';
            for (uint32_t i = 0; i < width; ++i) line += value[i] ? '1' : '0';
            break;
        case VcdKind::integer: append_binary(line, read_le(value, 4), 32); break;
        case VcdKind::time: append_binary(line, read_le(value, 8), 64); break;
        case VcdKind::enumeration:
        case VcdKind::character: append_binary(line, value[0], 8); break;
        case VcdKind::real: {
            double number;
            std::memcpy(&number, value, sizeof number);
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "r%.17g", number);
            line += buffer;
            break;
        }
    }
    if (!scalar) line += ' ';
    line += id;
    line += '\n';
    out_.write(line.data(), std::streamsize(line.size()));
}

}  // namespace nelto::engine
