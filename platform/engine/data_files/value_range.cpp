// A value's scalars against its type's subtype, as an assignment to an object of the type checks
// them: for values the engine did not read from a data file (the results of elaboration calls).
#include <algorithm>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

using namespace data_file_detail;

namespace {

struct Outside {
    std::string where;    // the scalar's place in the value: "" (the value itself), "(3)", ".width";
                          // built as the search returns, only for the scalar found
    std::string value;    // "-1", "position 12"
    std::string subtype;  // "natural (0 to 2147483647)", "std_ulogic (positions 0 to 8)"
};

// The values of a one-byte scalar kind are the positions 0 .. count-1; 0 for other kinds.
uint32_t position_count(const Type& t) {
    switch (t.scalar) {
        case ScalarKind::std_ulogic: return uint32_t(kStdUlogicChars.size());
        case ScalarKind::bit:
        case ScalarKind::boolean: return 2;
        case ScalarKind::character: return 256;
        case ScalarKind::enumeration: return uint32_t(t.literals.size());
        default: return 0;
    }
}

std::optional<Outside> first_outside(const Type& t, const uint8_t* p) {
    switch (t.kind) {
        case Type::Kind::scalar: {
            if (t.scalar == ScalarKind::integer) {
                const auto v = int32_t(uint32_t(load_le(p, 4)));
                if (v >= std::min(t.range.left, t.range.right) && v <= std::max(t.range.left, t.range.right))
                    return std::nullopt;
                std::string subtype = describe_type(t);
                if (subtype.find(" range ") == std::string::npos) subtype += " (" + describe_range(t.range) + ")";
                return Outside{{}, std::to_string(v), subtype};
            }
            const uint32_t count = position_count(t);
            if (count == 0 || *p < count) return std::nullopt;
            return Outside{{}, "position " + std::to_string(*p),
                           describe_type(t) + " (positions 0 to " + std::to_string(count - 1) + ")"};
        }
        case Type::Kind::array: {
            const uint32_t stride = t.element->byte_size();
            for (int32_t i = 0; i < t.range.length(); ++i) {
                auto found = first_outside(*t.element, p + size_t(i) * stride);
                if (!found) continue;
                const int64_t index = int64_t(t.range.left) + int64_t(i) * t.range.direction;
                found->where.insert(0, "(" + std::to_string(index) + ")");
                return found;
            }
            return std::nullopt;
        }
        case Type::Kind::record:
            for (const RecordField& field : t.fields) {
                auto found = first_outside(*field.type, p + field.offset);
                if (!found) continue;
                found->where.insert(0, "." + field.name);
                return found;
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::string value_outside_subtype(const Type& type, const uint8_t* bytes) {
    const std::optional<Outside> found = first_outside(type, bytes);
    if (!found) return {};
    if (found->where.empty()) return found->value + " is outside " + found->subtype;
    return "its value at " + found->where + ", " + found->value + ", is outside " + found->subtype;
}

}  // namespace nelto::engine
