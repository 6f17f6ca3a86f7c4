// std_logic_unsigned over the std_logic_arith core.
#include "platform/stdpkg/std_logic_unsigned.h"

#include <algorithm>

#include "platform/stdpkg/arith.h"

using namespace nelto::stdpkg;
using arith::Operand;

namespace {

struct UnsignedPair {
    Operand l, r;
    int32_t width;
};

// Both operands converted in argument order (each warns on its own metavalue; the elements of
// a braced list are evaluated in order), in place.
UnsignedPair unsigned_pair(const uint8_t* l, const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    return {Operand::unsigned_vector(lv), Operand::unsigned_vector(rv), std::max(lv.length, rv.length)};
}

}  // namespace

extern "C" uint8_t* ieee_std_logic_unsigned_plus_stdv_stdv(char*, vector_bounds* result, const uint8_t* l,
                                                           const vector_bounds* lb, const uint8_t* r,
                                                           const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::store(arith::plus(p.l, p.r, p.width), result);
}

extern "C" uint8_t* ieee_std_logic_unsigned_minus_stdv_stdv(char*, vector_bounds* result, const uint8_t* l,
                                                            const vector_bounds* lb, const uint8_t* r,
                                                            const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::store(arith::minus(p.l, p.r, p.width), result);
}

extern "C" uint8_t* ieee_std_logic_unsigned_plus_stdv_int(char*, vector_bounds* result, const uint8_t* l,
                                                          const vector_bounds* lb, int32_t r) {
    // The package adds at L'length + 1 bits as signed numbers, then converts the sum back to an
    // unsigned value of L'length bits (which warns once more when the sum is 'X').
    const Vector lv = vector_arg(l, lb);
    const arith::Bits sum = arith::plus(Operand::unsigned_vector(lv), Operand::integer(r), lv.length + 1);
    return Operand::unsigned_bits(sum).store(lv.length, result);
}

extern "C" uint8_t ieee_std_logic_unsigned_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                           const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::equal(p.l, p.r, p.width) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_not_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                               const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::equal(p.l, p.r, p.width) ? 0 : 1;
}

extern "C" uint8_t ieee_std_logic_unsigned_less_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                          const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::unsigned_less(p.l, p.r, p.width) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_greater_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                             const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::unsigned_less(p.r, p.l, p.width) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_less_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                                const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::unsigned_less_equal(p.l, p.r, p.width) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_greater_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                                   const uint8_t* r, const vector_bounds* rb) {
    const UnsignedPair p = unsigned_pair(l, lb, r, rb);
    return arith::unsigned_less_equal(p.r, p.l, p.width) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_less_stdv_int(char*, const uint8_t* l, const vector_bounds* lb, int32_t r) {
    const Vector lv = vector_arg(l, lb);
    return arith::signed_less(Operand::unsigned_vector(lv), Operand::integer(r), lv.length + 1) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_unsigned_greater_stdv_int(char*, const uint8_t* l, const vector_bounds* lb,
                                                            int32_t r) {
    const Vector lv = vector_arg(l, lb);
    return arith::signed_less(Operand::integer(r), Operand::unsigned_vector(lv), lv.length + 1) ? 1 : 0;
}
