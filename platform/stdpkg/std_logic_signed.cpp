// std_logic_signed over the std_logic_arith core.
#include "platform/stdpkg/std_logic_signed.h"

#include <algorithm>

#include "platform/stdpkg/arith.h"

using namespace nelto::stdpkg;
using arith::Operand;

namespace {

bool signed_equal(const uint8_t* l, const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    const Operand lo = Operand::signed_vector(lv);
    const Operand ro = Operand::signed_vector(rv);
    return arith::equal(lo, ro, std::max(lv.length, rv.length));
}

}  // namespace

extern "C" uint8_t ieee_std_logic_signed_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                         const uint8_t* r, const vector_bounds* rb) {
    return signed_equal(l, lb, r, rb) ? 1 : 0;
}

extern "C" uint8_t ieee_std_logic_signed_not_equal_stdv_stdv(char*, const uint8_t* l, const vector_bounds* lb,
                                                             const uint8_t* r, const vector_bounds* rb) {
    return signed_equal(l, lb, r, rb) ? 0 : 1;
}

extern "C" uint8_t* ieee_std_logic_signed_mult_stdv_stdv(char*, vector_bounds* result, const uint8_t* l,
                                                         const vector_bounds* lb, const uint8_t* r,
                                                         const vector_bounds* rb) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    const Operand lo = Operand::signed_vector(lv);
    const Operand ro = Operand::signed_vector(rv);
    return arith::store(arith::mult_signed(lo, lv.length, ro, rv.length), result);
}
