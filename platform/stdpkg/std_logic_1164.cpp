// std_logic_1164: logical operators, conversions and the resolution function.
#include "platform/stdpkg/std_logic_1164.h"

#include <string>

#include "platform/stdpkg/logic_tables.h"
#include "platform/stdpkg/vectors.h"

using namespace nelto::stdpkg;

namespace {

namespace L = layout::ieee_p_2592010699;

// The scalar operators: an entry of one table each.
template <std::size_t Offset>
uint8_t binary(const char* image, const uint8_t (&canonical)[logic_values][logic_values], uint8_t l, uint8_t r) {
    return logic_entry<Offset>(image, &canonical[0][0], logic_values * logic_index(l) + logic_index(r));
}
template <std::size_t Offset>
uint8_t unary(const char* image, const uint8_t (&canonical)[logic_values], uint8_t v) {
    return logic_entry<Offset>(image, canonical, logic_index(v));
}

using BinaryOp = uint8_t (*)(const LogicTables&, uint8_t, uint8_t);

uint8_t* vector_op(const char* image, const char* name, BinaryOp op, vector_bounds* result, const uint8_t* l,
                   const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    const Vector lv = vector_arg(l, lb), rv = vector_arg(r, rb);
    uint8_t* out = new_result(result, to_bounds(1, lv.length));
    if (lv.length != rv.length) {
        report(std::string("arguments of overloaded '") + name + "' operator are not of the same length",
               severity_failure);
        for (int32_t i = 0; i < lv.length; ++i) out[i] = QNI_U;
        return out;
    }
    const LogicTables& t = logic_tables_of(image);
    for (int32_t i = 0; i < lv.length; ++i) out[i] = op(t, lv[i], rv[i]);
    return out;
}

uint8_t* convert_to_downto(vector_bounds* result, const uint8_t* data, const vector_bounds* bounds,
                           uint8_t (*convert)(uint8_t, uint8_t), uint8_t extra) {
    const Vector v = vector_arg(data, bounds);
    uint8_t* out = new_result(result, downto_bounds(v.length));
    for (int32_t i = 0; i < v.length; ++i) out[i] = convert(v[i], extra);
    return out;
}

}  // namespace

extern "C" uint8_t ieee_std_logic_1164_resolved(char* image, const uint8_t* values, const vector_bounds* bounds) {
    const Vector v = vector_arg(values, bounds);
    if (v.length == 1) return v[0];
    const LogicTables& t = logic_tables_of(image);
    uint8_t result = QNI_Z;  // the weakest value
    for (int32_t i = 0; i < v.length; ++i) result = logic_resolve(t, result, v[i]);
    return result;
}

extern "C" uint8_t ieee_std_logic_1164_and(char* image, uint8_t l, uint8_t r) {
    return binary<L::table_and_table>(image, canonical_logic_tables.and_table, l, r);
}
extern "C" uint8_t ieee_std_logic_1164_or(char* image, uint8_t l, uint8_t r) {
    return binary<L::table_or_table>(image, canonical_logic_tables.or_table, l, r);
}
extern "C" uint8_t ieee_std_logic_1164_xor(char* image, uint8_t l, uint8_t r) {
    return binary<L::table_xor_table>(image, canonical_logic_tables.xor_table, l, r);
}
extern "C" uint8_t ieee_std_logic_1164_not(char* image, uint8_t v) {
    return unary<L::table_not_table>(image, canonical_logic_tables.not_table, v);
}

extern "C" uint8_t* ieee_std_logic_1164_and_slv(char* image, vector_bounds* result, const uint8_t* l,
                                                const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    return vector_op(image, "and", logic_and, result, l, lb, r, rb);
}
extern "C" uint8_t* ieee_std_logic_1164_or_slv(char* image, vector_bounds* result, const uint8_t* l,
                                               const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    return vector_op(image, "or", logic_or, result, l, lb, r, rb);
}
extern "C" uint8_t* ieee_std_logic_1164_xor_slv(char* image, vector_bounds* result, const uint8_t* l,
                                                const vector_bounds* lb, const uint8_t* r, const vector_bounds* rb) {
    return vector_op(image, "xor", logic_xor, result, l, lb, r, rb);
}
extern "C" uint8_t* ieee_std_logic_1164_not_slv(char* image, vector_bounds* result, const uint8_t* l,
                                                const vector_bounds* lb) {
    const Vector lv = vector_arg(l, lb);
    const LogicTables& t = logic_tables_of(image);
    uint8_t* out = new_result(result, to_bounds(1, lv.length));
    for (int32_t i = 0; i < lv.length; ++i) out[i] = logic_not(t, lv[i]);
    return out;
}

extern "C" uint8_t ieee_std_logic_1164_to_x01(char* image, uint8_t s) {
    return unary<L::table_cvt_to_x01>(image, canonical_logic_tables.to_x01, s);
}
extern "C" uint8_t ieee_std_logic_1164_to_x01_bit(char*, uint8_t b) { return b ? QNI_1 : QNI_0; }

extern "C" uint8_t* ieee_std_logic_1164_to_stdlogicvector_bv(char*, vector_bounds* result, const uint8_t* b,
                                                             const vector_bounds* bb) {
    return convert_to_downto(result, b, bb, [](uint8_t bit, uint8_t) -> uint8_t { return bit ? QNI_1 : QNI_0; }, 0);
}
extern "C" uint8_t* ieee_std_logic_1164_to_stdlogicvector_suv(char*, vector_bounds* result, const uint8_t* s,
                                                              const vector_bounds* sb) {
    return convert_to_downto(result, s, sb, [](uint8_t v, uint8_t) { return v; }, 0);
}
extern "C" uint8_t* ieee_std_logic_1164_to_bitvector(char*, vector_bounds* result, const uint8_t* s,
                                                     const vector_bounds* sb, uint8_t xmap) {
    return convert_to_downto(
        result, s, sb,
        [](uint8_t v, uint8_t x) -> uint8_t {
            if (v == QNI_0 || v == QNI_L) return 0;
            if (v == QNI_1 || v == QNI_H) return 1;
            return x ? 1 : 0;
        },
        xmap);
}

extern "C" uint8_t ieee_std_logic_1164_is_x(char*, uint8_t s) { return logic_is_x(s) ? 1 : 0; }
extern "C" uint8_t ieee_std_logic_1164_is_x_slv(char*, const uint8_t* s, const vector_bounds* sb) {
    const Vector v = vector_arg(s, sb);
    for (int32_t i = 0; i < v.length; ++i)
        if (logic_is_x(v[i])) return 1;
    return 0;
}
