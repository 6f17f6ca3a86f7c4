// A value's scalars against its type's subtype, as an assignment to an object of the type checks
// them: for values the engine did not read from a data file (the results of elaboration calls).
#include <algorithm>
#include <cstdint>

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

// Whether some bit pattern of a scalar's bytes is not a value of its type: not for reals, times,
// characters and integers of the whole range (the large tables elaboration calls return).
bool can_be_outside(const Type& scalar) {
    if (scalar.scalar == ScalarKind::integer)
        return std::min(scalar.range.left, scalar.range.right) > INT32_MIN ||
               std::max(scalar.range.left, scalar.range.right) < INT32_MAX;
    const uint32_t positions = position_count(scalar);
    return positions != 0 && positions < 256;
}

// "(index)" of the i-th element of array type `t`.
std::string index_text(const Type& t, int64_t i) {
    return "(" + std::to_string(int64_t(t.range.left) + i * t.range.direction) + ")";
}

// The place of the k-th scalar of a value of `t`, a scalar ("") or an array of arrays of a
// scalar ("(2)(7)").
std::string place_in(const Type& t, size_t k) {
    std::string where;
    for (const Type* level = &t; level->kind == Type::Kind::array; level = level->element.get()) {
        const size_t per_element = level->element->scalar_count();
        where += index_text(*level, int64_t(k / per_element));
        k %= per_element;
    }
    return where;
}

// The first of `count` scalars of type `leaf` from `p` that is not a value of it; `count` when
// all are.
size_t first_scalar_outside(const Type& leaf, const uint8_t* p, size_t count) {
    if (leaf.scalar == ScalarKind::integer) {
        const int32_t low = std::min(leaf.range.left, leaf.range.right), high = std::max(leaf.range.left, leaf.range.right);
        for (size_t k = 0; k < count; ++k) {
            const auto v = int32_t(uint32_t(load_le(p + 4 * k, 4)));
            if (v < low || v > high) return k;
        }
        return count;
    }
    const uint32_t positions = position_count(leaf);
    for (size_t k = 0; k < count; ++k)
        if (p[k] >= positions) return k;
    return count;
}

// What is wrong with a scalar of type `t` that is not a value of it.
Outside outside_scalar(const Type& t, const uint8_t* p) {
    if (t.scalar == ScalarKind::integer) {
        std::string subtype = describe_type(t);
        if (subtype.find(" range ") == std::string::npos) subtype += " (" + describe_range(t.range) + ")";
        return Outside{{}, std::to_string(int32_t(uint32_t(load_le(p, 4)))), subtype};
    }
    return Outside{{}, "position " + std::to_string(*p),
                   describe_type(t) + " (positions 0 to " + std::to_string(position_count(t) - 1) + ")"};
}

std::optional<Outside> first_outside(const Type& t, const uint8_t* p) {
    if (t.kind == Type::Kind::record) {
        for (const RecordField& field : t.fields) {
            auto found = first_outside(*field.type, p + field.offset);
            if (!found) continue;
            found->where.insert(0, "." + field.name);
            return found;
        }
        return std::nullopt;
    }
    // A scalar, or an array of arrays of a scalar, which lies as a run of that scalar: one loop,
    // and the place worked out for the scalar found only. No array has records (nor files)
    // for elements: the type grammar refuses them (docs/data-files.md, Types), so an array of
    // records never reaches this check and the leaf is always a scalar.
    const Type& leaf = leaf_of(t);
    if (leaf.kind != Type::Kind::scalar || !can_be_outside(leaf)) return std::nullopt;
    const size_t count = t.scalar_count();
    const size_t k = first_scalar_outside(leaf, p, count);
    if (k == count) return std::nullopt;
    Outside found = outside_scalar(leaf, p + k * leaf.scalar_size());
    found.where = place_in(t, k);
    return found;
}

}  // namespace

std::string value_outside_subtype(const Type& type, const uint8_t* bytes) {
    const std::optional<Outside> found = first_outside(type, bytes);
    if (!found) return {};
    if (found->where.empty()) return found->value + " is outside " + found->subtype;
    return "its value at " + found->where + ", " + found->value + ", is outside " + found->subtype;
}

}  // namespace nelto::engine
