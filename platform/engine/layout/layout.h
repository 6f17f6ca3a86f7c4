// Where every record and value of a unit lies in its image. One rule, from the data file's
// declaration order, for every instance of a unit; the generated layout headers that the
// models include come from the same code.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

struct LayoutItem {
    enum class Kind : uint8_t { signal, process, wait, driver, parameter, constant, type, table, variable };
    Kind kind;
    std::string name;     // identifier used by the generated header (without prefix)
    uint32_t offset = 0;
    uint32_t size = 0;
    int index = 0;        // position within its kind (signals: ports first)
};

struct Layout {
    uint32_t image_size = 0;
    uint32_t signal_base = 0, process_base = 0, wait_base = 0, driver_base = 0;
    std::vector<LayoutItem> items;
    // Offsets by declaration index.
    std::vector<uint32_t> signal_offsets;   // ports then signals
    std::vector<uint32_t> process_offsets;
    std::vector<std::vector<uint32_t>> wait_offsets;    // per process, per wait point
    std::vector<std::vector<uint32_t>> driver_offsets;  // per process, per driver
    std::vector<uint32_t> parameter_offsets, constant_offsets, type_offsets, table_offsets, variable_offsets;

    // Ports and signals by name: their index (ports first).
    std::unordered_map<std::string, uint32_t> signal_index;

    const LayoutItem* find(LayoutItem::Kind kind, const std::string& name) const;
};

// How an item's kind is named: the word of layout_text and of the layout checks' messages
// ("port" for the unit's ports, "signal" for its other signals; layout_fingerprint hashes it, so
// it never changes) and the prefix of its constant in the generated header ("sig_").
std::string_view layout_kind_word(const LayoutItem& item, const UnitData& unit);
std::string_view layout_kind_prefix(LayoutItem::Kind kind);

constexpr uint32_t kHeaderSize = 64;
constexpr uint32_t kRecordSize = 16;
constexpr uint32_t kTypeDescriptorSize = 80;

Layout compute_layout(const UnitData& unit);

// The text of the generated C++ header for a unit.
std::string layout_header_text(const UnitData& unit, const Layout& layout);

// Identifier-safe form of a declaration name.
std::string layout_identifier(const std::string& name);

// Where each layout item comes from, in the layout's order: its declaration's line and, for
// objects and types, its type.
struct LayoutSource {
    int line = 0;
    const Type* type = nullptr;
};
std::vector<LayoutSource> layout_sources(const UnitData& unit);

// A type's shape without its names ("array(7 downto 0) of std_ulogic"; "none" without a type):
// what the code compiled against it relies on. put_layout_shape hands it to `out` piece by
// piece (for a fingerprint without building the text).
template <class Out>
void put_layout_shape(const Type* t, Out&& out) {
    if (!t) return out("none");
    const auto number = [&](int64_t value) {
        char digits[24];
        out(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
    };
    switch (t->kind) {
        case Type::Kind::scalar: {
            static constexpr std::string_view scalars[] = {"std_ulogic", "bit",         "boolean", "character",
                                                           "enumeration", "integer", "real",    "time"};
            out(scalars[int(t->scalar)]);
            if (t->scalar == ScalarKind::enumeration)
                for (const auto& literal : t->literals) {
                    out(" ");
                    out(literal);
                }
            return;
        }
        case Type::Kind::array:
            if (t->unconstrained) {
                out("array(<>)");
            } else {
                out("array(");
                number(t->range.left);
                out(t->range.direction > 0 ? " to " : " downto ");
                number(t->range.right);
                out(")");
            }
            out(" of ");
            return put_layout_shape(t->element.get(), out);
        case Type::Kind::file: return out("file");
        case Type::Kind::access:
            out("access to ");
            return put_layout_shape(t->element.get(), out);
        case Type::Kind::record:
            out("record(");
            for (const auto& f : t->fields) {
                number(f.offset);
                out(": ");
                put_layout_shape(f.type.get(), out);
                out("; ");
            }
            number(t->record_size);
            return out(" bytes)");
    }
}
std::string layout_shape(const Type* type);

}  // namespace nelto::engine
