// numeric_std on SIGNED and UNSIGNED. An operand with a metavalue other than 'L' and 'H' gives
// the package's answer at once; the others are computed by the std_logic_arith core (which reads
// 'L' and 'H' as TO_01 does and extends a value the same way), a word at a time.
#include "platform/stdpkg/numeric_std.h"

#include <algorithm>
#include <string>

#include "platform/engine/core/failure.h"
#include "platform/stdpkg/arith.h"
#include "platform/stdpkg/logic_tables.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

namespace {

// Null array results (NAS / NAU): bounds (0 downto 1).
uint8_t* null_result(vector_bounds* result) { return new_result(result, vector_bounds{0, 1, -1, 0}); }

bool has_metavalue(Vector v) {
    for (int32_t i = 0; i < v.length; ++i)
        if (logic_is_x(v[i])) return true;
    return false;
}

uint8_t* all_x(vector_bounds* result, int32_t width) {
    uint8_t* out = new_result(result, downto_bounds(width));
    std::fill(out, out + width, uint8_t(QNI_X));
    return out;
}

// The sum or difference at the longer length.
uint8_t* add_or_subtract(vector_bounds* result, const uint8_t* l, const vector_bounds* lb, const uint8_t* r,
                         const vector_bounds* rb, bool is_signed, bool subtract) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    if (lv.length < 1 || rv.length < 1) return null_result(result);
    const int32_t width = std::max(lv.length, rv.length);
    if (has_metavalue(lv) || has_metavalue(rv)) return all_x(result, width);
    using arith::Operand;
    const Operand a = is_signed ? Operand::signed_vector(lv) : Operand::unsigned_vector(lv);
    const Operand b = is_signed ? Operand::signed_vector(rv) : Operand::unsigned_vector(rv);
    return arith::store(subtract ? arith::minus(a, b, width) : arith::plus(a, b, width), result);
}

void require_natural(const char* operation, int32_t value) {
    if (value < 0)
        nelto_engine_fail((std::string("NUMERIC_STD.") + operation + ": argument " + std::to_string(value) +
                           " is not a NATURAL")
                              .c_str());
}

}  // namespace

extern "C" uint8_t* ieee_numeric_std_resize_signed(char*, vector_bounds* result, const uint8_t* arg,
                                                   const vector_bounds* ab, int32_t new_size) {
    const Vector v = vector_arg(arg, ab);
    if (new_size < 1) return null_result(result);
    uint8_t* out = new_result(result, downto_bounds(new_size));
    if (v.length == 0) {
        std::fill(out, out + new_size, uint8_t(QNI_0));
        return out;
    }
    // Every element takes the sign element; then the low min(length, new_size) - 1 bits are copied.
    std::fill(out, out + new_size, v[0]);
    const int32_t kept = std::min(v.length, new_size) - 1;
    for (int32_t i = 0; i < kept; ++i) out[new_size - 1 - i] = v[v.length - 1 - i];
    return out;
}

extern "C" uint8_t* ieee_numeric_std_resize_unsigned(char*, vector_bounds* result, const uint8_t* arg,
                                                     const vector_bounds* ab, int32_t new_size) {
    const Vector v = vector_arg(arg, ab);
    if (new_size < 1) return null_result(result);
    uint8_t* out = new_result(result, downto_bounds(new_size));
    std::fill(out, out + new_size, uint8_t(QNI_0));
    const int32_t kept = std::min(v.length, new_size);
    for (int32_t i = 0; i < kept; ++i) out[new_size - 1 - i] = v[v.length - 1 - i];
    return out;
}

extern "C" uint8_t* ieee_numeric_std_to_unsigned(char*, vector_bounds* result, int32_t arg, int32_t size) {
    require_natural("TO_UNSIGNED", arg);
    if (size < 1) return null_result(result);
    uint8_t* out = new_result(result, downto_bounds(size));
    uint32_t value = uint32_t(arg);
    for (int32_t i = 0; i < size; ++i) {
        out[size - 1 - i] = (value & 1) ? QNI_1 : QNI_0;
        value >>= 1;
    }
    if (value != 0) report("NUMERIC_STD.TO_UNSIGNED: vector truncated", severity_warning);
    return out;
}

extern "C" uint8_t* ieee_numeric_std_add_signed(char*, vector_bounds* result, const uint8_t* l, const vector_bounds* lb,
                                                const uint8_t* r, const vector_bounds* rb) {
    return add_or_subtract(result, l, lb, r, rb, true, false);
}

extern "C" uint8_t* ieee_numeric_std_sub_signed(char*, vector_bounds* result, const uint8_t* l, const vector_bounds* lb,
                                                const uint8_t* r, const vector_bounds* rb) {
    return add_or_subtract(result, l, lb, r, rb, true, true);
}

extern "C" uint8_t* ieee_numeric_std_sub_unsigned(char*, vector_bounds* result, const uint8_t* l,
                                                  const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    return add_or_subtract(result, l, lb, r, rb, false, true);
}

extern "C" uint8_t* ieee_numeric_std_mod_unsigned(char*, vector_bounds* result, const uint8_t* l,
                                                  const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    if (lv.length < 1 || rv.length < 1) return null_result(result);
    if (has_metavalue(lv) || has_metavalue(rv)) return all_x(result, rv.length);
    using arith::Operand;
    const Operand a = Operand::unsigned_vector(lv), b = Operand::unsigned_vector(rv);
    if (arith::equal(b, Operand::integer(0), rv.length))
        nelto_engine_fail("NUMERIC_STD.\"mod\": DIV, MOD, or REM by zero");
    return arith::store(arith::unsigned_remainder(a, lv.length, b, rv.length), result);
}

extern "C" uint8_t ieee_numeric_std_equal_unsigned_natural(char*, const uint8_t* l, const vector_bounds* lb,
                                                           int32_t r) {
    require_natural("\"=\"", r);
    const Vector lv = vector_arg(l, lb);
    if (lv.length < 1) {
        report("NUMERIC_STD.\"=\": null argument detected, returning FALSE", severity_warning);
        return 0;
    }
    if (has_metavalue(lv)) {
        report("NUMERIC_STD.\"=\": metavalue detected, returning FALSE", severity_warning);
        return 0;
    }
    // Both values extended to at least the integer's 32 bits: equal when the numbers are.
    using arith::Operand;
    return arith::equal(Operand::unsigned_vector(lv), Operand::integer(r), std::max(lv.length, 32)) ? 1 : 0;
}
