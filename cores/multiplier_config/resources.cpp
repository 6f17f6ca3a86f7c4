// What a multiplier configuration costs: LUTs of adder-tree multipliers and of what embedded
// multipliers leave over, embedded multipliers of two family generations, and the tables of
// constant-coefficient multipliers.
#include <algorithm>
#include <vector>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

// Adders on each level of the tree that sums h partial products (h = 1 to 32).
struct adder_levels {
    int32_t c1, c2, c3, c4, c5;
};
constexpr adder_levels kAdderTree[33] = {
    {0, 0, 0, 0, 0},                                                    // h = 0: unused
    {0, 0, 0, 0, 0},  {1, 0, 0, 0, 0},  {1, 1, 0, 0, 0},  {2, 1, 0, 0, 0},  // 1 to 4
    {2, 1, 1, 0, 0},  {3, 1, 1, 0, 0},  {3, 2, 1, 0, 0},  {4, 2, 1, 0, 0},  // 5 to 8
    {4, 2, 1, 1, 0},  {5, 2, 1, 1, 0},  {5, 2, 2, 1, 0},  {6, 3, 2, 1, 0},  // 9 to 12
    {6, 3, 2, 1, 0},  {7, 2, 2, 1, 0},  {7, 3, 2, 1, 0},  {8, 4, 2, 1, 0},  // 13 to 16
    {8, 4, 2, 1, 1},  {9, 4, 2, 1, 1},  {9, 5, 2, 1, 1},  {10, 5, 2, 1, 1}, // 17 to 20
    {10, 5, 3, 1, 1}, {11, 6, 3, 1, 1}, {11, 6, 3, 2, 1}, {12, 6, 3, 1, 1}, // 21 to 24
    {12, 7, 3, 1, 1}, {13, 7, 3, 1, 1}, {13, 7, 3, 2, 1}, {14, 7, 3, 2, 1}, // 25 to 28
    {14, 7, 4, 2, 1}, {15, 7, 4, 2, 1}, {15, 8, 4, 2, 1}, {16, 8, 4, 2, 1}, // 29 to 32
};

// A rectangle of the product left to LUTs; its widths are worked out in 64 bits.
struct rectangle {
    int64_t width1 = 0, width2 = 0;
    int64_t sum() const { return width1 + width2; }
    // lut_mult_cost of it; a width outside INTEGER ends the run (cost 0).
    int64_t cost(char* image) const {
        if (width1 != int32_t(width1) || width2 != int32_t(width2)) {
            report_text(image, texts::result_overflow, severity_failure);
            return 0;
        }
        return mc::lut_mult_cost(image, int32_t(width1), int32_t(width2));
    }
};

utility::family_name family_of(const uint8_t* data, const vector_bounds* bounds) { return {data, bounds}; }

bool wide_family(const family_classes& classes) { return classes.b() || classes.t1() || classes.g(); }

// A BIT vector value owned by the caller.
struct bits {
    std::vector<uint8_t> data;
    vector_bounds bounds;
};
// n elements (n - 1 downto 0): all ones, or a 1 followed by zeros.
bits ones(int32_t n) { return {std::vector<uint8_t>(std::size_t(std::max(n, 0)), 1), downto_zero(n)}; }
bits one_then_zeros(int32_t n) {
    bits b{std::vector<uint8_t>(std::size_t(std::max(n, 0)), 0), downto_zero(n)};
    if (n > 0) b.data[0] = 1;
    return b;
}

// bit_vector_significant_width of bit_vector_product(x, y, x signed, y signed).
int32_t product_width(char* image, const uint8_t* x, const vector_bounds* xb, const uint8_t* y,
                      const vector_bounds* yb, bool x_signed, bool y_signed, int32_t type, bool positive) {
    vector_bounds pb{};
    const uint8_t* p = mc::bit_vector_product(image, &pb, x, xb, y, yb, x_signed ? 1 : 0, y_signed ? 1 : 0);
    return mc::bit_vector_significant_width(image, p, &pb, type, positive ? 1 : 0);
}

// Tables of a constant over digits of k bits of a `width`-bit operand.
int32_t kcm_tables(char* image, int32_t width, int32_t k) {
    return mc::ceil_divide_int(image, mc::round_up_multiple_int(image, width, 0, k, 1), k);
}

}  // namespace

extern "C" {

// lut_mult_cost
int32_t tamrelcorelib_p_1705937335_sub_3346548187_2248822682(char* image, int32_t x, int32_t y) {
    const codes k{image};
    const int64_t u = mc::config_max(image, x, y);
    const int64_t v = utility::core_min(x, y);
    if (k.trace_a()) {
        report_value(image, texts::lmc_u, int32_t(u), severity_error);
        report_value(image, texts::lmc_v, int32_t(v), severity_error);
    }
    const int64_t h = v / 2 + (v % 2 != 0 && v > 0 ? 1 : 0);
    const int64_t w = u + 2;
    int64_t cost = v > 1 ? (v / 2) * w : u;
    if (v % 2 != 0 && h > 1) cost += v;
    if (h >= 1 && h <= 32) {
        const adder_levels& c = kAdderTree[h];
        cost += w * c.c1 + (w + 2) * c.c2 + (w + 6) * c.c3 + (w + 14) * c.c4 + (w + 30) * c.c5;
    }
    return integer_result(image, cost);
}

// remainder_lut_cost
int32_t tamrelcorelib_p_1705937335_sub_199108086_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds,
                                                            const operand_ports* ports) {
    const codes k{image};
    const family_classes classes{family_of(family, family_bounds)};
    const embedded_geometry geometry = *mc::embedded_mult_geometry(image, family, family_bounds);
    const int32_t rows = mc::embedded_rows(image, family, family_bounds, ports);
    const int32_t cols = mc::embedded_cols(image, family, family_bounds, ports);
    const int64_t w1 = ports->a_width, w2 = ports->b_width;
    const int64_t g0 = geometry.a_port, g1 = geometry.b_port;
    const int32_t u1 = is_unsigned(ports->a_type) ? 1 : 0;
    const int32_t u2 = is_unsigned(ports->b_type) ? 1 : 0;
    const int32_t reach1 = u1 && w1 >= g0 ? 1 : 0;
    const int32_t reach2 = u2 && w2 >= g1 ? 1 : 0;
    // The widths that the grid covers.
    int64_t a = 0, b = 0;
    if (rows == 1 && cols == 1) a = std::max(w1, g0) - reach1, b = g1 - reach2;
    else if (rows == 2 && cols == 1) a = g0 + 17 - reach1, b = g1 - reach2;
    else if (rows == 1 && cols == 2) a = g1 + 17 - u1, b = g0 - u2;
    else if (rows == 2 && cols == 2) a = g0 + 17 - u1, b = g1 + 17 - u2;
    const int32_t code = mc::embedded_structure_code(image, family, family_bounds, rows, cols, ports, &geometry);

    int64_t cost = 0;
    if (code == k.structure_one_extra()) {
        rectangle r;
        if (a < w1 && !(b < w2 && b >= g1)) r = {w1 - a, w2};
        else if (a >= w1 && (b < w2 || b < g1)) r = {w1, w2 - b};
        cost = r.cost(image);
    } else if (code == k.structure_two_extra()) {
        rectangle r1, r2;
        if (w1 >= a && w2 >= b) r1 = {a, w2 - b}, r2 = {w1 - a, w2};
        else if (w2 >= a && w1 >= b) r1 = {b, w2 - a}, r2 = {w1 - a, w2};
        cost = r1.cost(image) + r2.cost(image) + std::max(r1.sum(), r2.sum()) + 1;
        if (!wide_family(classes)) cost += a + b;
    }
    return integer_result(image, cost);
}

// kcm_address_bits
int32_t tamrelcorelib_p_1705937335_sub_2563896606_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t option) {
    const codes k{image};
    if (option != k.lut_table_option()) return 9;
    const bool six = utility::family_in_list_09(family_of(family, family_bounds));
    if (k.trace_a()) report_text(image, six ? texts::kab_six : texts::kab_four, severity_note);
    return six ? 6 : 4;
}

// memory_depth_round
int32_t tamrelcorelib_p_1705937335_sub_3082368423_2248822682(char* image, int32_t depth, int32_t option) {
    const codes k{image};
    const auto round_up = [](int64_t n, int64_t m) { return n % m == 0 ? n : n + m - ((n % m) + m) % m; };
    const int32_t below = depth == INT32_MIN ? depth : depth - 1;
    const int64_t power = int64_t(1) << mc::bit_length30(image, below);
    if (option != k.lut_table_option()) {
        if (depth < 17) return 16;
        if (depth < 257) return int32_t(power);
        return integer_result(image, round_up(depth, 256));
    }
    return integer_result(image, round_up(depth, power));
}

// check_kcm_memory_option
int32_t tamrelcorelib_p_1705937335_sub_1345852107_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t option,
                                                             int32_t, int32_t flag_b, int32_t width, int32_t type,
                                                             int32_t pad, uint8_t up, int32_t force) {
    const codes k{image};
    const int32_t bits = mc::kcm_address_bits(image, family, family_bounds, option);
    const int32_t tables = mc::ceil_divide_int(image, mc::round_up_multiple_int(image, width, pad, bits, up), bits);
    const bool single = !up && (!is_unsigned(type) || pad != 0) && tables < 2;
    const int64_t extra = single ? 1 : int64_t(tables) - 1;
    if (option == k.lut_table_option() || flag_b != 0 || force == 0 || extra > 0) return option;
    message(image)
        .text(texts::ckmo_1)
        .text(texts::ckmo_2)
        .text(texts::ckmo_option_name)
        .text(texts::ckmo_3)
        .text(texts::ckmo_4)
        .text(texts::ckmo_option_name)
        .report(severity_failure);
    return k.lut_table_option();
}

// kcm_product_width
int32_t tamrelcorelib_p_1705937335_sub_2700820061_2248822682(char* image, int32_t n, int32_t t,
                                                             const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds, int32_t given,
                                                             int32_t m, int32_t mt, int32_t g, uint8_t last,
                                                             uint8_t f) {
    const codes k{image};
    if (k.trace_c()) {
        message(image)
            .text(texts::kpw_head)
            .integer(n)
            .text(texts::kpw_sep)
            .integer(t)
            .text(texts::kpw_sep)
            .string(coefficient, coefficient_bounds)
            .text(texts::kpw_sep)
            .integer(given)
            .text(texts::kpw_sep)
            .integer(m)
            .text(texts::kpw_sep)
            .integer(mt)
            .text(texts::kpw_sep)
            .integer(g)
            .text(texts::kpw_sep)
            .boolean(last)
            .text(texts::kpw_sep)
            .boolean(f)
            .report(severity_note);
    }
    const int32_t unsigned_code = utility::operand_unsigned_code();
    const int32_t signed_code = utility::operand_signed_code();
    if (given == 0 && !f) {
        mt = unsigned_code;
        g = 0;
    }
    const bits x = ones(m);
    const bits y = ones(n);
    int32_t result;
    qni_type_set_default_value(type_at(image, L::type_integer), &result, nullptr);
    if (k.trace_c()) report_value(image, texts::kpw_initial, result, severity_note);

    const bool t_signed = t == signed_code;
    const bool t_unsigned = t == unsigned_code;
    const array_arg coef{coefficient, coefficient_bounds};
    if (n == 1 && t_unsigned) {
        const bool low_zero = coef.length() > 0 && coef.at(coef.high()) == '0';
        result = low_zero && given != 0 ? 1 : integer_result(image, int64_t(m) + (last && g != 0 ? 1 : 0));
    } else {
        bits v;
        if (given != 0) {
            vector_bounds vb{};
            const uint8_t* data = mc::constant_string_to_bits(image, &vb, coefficient, coefficient_bounds, n);
            v = {std::vector<uint8_t>(data, data + std::max(vb.length, 0)), vb};
        } else {
            v = t_unsigned ? ones(n) : one_then_zeros(n);
        }
        if (!last || mt == unsigned_code) {
            if (m == 1 && v.data == y.data && !t_unsigned && given != 0)
                result = 1;
            else
                result = product_width(image, x.data.data(), &x.bounds, v.data.data(), &v.bounds, false, t_signed, t,
                                       !t_signed);
        } else if (g == 0) {
            if (m == 1) {
                const vector_bounds pb{0, 1, 1, 2};
                const auto* p = reinterpret_cast<const uint8_t*>(image + L::const_kpw_one_bit_operand);
                result = product_width(image, p, &pb, v.data.data(), &v.bounds, true, t_signed, signed_code, t_signed);
            } else {
                const bits p = one_then_zeros(m);
                result = product_width(image, p.data.data(), &p.bounds, v.data.data(), &v.bounds, true, t_signed,
                                       signed_code, t_signed);
            }
        } else {
            const int32_t r =
                product_width(image, x.data.data(), &x.bounds, v.data.data(), &v.bounds, false, t_signed, t, !t_signed);
            if (t_unsigned) {
                result = r + 1;
            } else {
                const bits p = one_then_zeros(m);
                const int32_t r2 = product_width(image, p.data.data(), &p.bounds, v.data.data(), &v.bounds, true, true,
                                                 unsigned_code, true);
                result = r2 >= r ? r + 1 : r;
            }
        }
    }
    if (k.trace_c()) report_value(image, texts::kpw_result, result, severity_note);
    return result;
}

// estimate_resources
mult_resources* tamrelcorelib_p_1705937335_sub_2548511837_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds) {
    const codes k{image};
    const family_classes classes{family_of(family, family_bounds)};
    const embedded_geometry geometry = *mc::embedded_mult_geometry(image, family, family_bounds);
    const operand_ports ports =
        *mc::assign_operand_ports(image, family, family_bounds, a_width, b_width, a_type, b_type, &geometry);
    if (k.trace_b()) report_text(image, texts::er_enter, severity_note);
    mult_resources r{0, 0, 0, 0};
    const bool wide = wide_family(classes);
    int32_t& embedded = wide ? r.embedded_new : r.embedded_other;

    if (mult_kind == k.kind_lut()) {
        r.luts = mc::lut_mult_cost(image, a_width, b_width);
    } else if (mult_kind == k.kind_embedded()) {
        if (resource_option == k.option_embedded_and_luts()) {
            report_text(image, wide ? texts::er_new_luts : texts::er_other_luts, severity_warning);
            embedded = mc::embedded_grid_count(image, family, family_bounds, &ports);
            r.luts = mc::remainder_lut_cost(image, family, family_bounds, &ports);
        } else if (resource_option == k.option_embedded_only()) {
            if (wide && k.trace_b()) report_text(image, texts::er_embedded_only, severity_note);
            embedded = mc::embedded_mult_count(image, family, family_bounds, &ports);
        }
    } else if (mult_kind == k.kind_constant()) {
        if (mc::constant_is_power_of_two(image, coefficient, coefficient_bounds, b_type, mult_kind))
            return record_result(r);
        const auto product_widths = [&](int32_t& e0, int32_t& e1) {
            e0 = mc::kcm_product_width(image, b_width, b_type, coefficient, coefficient_bounds, 1, a_width, a_type, 0,
                                       0, 0);
            e1 = mc::kcm_product_width(image, b_width, b_type, coefficient, coefficient_bounds, 1, a_width, a_type, 0,
                                       1, 0);
        };
        if (kcm_memory_option == k.kcm_lut_tables() || kcm_memory_option == k.kcm_block_tables()) {
            const int32_t bits = mc::kcm_address_bits(image, family, family_bounds, kcm_memory_option);
            const int64_t tables = kcm_tables(image, b_width, bits);
            int32_t e0 = 0, e1 = 0;
            product_widths(e0, e1);
            const int64_t q = std::max(e0, e1);
            if (tables <= 0) {
                // No digit to look up: nothing to build.
            } else if (kcm_memory_option == k.kcm_lut_tables()) {
                r.luts = integer_result(image, (tables - 1) * q + e1 + (tables - 1) * e0);
            } else {
                const int64_t pairs = (tables + 1) / 2;
                r.luts = pairs < 2 ? 0 : integer_result(image, q * (tables - 1) - q / 2);
                r.memories = !classes.b() ? int32_t(pairs) : pairs > 1 ? int32_t((pairs + 1) / 2) : 0;
            }
        } else if (kcm_memory_option == k.kcm_embedded()) {
            embedded = mc::embedded_mult_count(image, family, family_bounds, &ports);
        }
    }
    return record_result(r);
}

// resource_lut_count
int32_t tamrelcorelib_p_1705937335_sub_3353007511_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds) {
    return mc::estimate_resources(image, family, family_bounds, a_width, a_type, b_width, b_type, mult_kind,
                                  resource_option, x, kcm_memory_option, coefficient, coefficient_bounds)
        ->luts;
}

// resource_embedded_total
int32_t tamrelcorelib_p_1705937335_sub_3537212681_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds) {
    const mult_resources* r = mc::estimate_resources(image, family, family_bounds, a_width, a_type, b_width, b_type,
                                                     mult_kind, resource_option, x, kcm_memory_option, coefficient,
                                                     coefficient_bounds);
    return integer_result(image, int64_t(r->embedded_new) + r->embedded_other);
}

// resource_memory_count
int32_t tamrelcorelib_p_1705937335_sub_4196622233_2248822682(
    char* image, const uint8_t* family, const vector_bounds* family_bounds, int32_t a_width, int32_t a_type,
    int32_t b_width, int32_t b_type, int32_t mult_kind, int32_t resource_option, int32_t x, int32_t kcm_memory_option,
    const uint8_t* coefficient, const vector_bounds* coefficient_bounds) {
    return mc::estimate_resources(image, family, family_bounds, a_width, a_type, b_width, b_type, mult_kind,
                                  resource_option, x, kcm_memory_option, coefficient, coefficient_bounds)
        ->memories;
}

}  // extern "C"
