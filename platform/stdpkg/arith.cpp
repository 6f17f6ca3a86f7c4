#include "platform/stdpkg/arith.h"

#include "platform/stdpkg/logic_tables.h"

namespace nelto::stdpkg::arith {

namespace {

constexpr const char* metavalue_warning =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";

uint8_t to_binary(uint8_t v) {
    if (v == QNI_0 || v == QNI_L) return QNI_0;
    if (v == QNI_1 || v == QNI_H) return QNI_1;
    return QNI_X;
}

bool has_metavalue(Vector v) {
    for (int32_t i = 0; i < v.length; ++i)
        if (logic_is_x(v[i])) return true;
    return false;
}

Bits all_x(int32_t width) { return Bits(size_t(width > 0 ? width : 0), QNI_X); }

// Sum of a, b (or its complement) and a carry, at `width` bits.
Bits add(const Operand& a, const Operand& b, int32_t width, bool complement_b, bool carry_in) {
    if (width <= 0) return {};
    if (a.unknown() || b.unknown()) return all_x(width);
    Bits sum(size_t(width), QNI_0);
    bool carry = carry_in;
    for (int32_t i = 0; i < width; ++i) {
        const bool x = a.bit(i) == QNI_1;
        const bool y = (b.bit(i) == QNI_1) != complement_b;
        sum[size_t(i)] = (x != y) != carry ? QNI_1 : QNI_0;
        carry = (x && y) || (x && carry) || (y && carry);
    }
    return sum;
}

}  // namespace

Operand Operand::unsigned_vector(Vector v) {
    Operand o;
    o.vector_ = v;
    o.unknown_ = has_metavalue(v);
    if (o.unknown_) report(metavalue_warning, severity_warning);
    return o;
}

Operand Operand::signed_vector(Vector v) {
    Operand o = unsigned_vector(v);
    o.signed_ = true;
    return o;
}

Operand Operand::integer(int32_t value) {
    Operand o;
    o.kind_ = Kind::integer;
    o.integer_ = value;
    return o;
}

Operand Operand::unsigned_bits(const Bits& bits) {
    Operand o;
    o.kind_ = Kind::bits;
    o.bits_ = &bits;
    o.unknown_ = !bits.empty() && bits.back() == QNI_X;
    if (o.unknown_) report(metavalue_warning, severity_warning);
    return o;
}

uint8_t Operand::bit(int32_t i) const {
    if (unknown_) return QNI_X;
    switch (kind_) {
        case Kind::integer: return ((integer_ >> (i < 31 ? i : 31)) & 1) ? QNI_1 : QNI_0;
        case Kind::bits: return i < int32_t(bits_->size()) ? (*bits_)[size_t(i)] : uint8_t(QNI_0);
        case Kind::vector: break;
    }
    const int32_t n = vector_.length;
    if (i < n) return to_binary(vector_[n - 1 - i]);
    return signed_ && n > 0 ? to_binary(vector_[0]) : uint8_t(QNI_0);
}

Bits plus(const Operand& a, const Operand& b, int32_t width) { return add(a, b, width, false, false); }

Bits minus(const Operand& a, const Operand& b, int32_t width) { return add(a, b, width, true, true); }

Bits mult_signed(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b) {
    const int32_t width = width_a + width_b;
    if (width <= 0) return {};
    if (a.unknown() || b.unknown()) return all_x(width);
    // Shift and add of the operands sign-extended to the product width (bit() extends them): the
    // low `width` bits of that product are the two's complement product.
    Bits product(size_t(width), QNI_0);
    for (int32_t i = 0; i < width; ++i) {
        if (a.bit(i) != QNI_1) continue;
        bool carry = false;
        for (int32_t j = i; j < width; ++j) {
            const bool x = product[size_t(j)] == QNI_1;
            const bool y = b.bit(j - i) == QNI_1;
            product[size_t(j)] = (x != y) != carry ? QNI_1 : QNI_0;
            carry = (x && y) || (x && carry) || (y && carry);
        }
    }
    return product;
}

bool equal(const Operand& a, const Operand& b, int32_t width) {
    for (int32_t i = 0; i < width; ++i)
        if (a.bit(i) != b.bit(i)) return false;
    return true;
}

namespace {
bool unsigned_loop(const Operand& a, const Operand& b, int32_t bits, bool result) {
    for (int32_t i = 0; i < bits; ++i) {
        const bool a_is_0 = a.bit(i) == QNI_0;
        const bool b_is_1 = b.bit(i) == QNI_1;
        result = (a_is_0 && b_is_1) || (a_is_0 && result) || (b_is_1 && result);
    }
    return result;
}
}  // namespace

bool unsigned_less(const Operand& a, const Operand& b, int32_t width) { return unsigned_loop(a, b, width, false); }

bool unsigned_less_equal(const Operand& a, const Operand& b, int32_t width) {
    return unsigned_loop(a, b, width, true);
}

bool signed_less(const Operand& a, const Operand& b, int32_t width) {
    if (width <= 0) return false;
    const uint8_t sign_a = a.bit(width - 1), sign_b = b.bit(width - 1);
    if (sign_a != sign_b) return sign_a == QNI_1;
    return unsigned_loop(a, b, width - 1, false);
}

uint8_t* store(const Bits& bits, vector_bounds* result) {
    const auto n = int32_t(bits.size());
    uint8_t* out = new_result(result, downto_bounds(n));
    for (int32_t i = 0; i < n; ++i) out[i] = bits[size_t(n - 1 - i)];
    return out;
}

}  // namespace nelto::stdpkg::arith
