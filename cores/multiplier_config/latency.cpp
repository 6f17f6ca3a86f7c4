// The automatic latency of a multiplier core: how the product will be built (LUT adder tree,
// grid of embedded multipliers, embedded multipliers with a LUT remainder, or tables of a
// constant's multiples) and how many pipeline stages that structure takes.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

// The call's family and the package image, shared by the rules below.
struct latency_context {
    char* image;
    const uint8_t* family;
    const vector_bounds* family_bounds;
    codes k;
    family_classes classes;
    embedded_geometry geometry;
    int32_t mode;
};

// Latency of a G-class family's grid of embedded multipliers; 0 for a grid it has no rule for.
int32_t grid_latency_g(const latency_context& c, const block_grid& grid) {
    struct row {
        int32_t rows, columns, latency;
    };
    static constexpr row kTable[] = {{2, 1, 5}, {3, 1, 7}, {4, 1, 9}, {2, 2, 8}, {3, 2, 11},
                                     {3, 3, 15}, {4, 2, 14}, {4, 3, 19}, {4, 4, 24}};
    if (grid.rows == 1 && grid.columns == 1)
        return utility::family_in_list_16_alias({c.family, c.family_bounds}) && c.mode == 1 ? 2 : 3;
    for (const row& r : kTable)
        if (r.rows == grid.rows && r.columns == grid.columns) return r.latency;
    return 0;
}

// The whole product in embedded multipliers; `no_rule` is reported when the family has no rule.
int32_t whole_product_latency(const latency_context& c, const operand_ports& ports, text_ref no_rule) {
    const block_grid grid = *mc::embedded_block_grid(c.image, c.family, c.family_bounds, &ports);
    const int64_t count = int64_t(grid.rows) * grid.columns + grid.spare;
    if (c.classes.t1() || c.classes.b()) return integer_result(c.image, count + 2);
    if (c.classes.g()) return grid_latency_g(c, grid);
    const bool f = c.classes.f();
    if (c.classes.h() || f) return mc::mult_ceil_log2(c.image, integer_result(c.image, count)) + 2 + (f ? 1 : 0);
    report_text(c.image, no_rule, severity_failure);
    return 0;
}

// The remainder structure of a grid: its code, the covered parts, the LUT tree depth of what is
// left over, with their trace notes.
struct remainder_structure {
    int32_t code;
    int32_t depth;
};

remainder_structure remainder_of(const latency_context& c, int32_t rows, int32_t cols, const operand_ports& ordered) {
    char* image = c.image;
    const bool trace = c.k.trace_a();
    remainder_structure r{mc::embedded_structure_code(image, c.family, c.family_bounds, rows, cols, &ordered,
                                                      &c.geometry),
                          0};
    const part_widths parts =
        *mc::embedded_part_widths(image, c.family, c.family_bounds, rows, cols, &ordered, r.code, &c.geometry);
    if (trace) {
        report_value(image, texts::al_code, r.code, severity_note);
        report_value(image, texts::al_part_a, parts.a_width, severity_note);
        report_value(image, texts::al_part_at, parts.a_type, severity_note);
        report_value(image, texts::al_part_b, parts.b_width, severity_note);
        report_value(image, texts::al_part_bt, parts.b_type, severity_note);
    }
    if (r.code == c.k.structure_one_extra()) {
        const remainder_rectangle rect = mc::single_remainder(image, &ordered, parts.a_width, parts.a_type,
                                                              parts.b_width, parts.b_type, r.code, &c.geometry)
                                             ->rectangle;
        if (trace) {
            report_value(image, texts::al_rect_w1, rect.width1, severity_note);
            report_value(image, texts::al_rect_w2, rect.width2, severity_note);
        }
        r.depth = mc::lut_mult_tree_depth(image, rect.width1, rect.width2);
    } else if (r.code == c.k.structure_two_extra()) {
        const double_remainder_record rects =
            *mc::double_remainder(image, &ordered, parts.a_width, parts.a_type, parts.b_width, parts.b_type, r.code);
        const int32_t d1 = mc::lut_mult_tree_depth(image, rects.first.width1, rects.first.width2);
        const int32_t d2 = mc::lut_mult_tree_depth(image, rects.second.width1, rects.second.width2);
        if (trace) {
            report_value(image, texts::al_depth_1, d1, severity_note);
            report_value(image, texts::al_depth_2, d2, severity_note);
        }
        r.depth = std::max(d1, d2);
    }
    if (trace) report_value(image, texts::al_depth, r.depth, severity_note);
    return r;
}

// The call's operands as given, before any port assignment widens or raises them.
struct operands {
    int32_t a_width, a_type, b_width, b_type;
};

// Embedded multipliers with a LUT remainder. The structure is chosen from the operands
// themselves, wider first (ties: B first), in the place of the port record's widths and types.
int32_t remainder_latency(const latency_context& c, const operand_ports& ports, const operands& o) {
    char* image = c.image;
    const bool trace = c.k.trace_a();
    const operand_ports ordered = o.b_width >= o.a_width
                                      ? operand_ports{o.b_width, o.a_width, o.b_type, o.a_type, ports.swapped}
                                      : operand_ports{o.a_width, o.b_width, o.a_type, o.b_type, ports.swapped};
    if (trace) {
        report_value(image, texts::al_order_w1, ordered.a_width, severity_note);
        report_value(image, texts::al_order_t1, ordered.a_type, severity_note);
        report_value(image, texts::al_order_w2, ordered.b_width, severity_note);
        report_value(image, texts::al_order_t2, ordered.b_type, severity_note);
    }
    const bool wide_family = c.classes.t1() || c.classes.b() || c.classes.g();
    const bool f = !wide_family && c.classes.f();
    if (!wide_family && !f && !c.classes.h()) {
        report_text(image, texts::al_remainder_no_class, severity_failure);
        return 0;
    }
    const int32_t rows = mc::embedded_rows(image, c.family, c.family_bounds, &ordered);
    const int32_t cols = mc::embedded_cols(image, c.family, c.family_bounds, &ordered);
    const int32_t count = integer_result(image, int64_t(rows) * cols);
    if (trace) {
        report_value(image, texts::al_rows, rows, severity_note);
        report_value(image, texts::al_cols, cols, severity_note);
        message(image).text(texts::al_count_head).integer(count).text(texts::al_count_tail).report(severity_note);
    }
    const remainder_structure r = remainder_of(c, rows, cols, ordered);
    const bool one_extra = r.code == c.k.structure_one_extra();
    const bool two_extra = r.code == c.k.structure_two_extra();
    if (wide_family) {
        const int32_t before = two_extra ? 1 : 0;
        const int32_t after = one_extra || two_extra ? 1 : 0;
        return integer_result(image, int64_t(mc::config_max(image, 2, before + r.depth + after)) + count);
    }
    const int32_t base = mc::mult_ceil_log2(image, count) + (f ? 3 : 2);
    return mc::config_max(image, base, (two_extra ? 1 : 0) + r.depth) + 1;
}

// Tables of a constant's multiples over digits of k bits of operand A.
int32_t table_count(char* image, int32_t a_width, int32_t k) {
    return mc::ceil_divide_int(image, mc::round_up_multiple_int(image, a_width, 0, k, 0), k);
}

}  // namespace

extern "C" {

// automatic_latency
int32_t tamrelcorelib_p_1705937335_sub_534262141_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds, int32_t a_width,
                                                            int32_t a_type, int32_t b_width, int32_t b_type,
                                                            int32_t mult_kind, int32_t resource_option,
                                                            int32_t kcm_memory_option, const uint8_t* coefficient,
                                                            const vector_bounds* coefficient_bounds, int32_t mode) {
    const utility::family_name name{family, family_bounds};
    latency_context c{image,
                      family,
                      family_bounds,
                      codes{image},
                      family_classes{name},
                      *mc::embedded_mult_geometry(image, family, family_bounds),
                      mode};
    const codes& k = c.k;
    const int32_t n_const = mc::constant_width_or(image, coefficient, coefficient_bounds, b_width, b_type, 0);
    bool trivial_constant = false;
    if (mult_kind == k.kind_constant()) {
        mc::constant_redundant_leading(image, coefficient, coefficient_bounds, b_type, mult_kind);
        mc::constant_trailing_zeros(image, coefficient, coefficient_bounds, 1);
        const bool pow2 = mc::constant_is_power_of_two(image, coefficient, coefficient_bounds, b_type, mult_kind);
        const bool zero = mc::constant_is_zero(image, coefficient, coefficient_bounds, b_width);
        trivial_constant = pow2 || zero;
    }
    const operand_ports ports =
        *mc::assign_operand_ports(image, family, family_bounds, a_width, b_width, a_type, b_type, &c.geometry);

    if (mult_kind == k.kind_lut()) {
        if (resource_option == k.option_embedded_only()) {
            const int32_t m = utility::core_min(a_width, b_width);
            return m == 1 ? 1 : mc::mult_ceil_log2(image, m);
        }
        const int32_t x = is_unsigned(a_type) && is_unsigned(b_type) ? 0 : 1;
        const int32_t s = divide(mc::config_max(image, a_width, b_width) + 2, 3);
        const int32_t u = divide(utility::core_min(a_width, b_width) + 2, 3);
        return mc::adder_tree_depth3(image, mc::partial_product_count(image, s, u, x)) + 1;
    }
    if (mult_kind == k.kind_embedded()) {
        if (resource_option == k.option_embedded_only())
            return whole_product_latency(c, ports, texts::al_embedded_no_class);
        if (resource_option == k.option_embedded_and_luts())
            return remainder_latency(c, ports, {a_width, a_type, b_width, b_type});
        return 0;
    }
    if (mult_kind == k.kind_constant()) {
        if (trivial_constant) return 0;
        if (kcm_memory_option == k.kcm_lut_tables()) {
            const int32_t digit = utility::family_in_list_09(name) ? 6 : 4;
            return mc::mult_ceil_log2(image, table_count(image, a_width, digit)) + 1;
        }
        if (kcm_memory_option == k.kcm_block_tables()) {
            const int32_t stages = utility::family_in_list_07(name) || utility::family_in_list_08(name) ||
                                           utility::family_class_c(name) == 1
                                       ? 3
                                       : 2;
            return mc::mult_ceil_log2(image, table_count(image, a_width, 9)) + stages;
        }
        if (kcm_memory_option == k.kcm_embedded()) {
            const int32_t tz = mc::constant_trailing_zeros_kcm(image, coefficient, coefficient_bounds, b_type, mult_kind);
            const int32_t lead = mc::constant_redundant_leading(image, coefficient, coefficient_bounds, b_type, mult_kind);
            const operand_ports constant_ports = *mc::assign_operand_ports(
                image, family, family_bounds, a_width, n_const - tz - lead, a_type, b_type, &c.geometry);
            return whole_product_latency(c, constant_ports, texts::al_kcm_no_class);
        }
        if (kcm_memory_option == k.kcm_option_four()) {
            report_text(image, texts::al_kcm_option_four, severity_warning);
            return 0;
        }
        report_text(image, texts::al_kcm_option_bad, severity_failure);
        return 0;
    }
    report_text(image, texts::al_kind_bad, severity_failure);
    return 0;
}

// automatic_latency_entry
int32_t tamrelcorelib_p_1705937335_sub_4118672670_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t a_width,
                                                             int32_t a_type, int32_t b_width, int32_t b_type,
                                                             int32_t mult_kind, int32_t resource_option,
                                                             int32_t kcm_memory_option, const uint8_t* coefficient,
                                                             const vector_bounds* coefficient_bounds) {
    return mc::automatic_latency(image, family, family_bounds, a_width, a_type, b_width, b_type, mult_kind,
                                 resource_option, kcm_memory_option, coefficient, coefficient_bounds, 1);
}

}  // extern "C"
