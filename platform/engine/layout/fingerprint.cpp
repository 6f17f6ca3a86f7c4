#include "platform/engine/layout/fingerprint.h"

#include <charconv>
#include <cstdio>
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

// One line of layout_text, for messages: "constant 'k' (time, 8 bytes at offset 208)", "call
// result 'words' (array(0 to 3) of integer, 16 bytes)".
std::string describe(std::string_view line) {
    std::string_view fields[4];
    for (auto& field : fields) {
        const size_t space = line.find(' ');
        field = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    if (fields[0] == kResultWord)
        return "call result '" + std::string(fields[1]) + "' (" + std::string(line) + ", " +
               std::string(fields[3]) + " bytes)";
    std::string text = std::string(fields[0]) + " '" + std::string(fields[1]) + "' (";
    if (!line.empty() && line != "none") text += std::string(line) + ", ";
    return text + std::string(fields[3]) + " bytes at offset " + std::string(fields[2]) + ")";
}

// The elaboration calls whose result the callee builds in memory (an array, or a record by its
// address) and the engine reads as result_type lays it out: the callee's code was compiled for
// that layout, so result_type is part of the unit's layout.
template <class Each>
void for_each_built_result(const UnitData& unit, Each&& each) {
    for (size_t k = 0; k < unit.elaboration.size(); ++k) {
        const ElabCall& call = unit.elaboration[k];
        const char letter = call.signature.empty() ? 'v' : call.signature[0];
        if (call.result_type && (letter == 'a' || letter == 'p')) each(k, call);
    }
}

// Where each line of layout_text after the first comes from: its line in the data file and the
// item a fault names.
struct Place {
    int line;
    std::string item;
};
std::vector<Place> places_of(const UnitData& unit, const Layout& layout) {
    const std::vector<LayoutSource> sources = layout_sources(unit);
    std::vector<Place> places;
    for (size_t k = 0; k < layout.items.size(); ++k)
        places.push_back({k < sources.size() ? sources[k].line : 0, layout.items[k].name});
    for_each_built_result(unit, [&](size_t, const ElabCall& call) { places.push_back({call.line, call.label()}); });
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
    // "result <call> <its place among the calls> <bytes> <shape>"
    for_each_built_result(unit, [&](size_t k, const ElabCall& call) {
        out(kResultWord);
        out(" ");
        out(call.label());
        out(" ");
        number(uint32_t(k));
        out(" ");
        number(call.result_type->byte_size());
        out(" ");
        put_layout_shape(call.result_type.get(), out);
        out("\n");
    });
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
    const std::string against = "the unit's code was compiled against another layout: ";
    if (k == 0)
        throw DataFileError(unit.path, 0, unit.name,
                            against + "the data file describes a" +
                                (own[0] == "unit package" ? " package" : "n architecture") + ", the code a" +
                                (!code.empty() && code[0] == "unit package" ? " package" : "n architecture"));
    // Line k of the text (k > 0) comes from places[k - 1].
    const std::vector<Place> places = places_of(unit, layout);
    if (k < own.size() && k < code.size())
        throw DataFileError(unit.path, places[k - 1].line, places[k - 1].item,
                            against + "the data file has " + describe(own[k]) + " where the code has " +
                                describe(code[k]));
    if (k < own.size())
        throw DataFileError(unit.path, places[k - 1].line, places[k - 1].item,
                            against + "the data file has " + describe(own[k]) + " after the code's last item");
    if (k == code.size())  // the same text under another fingerprint: a program built wrongly
        throw DataFileError(unit.path, 0, unit.name,
                            against + "its fingerprint differs from the program's record of it");
    const std::string missing = describe(code[k]);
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
