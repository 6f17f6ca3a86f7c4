#include "platform/engine/layout/fingerprint.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

namespace {

constexpr std::string_view kResultWord = "result";

struct Registered {
    const CompiledLayout* layout;
    bool of_data_files;  // one of a program's complete set: it checks the unit read from its data file
};

struct Registry {
    std::unordered_map<std::string, Registered> by_unit;
    bool complete = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// Where a line of layout_text after the first comes from: its line in the data file, the item
// a fault names and, for an argument, the type the data file passes.
struct Place {
    int line;
    std::string item;
    const Type* passed = nullptr;
};

// What the callees of a unit's elaboration calls were compiled to build or read in memory, laid
// out as the data file says: each result an `a` or `p` result builds, each argument read
// without bounds (`d`) or by address (`p`, other than an image), and the elements of each array
// passed with its bounds (`a`: its length is the file's to give, its elements are read as the
// callee's code lays them out). A line is keyed by the callee (its table and position) and the
// argument's place, not by the call: calls that build or read nothing in memory, a call
// repeated, and the calls' order leave the lines as they are.
//   "result <table> <position> <bytes> <shape of result_type>"
//   "argument <table> <position> <argument> <bytes> <shape of its innermost element>"
//   "elements <table> <position> <argument> <bytes of one element> <shape of its innermost element>"
// (<table> is the unit's own name for its own table). Sorted, each line once.
struct CalleeLine {
    std::string text;
    Place place;  // the first call in file order that gives it
};

constexpr std::string_view kArgumentWord = "argument", kElementsWord = "elements";

// The innermost element of an array (a record or a scalar): what the callee reads the bytes as.
const Type* innermost(const Type* type) {
    while (type && type->is_array() && type->element) type = type->element.get();
    return type;
}

std::vector<CalleeLine> callee_lines(const UnitData& unit) {
    struct Keyed {
        std::string_view table;
        int position;
        int argument;  // 0 for the result
        CalleeLine line;
    };
    std::vector<Keyed> keyed;
    for (const ElabCall& call : unit.elaboration) {
        const std::string_view table = call.package.empty() ? std::string_view(unit.name) : call.package;
        const auto add = [&](std::string_view word, int argument, const Type& type, const Type* shape, Place place) {
            std::string text(word);
            text += ' ';
            text += table;
            text += ' ' + std::to_string(call.position);
            if (argument) text += ' ' + std::to_string(argument);
            text += ' ' + std::to_string(type.byte_size()) + ' ';
            put_layout_shape(shape, [&](std::string_view piece) { text += piece; });
            keyed.push_back({table, call.position, argument, {std::move(text), std::move(place)}});
        };
        const char result = call.signature.empty() ? 'v' : call.signature[0];
        if (call.result_type && (result == 'a' || result == 'p'))
            add(kResultWord, 0, *call.result_type, call.result_type.get(), {call.line, call.label()});
        // The arguments' letters: the signature's after the result, without the engine's 'o'.
        size_t next = 0;
        for (size_t k = 2; k + 1 < call.signature.size() && next < call.args.size(); k += 2) {
            const char letter = call.signature[k];
            if (letter == 'o') continue;
            const CallArg& arg = call.args[next++];
            if (arg.kind == CallArg::Kind::image || !arg.type) continue;
            const Place place{arg.line ? arg.line : call.line, call.label(), arg.type.get()};
            if (letter == 'd' || letter == 'p')
                add(kArgumentWord, int(next), *arg.type, innermost(arg.type.get()), place);
            else if (letter == 'a' && arg.type->is_array() && arg.type->element)
                add(kElementsWord, int(next), *arg.type->element, innermost(arg.type.get()), place);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.table, a.position, a.argument, a.line.text) <
               std::tie(b.table, b.position, b.argument, b.line.text);
    });
    std::vector<CalleeLine> lines;
    lines.reserve(keyed.size());
    for (Keyed& k : keyed)
        if (lines.empty() || lines.back().text != k.line.text) lines.push_back(std::move(k.line));
    return lines;
}

std::string_view word_of(std::string_view line) { return line.substr(0, line.find(' ')); }

bool is_callee_line(std::string_view line) {
    const std::string_view word = word_of(line);
    return word == kResultWord || word == kArgumentWord || word == kElementsWord;
}

std::vector<std::string_view> fields_of(std::string_view line, size_t count, std::string_view& rest) {
    std::vector<std::string_view> fields;
    for (size_t k = 0; k < count; ++k) {
        const size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    rest = line;
    return fields;
}

std::string bytes_text(std::string_view count) {
    return std::string(count) + (count == "1" ? " byte" : " bytes");
}

// One line of layout_text, for messages: "constant 'k' (time, 8 bytes at offset 208)", "the result
// of subprogram 16 of its own table (array(0 to 3) of integer, 16 bytes)", "argument 5 of
// subprogram 17 of package 'p' (16384 bytes of std_ulogic)", "argument 4 of subprogram 17 of
// the unit's own table (elements of 1 byte of std_ulogic)". `passed`: the type the data file
// passes for an argument, shown beside what it reads as. Every field of the line is in the text,
// so two lines that differ are never described alike.
std::string describe(std::string_view line, const UnitData& unit, const Type* passed = nullptr) {
    std::string_view rest;
    const std::string_view word = word_of(line);
    if (is_callee_line(line)) {
        const auto f = fields_of(line, word == kResultWord ? 4 : 5, rest);
        const std::string callee = "subprogram " + std::string(f[2]) + " of " +
                                   (f[1] == unit.name ? std::string("the unit's own table")
                                                      : "package '" + std::string(f[1]) + "'");
        if (word == kResultWord)
            return "the result of " + callee + " (" + std::string(rest) + ", " + bytes_text(f[3]) + ")";
        std::string text = "argument " + std::string(f[3]) + " of " + callee + " (";
        if (passed) text += layout_shape(passed) + ": ";
        if (word == kElementsWord) text += "elements of ";
        return text + bytes_text(f[4]) + " of " + std::string(rest) + ")";
    }
    const auto f = fields_of(line, 4, rest);
    std::string text = std::string(f[0]) + " '" + std::string(f[1]) + "' (";
    if (!rest.empty() && rest != "none") text += std::string(rest) + ", ";
    return text + bytes_text(f[3]) + " at offset " + std::string(f[2]) + ")";
}

// What a callee line is about: its result, or its argument's place (passed with its bounds or
// without), by table and position.
std::string callee_key(std::string_view line) {
    const bool result = word_of(line) == kResultWord;
    std::string_view rest;
    const auto f = fields_of(line, result ? 3 : 4, rest);
    return (result ? "result " : "argument ") + std::string(f[1]) + ' ' + std::string(f[2]) +
           (result ? std::string() : ' ' + std::string(f[3]));
}

constexpr std::string_view kAgainst = "the unit's code was compiled against another layout: ";

// "the data file has <ours> where the code has <theirs>", with both lines as written should
// their descriptions read alike.
std::string has_where(std::string_view own, std::string_view code, const UnitData& unit, const Type* passed) {
    std::string ours = describe(own, unit, passed), theirs = describe(code, unit);
    if (ours == theirs) {
        ours += " (written \"" + std::string(own) + "\")";
        theirs += " (written \"" + std::string(code) + "\")";
    }
    return std::string(kAgainst) + "the data file has " + ours + " where the code has " + theirs;
}

// Refuses a unit whose callee lines (`own`, from places[first] on) differ from the code's: the
// first of its lines that the code has not, beside the code's line for the same callee and
// argument where there is one; else the first line of the code's that it has not.
[[noreturn]] void refuse_callee_lines(const UnitData& unit, const std::vector<Place>& places,
                                      std::span<const std::string_view> own, std::span<const std::string_view> code,
                                      size_t first) {
    const auto in = [](std::span<const std::string_view> lines, std::string_view line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (size_t k = 0; k < own.size(); ++k) {
        if (in(code, own[k])) continue;
        const Place& place = places[first + k];
        // The code's line for the same callee and argument that the data file has not, if any.
        const auto same_key = [&](std::string_view line) { return callee_key(line) == callee_key(own[k]); };
        auto same_callee = std::find_if(code.begin(), code.end(),
                                        [&](std::string_view line) { return same_key(line) && !in(own, line); });
        if (same_callee == code.end()) same_callee = std::find_if(code.begin(), code.end(), same_key);
        throw DataFileError(unit.path, place.line, place.item,
                            same_callee != code.end()
                                ? has_where(own[k], *same_callee, unit, place.passed)
                                : std::string(kAgainst) + "the data file has " +
                                      describe(own[k], unit, place.passed) + ", which the code has not");
    }
    for (const std::string_view line : code)
        if (!in(own, line))
            throw DataFileError(unit.path, 0, unit.name,
                                std::string(kAgainst) + "the data file has no call for " +
                                    describe(line, unit));
    throw DataFileError(unit.path, 0, unit.name, std::string(kAgainst) + "its calls differ from the code's");
}

std::vector<Place> places_of(const UnitData& unit, const Layout& layout) {
    const std::vector<LayoutSource> sources = layout_sources(unit);
    std::vector<Place> places;
    for (size_t k = 0; k < layout.items.size(); ++k)
        places.push_back({k < sources.size() ? sources[k].line : 0, layout.items[k].name});
    for (CalleeLine& line : callee_lines(unit)) places.push_back(std::move(line.place));
    return places;
}

std::string c_string_literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n\"\n        \"";
        } else if (byte < 0x20 || byte >= 0x7f) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The layout as layout_text writes it, piece by piece.
template <class Out>
void put_layout(const UnitData& unit, const Layout& layout, Out&& out) {
    out(unit.kind == UnitKind::package ? "unit package\n" : "unit architecture\n");
    const std::vector<LayoutSource> sources = layout_sources(unit);
    const auto number = [&](uint32_t value) {
        char digits[16];
        out(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
    };
    for (size_t k = 0; k < layout.items.size(); ++k) {
        const LayoutItem& item = layout.items[k];
        out(layout_kind_word(item, unit));
        out(" ");
        out(item.name);
        out(" ");
        number(item.offset);
        out(" ");
        number(item.size);
        out(" ");
        put_layout_shape(k < sources.size() ? sources[k].type : nullptr, out);
        out("\n");
    }
    if (unit.elaboration.empty()) return;
    for (const CalleeLine& line : callee_lines(unit)) {
        out(line.text);
        out("\n");
    }
}

}  // namespace

std::string layout_text(const UnitData& unit, const Layout& layout) {
    std::string text;
    put_layout(unit, layout, [&](std::string_view piece) { text += piece; });
    return text;
}

uint64_t layout_fingerprint(const UnitData& unit, const Layout& layout) {
    uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a over layout_text
    put_layout(unit, layout, [&](std::string_view piece) {
        for (const char c : piece) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
    });
    return hash;
}

bool register_compiled_layouts(const CompiledLayout* layouts, std::size_t count, bool complete) {
    Registry& r = registry();
    for (std::size_t i = 0; i < count; ++i) r.by_unit[layouts[i].unit] = {&layouts[i], complete};
    r.complete = r.complete || complete;
    return true;
}

void check_compiled_layout(const UnitData& unit, const Layout& layout, bool read_from_file,
                           std::optional<uint64_t> fingerprint) {
    const Registry& r = registry();
    const auto found = r.by_unit.find(unit.name);
    if (found == r.by_unit.end()) {
        if (read_from_file && r.complete)
            throw DataFileError(unit.path, 0, unit.name,
                                "the program has no compiled layout for this unit: it was built without this data "
                                "file (rebuild it after adding a data file)");
        return;
    }
    // A unit given as text under a program unit's name is a test bench's own, run by code
    // compiled against that text.
    if (found->second.of_data_files && !read_from_file) return;
    const CompiledLayout& compiled = *found->second.layout;
    if ((fingerprint ? *fingerprint : layout_fingerprint(unit, layout)) == compiled.fingerprint) return;

    // Only a refusal pays for the text: name the first line that differs.
    const std::string text = layout_text(unit, layout);
    const auto own = lines_of(text), code = lines_of(compiled.text);
    size_t k = 0;
    while (k < own.size() && k < code.size() && own[k] == code[k]) ++k;
    const std::string against(kAgainst);
    if (k == 0)
        throw DataFileError(unit.path, 0, unit.name,
                            against + "the data file describes a" +
                                (own[0] == "unit package" ? " package" : "n architecture") + ", the code a" +
                                (!code.empty() && code[0] == "unit package" ? " package" : "n architecture"));
    if (k == own.size() && k == code.size())  // the same text under another fingerprint: a program built wrongly
        throw DataFileError(unit.path, 0, unit.name,
                            against + "its fingerprint differs from the program's record of it");
    // Line k of the text (k > 0) comes from places[k - 1].
    const std::vector<Place> places = places_of(unit, layout);
    const bool own_callee = k >= own.size() || is_callee_line(own[k]);
    if (own_callee && (k >= code.size() || is_callee_line(code[k])))
        refuse_callee_lines(unit, places, {own.begin() + long(k), own.end()}, {code.begin() + long(k), code.end()},
                            k - 1);
    if (k < own.size() && k < code.size())
        throw DataFileError(unit.path, places[k - 1].line, places[k - 1].item,
                            has_where(own[k], code[k], unit, places[k - 1].passed));
    if (k < own.size())
        throw DataFileError(unit.path, places[k - 1].line, places[k - 1].item,
                            against + "the data file has " + describe(own[k], unit, places[k - 1].passed) +
                                " after the code's last item");
    const std::string missing = describe(code[k], unit);
    throw DataFileError(unit.path, places.empty() ? 0 : places.back().line,
                        places.empty() ? unit.name : places.back().item,
                        against + "the data file ends here, before the code's " + missing);
}

std::string compiled_layouts_source(const std::vector<std::pair<const UnitData*, const Layout*>>& units) {
    std::string out =
        "// The layouts this program's units were compiled against, written by didat_layout from their\n"
        "// data files. Do not edit.\n"
        "#include <iterator>\n\n"
        "#include \"platform/engine/layout/fingerprint.h\"\n\n"
        "namespace {\n\n"
        "const nelto::engine::CompiledLayout kLayouts[] = {\n";
    for (const auto& [unit, layout] : units) {
        char hash[32];
        std::snprintf(hash, sizeof hash, "0x%016llxull",
                      static_cast<unsigned long long>(layout_fingerprint(*unit, *layout)));
        out += "    {" + c_string_literal(unit->name) + ", " + hash + ",\n        " +
               c_string_literal(layout_text(*unit, *layout)) + "},\n";
    }
    out += "};\n\n"
           "[[maybe_unused]] const bool kRegistered =\n"
           "    nelto::engine::register_compiled_layouts(kLayouts, std::size(kLayouts), true);\n\n"
           "}  // namespace\n";
    return out;
}

}  // namespace nelto::engine
