// Product tables of constant-coefficient multipliers: the flat BIT vector with which a table
// memory is initialised (entry k holds a slice of k x constant), built on the engine's
// run-time array types, and the bit-vector conversions and product they use.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"
#include "platform/stdpkg/numeric_std.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "platform/stdpkg/std_logic_signed.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

// A BIT or logic vector value with its bounds.
struct vector_value {
    uint8_t* data;
    vector_bounds bounds;
};

vector_value bits_of_int(char* image, int32_t value, int32_t n) {
    vector_value v{};
    v.data = mc::int_to_bit_vector(image, &v.bounds, value, n);
    return v;
}

// The engine's check of slice (high downto low) of a vector with `bounds`; a bound beyond the
// 32-bit range lies outside every vector.
void check_slice(const vector_bounds& bounds, int64_t high, int64_t low) {
    const auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    if (high >= low && (high > INT32_MAX || low < INT32_MIN))
        qni_vhdl_check_range_of_index(bounds.left, bounds.right, bounds.direction, high > INT32_MAX ? INT32_MAX : INT32_MIN);
    qni_vhdl_check_range_of_slice(bounds.left, bounds.right, bounds.direction, clamp(high), clamp(low), -1);
}

// result(s*k + s - 1 downto s*k) := product(o + s - 1 downto o), after the engine's slice checks;
// both vectors are indexed downto 0.
void place_slice(uint8_t* result, const vector_bounds& result_bounds, const uint8_t* product,
                 const vector_bounds& product_bounds, int32_t s, int32_t o, int32_t k) {
    const int64_t result_low = int64_t(s) * k;
    const int64_t result_high = result_low + s - 1;
    const int64_t product_high = int64_t(o) + s - 1;
    check_slice(result_bounds, result_high, result_low);
    check_slice(product_bounds, product_high, o);
    if (s <= 0) return;
    std::memcpy(result + (result_bounds.left - result_high), product + (product_bounds.left - product_high),
                std::size_t(s));
}

// The flat table with every product computed by `product_of(k)`.
template <class ProductOf>
uint8_t* flat_table(vector_bounds* result, int32_t count, int32_t s, int32_t o, int32_t length,
                    ProductOf product_of) {
    uint8_t* out = new_result(result, downto_zero(length));
    std::memset(out, 0, std::size_t(std::max(length, 0)));
    for (int32_t k = 0; k < count; ++k) {
        const vector_value product = product_of(k);
        place_slice(out, *result, product.data, product.bounds, s, o, k);
    }
    return out;
}

}  // namespace

extern "C" {

// constant_string_to_bits
uint8_t* tamrelcorelib_p_1705937335_sub_736350426_2248822682(char* image, vector_bounds* result, const uint8_t* s,
                                                             const vector_bounds* s_bounds, int32_t n) {
    const array_arg text{s, s_bounds};
    const int32_t length = std::max(n, 0);
    uint8_t* out = new_result(result, downto_zero(length));
    std::memset(out, 0, std::size_t(length));
    // Element k (0 upward) from the string's right end leftward.
    for (int32_t k = 0; k < length && k < text.length(); ++k) {
        const uint8_t c = text.from_left(text.length() - 1 - k);
        if (c == '1') out[length - 1 - k] = 1;
        else if (c != '0') message(image).text(texts::cstb_bad).string(text).report(severity_failure);
    }
    return out;
}

// int_to_bit_vector
uint8_t* tamrelcorelib_p_1705937335_sub_1252306224_2248822682(char*, vector_bounds* result, int32_t v, int32_t n) {
    vector_bounds wide_bounds{}, low_bounds{};
    const uint8_t* wide = ieee_numeric_std_to_unsigned(IEEE_P_1242562249, &wide_bounds, v, 32);
    const uint8_t* low = ieee_numeric_std_resize_unsigned(IEEE_P_1242562249, &low_bounds, wide, &wide_bounds, n);
    return ieee_std_logic_1164_to_bitvector(IEEE_P_2592010699, result, low, &low_bounds, 0);
}

// bit_vector_product
uint8_t* tamrelcorelib_p_1705937335_sub_2129567806_2248822682(char*, vector_bounds* result, const uint8_t* x,
                                                              const vector_bounds* x_bounds, const uint8_t* y,
                                                              const vector_bounds* y_bounds, uint8_t x_signed,
                                                              uint8_t y_signed) {
    const auto extended = [](const uint8_t* bits, const vector_bounds* bounds, bool sign, vector_value& out) {
        vector_bounds logic_bounds{};
        const uint8_t* logic = ieee_std_logic_1164_to_stdlogicvector_bv(IEEE_P_2592010699, &logic_bounds, bits, bounds);
        const int32_t n = logic_bounds.length + 1;
        out.data = sign ? ieee_numeric_std_resize_signed(IEEE_P_1242562249, &out.bounds, logic, &logic_bounds, n)
                        : ieee_numeric_std_resize_unsigned(IEEE_P_1242562249, &out.bounds, logic, &logic_bounds, n);
    };
    vector_value xe{}, ye{};
    extended(x, x_bounds, x_signed != 0, xe);
    extended(y, y_bounds, y_signed != 0, ye);
    vector_bounds product_bounds{};
    const uint8_t* product =
        ieee_std_logic_signed_mult_stdv_stdv(IEEE_P_0774719531, &product_bounds, xe.data, &xe.bounds, ye.data, &ye.bounds);
    // The low length(x) + length(y) elements (a null operand gives a null product).
    const int32_t keep = std::min(std::max(xe.bounds.length - 1, 0) + std::max(ye.bounds.length - 1, 0),
                                  std::max(product_bounds.length, 0));
    const vector_bounds low_bounds = downto_zero(keep);
    return ieee_std_logic_1164_to_bitvector(IEEE_P_2592010699, result, product + (product_bounds.length - keep),
                                            &low_bounds, 0);
}

// constant_product_table
uint8_t* tamrelcorelib_p_1705937335_sub_533801218_2248822682(char* image, vector_bounds* result, int32_t n,
                                                             int32_t coefficient_type, int32_t d, int32_t count,
                                                             int32_t s, int32_t o, const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds, int32_t length) {
    // The run-time types of the table: products of n + d bits, indexed 0 to count - 1.
    const int32_t p = int32_t(int64_t(n) + d);
    const vector_bounds element_bounds = downto_zero(p);
    const vector_bounds table_bounds{0, count - 1, 1, std::max(count, 0)};
    qni_type element_subtype{}, table_base{}, table_type{};
    qni_create_subtype(&element_subtype, "t_prodDummyElemSubtype", type_at(image, L::type_bit_vector), &element_bounds,
                       23);
    qni_create_unconstr_array_type(&table_base, "t_prodBase", &element_subtype, 1, type_at(image, L::type_integer));
    qni_create_subtype(&table_type, "t_prod", &table_base, &table_bounds, 2);
    const int64_t table_size = table_type.size;
    auto* table = static_cast<uint8_t*>(qni_get_memory(table_size));
    qni_type_set_default_value(&table_type, table, &table_type.bounds);

    vector_value coef{};
    coef.data = mc::constant_string_to_bits(image, &coef.bounds, coefficient, coefficient_bounds, n);
    const bool coef_signed = is_signed(coefficient_type);
    for (int32_t i = 0; i < count; ++i) {
        const vector_value digit = bits_of_int(image, i, d);
        vector_bounds product_bounds{};
        const uint8_t* product = mc::bit_vector_product(image, &product_bounds, digit.data, &digit.bounds, coef.data,
                                                        &coef.bounds, 0, coef_signed ? 1 : 0);
        if (product_bounds.length != p) qni_size_not_matching(p, product_bounds.length, 0);
        std::memcpy(table + int64_t(i) * p, product, std::size_t(std::max(p, 0)));
    }
    uint8_t* out = flat_table(result, count, s, o, length, [&](int32_t k) {
        return vector_value{table + int64_t(k) * p, element_bounds};
    });
    qni_put_memory(table_size, table);
    qni_delete_type(&table_type, 2);
    return out;
}

// constant_product_rom
uint8_t* tamrelcorelib_p_1705937335_sub_735004260_2248822682(
    char* image, vector_bounds* result, int32_t n, int32_t d, int32_t digit_type, int32_t coefficient_type,
    int32_t signed_digits, int32_t, int32_t count, int32_t s, int32_t o, const uint8_t* coefficient,
    const vector_bounds* coefficient_bounds, int32_t flag, int32_t length, int32_t, int32_t) {
    if ((signed_digits == 0 && is_unsigned(digit_type)) || flag == 0)
        return mc::constant_product_table(image, result, n, coefficient_type, d, count, s, o, coefficient,
                                          coefficient_bounds, length);
    // Digits read as d-bit two's complement numbers when they are signed.
    const bool digits_signed = is_signed(digit_type) || signed_digits != 0;
    vector_value coef{};
    coef.data = mc::constant_string_to_bits(image, &coef.bounds, coefficient, coefficient_bounds, n);
    const bool coef_signed = is_signed(coefficient_type);
    return flat_table(result, count, s, o, length, [&](int32_t k) {
        const vector_value digit = bits_of_int(image, k, d);
        vector_value product{};
        product.data = mc::bit_vector_product(image, &product.bounds, digit.data, &digit.bounds, coef.data,
                                              &coef.bounds, digits_signed ? 1 : 0, coef_signed ? 1 : 0);
        return product;
    });
}

// counter_carry_position: a counter of b positions stepped a times; each position counts to 2,
// then clears and moves the count on to the next position.
int32_t tamrelcorelib_p_1705937335_sub_2206824487_2248822682(char* image, int32_t a, int32_t b) {
    const vector_bounds bounds{1, b, 1, std::max(b, 0)};
    qni_type base{}, counts_type{};
    qni_create_unconstr_array_type(&base, "num_al_typeBase", type_at(image, L::type_integer), 1,
                                   type_at(image, L::type_integer));
    qni_create_subtype(&counts_type, "num_al_type", &base, &bounds, 2);
    const int64_t size = counts_type.size;
    auto* counts = static_cast<int32_t*>(qni_get_memory(size));
    qni_mem_set_int(counts, 0, counts_type.bounds.length);
    int32_t position = 1;
    for (int32_t step = 0; step < a; ++step) {
        qni_vhdl_check_range_of_index(1, b, 1, position);
        int32_t& count = counts[position - 1];
        if (++count == 2) {
            count = 0;
            ++position;
        } else {
            position = 1;
        }
    }
    qni_put_memory(size, counts);
    qni_delete_type(&counts_type, 2);
    return position;
}

}  // extern "C"
