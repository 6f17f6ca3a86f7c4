// Types: sizes, built-in types, default values, and the helpers that derive constrained types.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>
#include <map>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

using namespace data_file_detail;

int32_t Range::length() const {
    const int64_t n = (int64_t{right} - int64_t{left}) * direction + 1;
    if (n < 0) return 0;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

bool Range::contains(int32_t index) const {
    return direction > 0 ? left <= index && index <= right : right <= index && index <= left;
}

namespace {
uint32_t size_of(ScalarKind kind) {
    switch (kind) {
        case ScalarKind::integer: return 4;
        case ScalarKind::real:
        case ScalarKind::time: return 8;
        default: return 1;
    }
}
}  // namespace

uint32_t Type::scalar_size() const {
    switch (kind) {
        case Kind::scalar:
        case Kind::array: return size_of(scalar);
        case Kind::file:
        case Kind::access: return sizeof(void*);  // the engine's handle
        case Kind::record: break;
    }
    return 0;
}

uint32_t Type::scalar_count() const {
    switch (kind) {
        case Kind::scalar:
        case Kind::file:
        case Kind::access: return 1;
        case Kind::array: {
            if (unconstrained || !element) return 0;
            const uint64_t n = uint64_t(range.length()) * element->scalar_count();
            return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
        }
        case Kind::record: break;
    }
    return 0;
}

namespace {

TypeRef make_scalar(std::string name, ScalarKind kind, bool resolved = false) {
    auto t = std::make_shared<Type>();
    t->scalar = kind;
    t->name = std::move(name);
    t->resolved_subtype = resolved;
    return t;
}

TypeRef make_integer(std::string name, int32_t low) {
    auto t = std::make_shared<Type>();
    t->scalar = ScalarKind::integer;
    t->range = Range{low, INT32_MAX, 1};
    t->name = std::move(name);
    return t;
}

// An unconstrained one-dimensional array; `range.left` holds the index subtype's first value.
TypeRef make_vector(std::string name, const TypeRef& element, int32_t first_index) {
    auto t = std::make_shared<Type>();
    t->kind = Type::Kind::array;
    t->scalar = element->scalar;
    t->range = Range{first_index, first_index - 1, 1};
    t->unconstrained = true;
    t->element = element;
    t->name = std::move(name);
    t->resolved_subtype = element->resolved_subtype;
    return t;
}

const std::map<std::string, TypeRef, std::less<>>& builtins() {
    static const auto table = [] {
        std::map<std::string, TypeRef, std::less<>> m;
        const auto std_ulogic = make_scalar("std_ulogic", ScalarKind::std_ulogic);
        const auto std_logic = make_scalar("std_logic", ScalarKind::std_ulogic, true);
        const auto bit = make_scalar("bit", ScalarKind::bit);
        const auto character = make_scalar("character", ScalarKind::character);
        auto severity = std::make_shared<Type>();
        severity->scalar = ScalarKind::enumeration;
        severity->literals = {"note", "warning", "error", "failure"};
        severity->name = "severity_level";
        for (const auto& t :
             {std_ulogic, std_logic, bit, character, make_scalar("boolean", ScalarKind::boolean),
              make_scalar("real", ScalarKind::real), make_scalar("time", ScalarKind::time),
              make_integer("integer", INT32_MIN), make_integer("natural", 0), make_integer("positive", 1),
              TypeRef(severity), make_vector("std_ulogic_vector", std_ulogic, 0),
              make_vector("std_logic_vector", std_logic, 0), make_vector("bit_vector", bit, 0),
              make_vector("string", character, 1)})
            m.emplace(t->name, t);
        return m;
    }();
    return table;
}

void put_le(std::vector<uint8_t>& out, uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The encoding of a scalar type's leftmost value.
std::vector<uint8_t> leftmost_scalar(const Type& t) {
    std::vector<uint8_t> out;
    switch (t.scalar) {
        case ScalarKind::integer: put_le(out, static_cast<uint32_t>(t.range.left), 4); break;
        case ScalarKind::real: {
            const double low = -DBL_MAX;
            uint64_t bits;
            std::memcpy(&bits, &low, sizeof bits);
            put_le(out, bits, 8);
            break;
        }
        case ScalarKind::time: put_le(out, static_cast<uint64_t>(INT64_MIN), 8); break;
        default: out.push_back(0); break;  // 'U', '0', false, NUL, first literal
    }
    return out;
}

}  // namespace

TypeRef builtin_type(std::string_view name) {
    const auto& table = builtins();
    const auto it = table.find(to_lower(name));
    return it == table.end() ? nullptr : it->second;
}

Value default_value(const TypeRef& type) {
    Value v{type, {}};
    if (!type) return v;
    if (type->kind == Type::Kind::file || type->kind == Type::Kind::access) {
        v.bytes.assign(type->byte_size(), 0);
        return v;
    }
    if (type->kind == Type::Kind::record) {  // each field's default; padding 0
        v.bytes.assign(type->record_size, 0);
        for (const auto& field : type->fields) {
            const Value d = default_value(field.type);
            std::copy(d.bytes.begin(), d.bytes.end(), v.bytes.begin() + ptrdiff_t(field.offset));
        }
        return v;
    }
    const auto one = leftmost_scalar(leaf_of(*type));
    const size_t total = size_t(type->scalar_count()) * one.size();
    v.bytes.resize(total);  // zeros: already the leftmost value of most types
    if (total == 0 || std::all_of(one.begin(), one.end(), [](uint8_t b) { return b == 0; })) return v;
    std::copy(one.begin(), one.end(), v.bytes.begin());
    for (size_t filled = one.size(); filled < total; filled *= 2)  // doubling copies
        std::copy_n(v.bytes.begin(), std::min(filled, total - filled), v.bytes.begin() + ptrdiff_t(filled));
    return v;
}

bool same_base_type(const Type& a, const Type& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Type::Kind::scalar: return a.scalar == b.scalar && a.literals == b.literals;
        case Type::Kind::array:
            if (!a.unconstrained && !b.unconstrained && a.range.length() != b.range.length()) return false;
            [[fallthrough]];
        case Type::Kind::file:
        case Type::Kind::access:
            return a.element && b.element ? same_base_type(*a.element, *b.element) : a.element == b.element;
        case Type::Kind::record:
            return a.fields.size() == b.fields.size() &&
                   std::equal(a.fields.begin(), a.fields.end(), b.fields.begin(), [](const auto& x, const auto& y) {
                       return x.name == y.name && same_base_type(*x.type, *y.type);
                   });
    }
    return false;
}

namespace data_file_detail {

const Type& leaf_of(const Type& type) {
    const Type* t = &type;
    while (t->kind == Type::Kind::array && t->element) t = t->element.get();
    return *t;
}

bool is_character_array(const Type& type) {
    if (type.kind != Type::Kind::array || !type.element || type.element->kind != Type::Kind::scalar) return false;
    const auto k = type.element->scalar;
    return k == ScalarKind::std_ulogic || k == ScalarKind::bit || k == ScalarKind::character;
}

std::string describe_range(const Range& r) {
    return std::to_string(r.left) + (r.direction > 0 ? " to " : " downto ") + std::to_string(r.right);
}

std::string describe_type(const Type& t) {
    switch (t.kind) {
        case Type::Kind::scalar:
            if (t.scalar == ScalarKind::integer && !t.name.empty()) {
                const TypeRef base = builtin_type(t.name);
                if (base && (base->range.left != t.range.left || base->range.right != t.range.right ||
                             base->range.direction != t.range.direction))
                    return t.name + " range " + describe_range(t.range);
            }
            if (!t.name.empty()) return t.name;
            if (t.scalar == ScalarKind::enumeration) {
                std::string s = "(";
                for (size_t i = 0; i < t.literals.size(); ++i) s += (i ? ", " : "") + t.literals[i];
                return s + ")";
            }
            return "scalar";
        case Type::Kind::array: {
            const std::string index = t.unconstrained ? (t.range.left == 1 ? "positive range <>" : "natural range <>")
                                                      : describe_range(t.range);
            if (!t.name.empty()) return t.unconstrained ? t.name : t.name + "(" + index + ")";
            return "array(" + index + ") of " + (t.element ? describe_type(*t.element) : "?");
        }
        case Type::Kind::file: return "file of " + (t.element ? describe_type(*t.element) : "?");
        case Type::Kind::access: return "access " + (t.element ? describe_type(*t.element) : "?");
        case Type::Kind::record: {
            if (!t.name.empty()) return t.name;
            std::string s = "record(";
            for (size_t i = 0; i < t.fields.size(); ++i)
                s += (i ? ", " : "") + t.fields[i].name + ": " + describe_type(*t.fields[i].type);
            return s + ")";
        }
    }
    return "?";
}

TypeRef constrain(const TypeRef& base, const Range& range, const std::string& path, int line, const std::string& item) {
    const uint64_t bytes = uint64_t(range.length()) * base->element->byte_size();
    if (bytes > kMaxValueBytes)
        throw DataFileError(path, line, item,
                            "type " + describe_type(*base) + "(" + describe_range(range) + ") is too large (" +
                                std::to_string(bytes) + " bytes, at most " + std::to_string(kMaxValueBytes) + ")");
    auto t = std::make_shared<Type>(*base);
    t->range = range;
    t->unconstrained = false;
    return t;
}

TypeRef constrain_by_count(const TypeRef& base, int64_t count, const std::string& path, int line,
                           const std::string& item) {
    const int64_t left = base->range.left;
    const int64_t right = left + count - 1;
    if (right > INT32_MAX)
        throw DataFileError(
            path, line, item,
            "a value of " + std::to_string(count) + " elements exceeds the index range of " + describe_type(*base));
    return constrain(base, Range{static_cast<int32_t>(left), static_cast<int32_t>(right), 1}, path, line, item);
}

}  // namespace data_file_detail
}  // namespace nelto::engine
