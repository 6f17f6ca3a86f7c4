// How a product is laid onto a family's embedded multipliers: port sizes, which operand goes to
// which port, blocks along each operand (a first block of 18 bits, or 25 on port A in the 25-bit
// families, then blocks of 17), the structure that results and the rectangles left to LUTs.
#include <algorithm>

#include "cores/multiplier_config/package_internal.h"

using namespace nelto::cores::multiplier_config::detail;
namespace mc = nelto::cores::multiplier_config;

namespace {

constexpr int32_t kFirstBlock = 18;
constexpr int32_t kFirstBlockWideA = 25;
constexpr int32_t kNextBlock = 17;

utility::family_name family_of(const uint8_t* data, const vector_bounds* bounds) { return {data, bounds}; }

// 1 for an unsigned operand type: it takes one more bit of a signed port.
int32_t unsigned_bit(int32_t type) { return is_unsigned(type) ? 1 : 0; }

// Blocks along an operand of w bits whose first block holds `first` bits.
int32_t blocks_for(int32_t w, int32_t first) {
    if (w <= first) return 1;
    const int64_t rest = int64_t(w) - first;
    return int32_t(1 + rest / kNextBlock + (rest % kNextBlock != 0 ? 1 : 0));
}

// The block count along an operand less the partial last block: 1 + floor((w - 18) / 17).
int32_t whole_blocks(int32_t blocks, int32_t w) {
    return w > kFirstBlock && (int64_t(w) - kFirstBlock) % kNextBlock != 0 ? blocks - 1 : blocks;
}

// A block count with its trace notes.
int32_t traced_block_count(char* image, int32_t w, int32_t first, text_ref input, text_ref result, text_ref enter,
                           text_ref leave) {
    const codes k{image};
    if (k.trace_b()) report_text(image, enter, severity_note);
    if (k.trace_a()) report_value(image, input, w, severity_note);
    const int32_t blocks = blocks_for(w, first);
    if (k.trace_a()) report_value(image, result, blocks, severity_note);
    if (k.trace_b()) report_text(image, leave, severity_note);
    return blocks;
}

int32_t operand_blocks_product(char* image, const uint8_t* family, const vector_bounds* family_bounds,
                               const operand_ports& ports) {
    const int64_t b_blocks = mc::b_block_count(image, &ports);
    const int64_t a_blocks = mc::a_block_count(image, family, family_bounds, &ports);
    return integer_result(image, b_blocks * a_blocks);
}

}  // namespace

extern "C" {

// embedded_mult_geometry
embedded_geometry* tamrelcorelib_p_1705937335_sub_392095899_2248822682(char*, const uint8_t* family,
                                                                       const vector_bounds* family_bounds) {
    const family_classes classes{family_of(family, family_bounds)};
    return record_result(classes.b() ? embedded_geometry{25, 18, 43, 48, 48} : embedded_geometry{18, 18, 36, 48, 48});
}

// assign_operand_ports
operand_ports* tamrelcorelib_p_1705937335_sub_2677555041_2248822682(char* image, const uint8_t* family,
                                                                    const vector_bounds* family_bounds, int32_t a,
                                                                    int32_t b, int32_t a_type, int32_t b_type,
                                                                    const embedded_geometry* geometry) {
    const codes k{image};
    const family_classes classes{family_of(family, family_bounds)};
    if (k.trace_b()) report_text(image, texts::aop_enter, severity_note);
    bool known = true;
    bool swap = false;
    if (classes.t1() || classes.h() || classes.f() || classes.g()) {
        swap = int64_t(a) + a_type < int64_t(b) + b_type;
    } else if (classes.b()) {
        const int32_t count1 = operand_blocks_product(image, family, family_bounds, {a, b, a_type, b_type, 0});
        const int32_t count2 = operand_blocks_product(image, family, family_bounds, {b, a, b_type, a_type, 0});
        if (k.trace_a()) {
            report_value(image, texts::aop_count_1, count1, severity_error);
            report_value(image, texts::aop_count_2, count2, severity_error);
        }
        swap = count2 < count1;
        if (swap && k.trace_a()) report_text(image, texts::aop_swap, severity_note);
    } else {
        message(image)
            .text(texts::aop_family_head)
            .string(family, family_bounds)
            .text(texts::aop_family_tail)
            .report(severity_error);
        known = false;
    }
    operand_ports ports{0, 0, a_type, b_type, 0};
    if (known && !swap) {
        ports = {a + unsigned_bit(a_type), b + unsigned_bit(b_type), a_type, b_type, 0};
    } else if (known) {
        ports = {b + unsigned_bit(b_type), a + unsigned_bit(a_type), b_type, a_type, 1};
    }
    ports.a_width = std::max(ports.a_width, geometry->a_port);
    ports.b_width = std::max(ports.b_width, geometry->b_port);
    if (k.trace_b()) report_text(image, texts::aop_leave, severity_note);
    return record_result(ports);
}

// b_block_count
int32_t tamrelcorelib_p_1705937335_sub_4187085859_2248822682(char* image, const operand_ports* ports) {
    return traced_block_count(image, ports->b_width, kFirstBlock, texts::bbc_input, texts::bbc_result,
                              texts::bbc_enter, texts::bbc_leave);
}

// a_block_count
int32_t tamrelcorelib_p_1705937335_sub_519344946_2248822682(char* image, const uint8_t* family,
                                                            const vector_bounds* family_bounds,
                                                            const operand_ports* ports) {
    const family_classes classes{family_of(family, family_bounds)};
    return traced_block_count(image, ports->a_width, classes.b() ? kFirstBlockWideA : kFirstBlock, texts::abc_input,
                              texts::abc_result, texts::abc_enter, texts::abc_leave);
}

// embedded_rows
int32_t tamrelcorelib_p_1705937335_sub_4055263317_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports) {
    const codes k{image};
    const family_classes classes{family_of(family, family_bounds)};
    int32_t rows;
    if (classes.b()) {
        const int64_t a_bits = int64_t(ports->a_width) + ports->a_type;
        rows = a_bits > 41 ? 2 : 1;
        if (k.trace_a()) report_text(image, rows == 2 ? texts::rows_b_two : texts::rows_b_one, severity_note);
    } else {
        rows = whole_blocks(mc::a_block_count(image, family, family_bounds, ports), ports->a_width);
    }
    if (k.trace_a()) report_value(image, texts::rows_result, rows, severity_note);
    return rows;
}

// embedded_cols
int32_t tamrelcorelib_p_1705937335_sub_3160921435_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports) {
    const codes k{image};
    const family_classes classes{family_of(family, family_bounds)};
    int32_t cols;
    if (classes.b()) {
        const int64_t a_bits = int64_t(ports->a_width) + ports->a_type;
        const int64_t b_bits = int64_t(ports->b_width) + ports->b_type;
        cols = (a_bits > 41 && b_bits > 34) || (a_bits > 34 && a_bits <= 41) ? 2 : 1;
    } else {
        cols = whole_blocks(mc::b_block_count(image, ports), ports->b_width);
    }
    if (k.trace_a()) report_value(image, texts::cols_result, cols, severity_note);
    return cols;
}

// embedded_grid_count
int32_t tamrelcorelib_p_1705937335_sub_4120253916_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports) {
    const int64_t rows = mc::embedded_rows(image, family, family_bounds, ports);
    const int64_t cols = mc::embedded_cols(image, family, family_bounds, ports);
    return integer_result(image, rows * cols);
}

// embedded_block_grid
block_grid* tamrelcorelib_p_1705937335_sub_570564946_2248822682(char* image, const uint8_t* family,
                                                                const vector_bounds* family_bounds,
                                                                const operand_ports* ports) {
    const family_classes classes{family_of(family, family_bounds)};
    block_grid grid{};
    grid.rows = mc::a_block_count(image, family, family_bounds, ports);
    grid.columns = mc::b_block_count(image, ports);
    const int32_t w1 = ports->a_width;
    const int32_t w2 = ports->b_width;
    const auto between = [](int32_t v, int32_t low, int32_t high) { return low < v && v < high; };
    if (classes.b() && ((between(w1, 42, 60) && between(w2, 52, 60)) ||
                        (between(w1, 25, 43) && (between(w2, 35, 43) || between(w2, 52, 60))))) {
        grid.columns -= 1;
        grid.spare = 1;  // one multiplier more than the reduced grid
    }
    return record_result(grid);
}

// embedded_mult_count
int32_t tamrelcorelib_p_1705937335_sub_2270378450_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds,
                                                             const operand_ports* ports) {
    const codes k{image};
    if (k.trace_b()) report_text(image, texts::emc_enter, severity_note);
    int64_t count;
    if (utility::family_in_any_group(family_of(family, family_bounds))) {
        const block_grid grid = *mc::embedded_block_grid(image, family, family_bounds, ports);
        count = int64_t(grid.rows) * grid.columns + grid.spare;
    } else {
        const int64_t a_blocks = mc::a_block_count(image, family, family_bounds, ports);
        count = a_blocks * mc::b_block_count(image, ports);
    }
    const int32_t result = integer_result(image, count);
    if (k.trace_b()) {
        report_value(image, texts::emc_count, result, severity_note);
        report_text(image, texts::emc_leave, severity_note);
    }
    return result;
}

// embedded_structure_code
int32_t tamrelcorelib_p_1705937335_sub_4089329267_2248822682(char* image, const uint8_t*, const vector_bounds*,
                                                             int32_t rows, int32_t columns,
                                                             const operand_ports* ordered,
                                                             const embedded_geometry* geometry) {
    const codes k{image};
    const int64_t a_bits = int64_t(ordered->a_width) + ordered->a_type;
    const int64_t b_bits = int64_t(ordered->b_width) + ordered->b_type;
    if (k.trace_a()) {
        report_value(image, texts::esc_a, int32_t(a_bits), severity_note);
        report_value(image, texts::esc_b, int32_t(b_bits), severity_note);
    }
    const int64_t g0 = geometry->a_port, g1 = geometry->b_port;
    bool first, second;
    if (rows == 1 && columns == 1) {
        first = a_bits <= g0;
        second = b_bits <= g1;
    } else if (rows == 2 && columns == 1) {
        first = a_bits <= g0 + kNextBlock;
        second = b_bits <= g1;
    } else if (rows == 1 && columns == 2) {
        first = b_bits <= g0;
        second = a_bits <= g1 + kNextBlock;
    } else if (rows == 2 && columns == 2) {
        first = a_bits <= g0 + kNextBlock;
        second = b_bits <= g1 + kNextBlock;
    } else {
        report_text(image, texts::esc_bad_grid, severity_failure);
        if (k.trace_a()) report_value(image, texts::esc_result, kNoStructure, severity_note);
        return kNoStructure;
    }
    int32_t code;
    if (first && second) {
        code = k.structure_single();
        report_text(image, texts::esc_single, severity_note);
    } else if (first || second) {
        code = k.structure_one_extra();
        report_text(image, texts::esc_one_extra, severity_note);
    } else {
        code = k.structure_two_extra();
        report_text(image, texts::esc_two_extra, severity_note);
    }
    if (k.trace_a()) report_value(image, texts::esc_result, code, severity_note);
    return code;
}

// embedded_part_widths: an unsigned operand that fills a signed port loses one bit of it.
part_widths* tamrelcorelib_p_1705937335_sub_741738123_2248822682(char* image, const uint8_t*, const vector_bounds*,
                                                                 int32_t rows, int32_t columns,
                                                                 const operand_ports* ordered, int32_t,
                                                                 const embedded_geometry* geometry) {
    const codes k{image};
    const int32_t w1 = ordered->a_width, w2 = ordered->b_width;
    const int32_t g0 = geometry->a_port, g1 = geometry->b_port;
    const int32_t u1 = unsigned_bit(ordered->a_type), u2 = unsigned_bit(ordered->b_type);
    const int32_t fill1 = u1 && w1 >= g0 ? 1 : 0;
    const int32_t fill2 = u2 && w2 >= g1 ? 1 : 0;
    if (k.trace_a()) {
        report_value(image, texts::epw_grid, rows, severity_note);
        report_value(image, texts::epw_cols, columns, severity_note);
        report_value(image, texts::epw_w1, w1, severity_note);
        report_value(image, texts::epw_w2, w2, severity_note);
    }
    // Other grids cover nothing: every field stays 0.
    part_widths parts{0, 0, 0, 0};
    const auto set = [&](int32_t a, int32_t b) { parts = {a, ordered->a_type, b, ordered->b_type}; };
    if (rows == 1 && columns == 1) set(std::min(w1, g0) - fill1, std::min(w2, g1) - fill2);
    else if (rows == 2 && columns == 1) set(g0 + kNextBlock - fill1, std::min(w2, g1) - fill2);
    else if (rows == 1 && columns == 2) set(g1 + kNextBlock - u1, std::min(w1, g0) - u2);
    else if (rows == 2 && columns == 2) set(g0 + kNextBlock - u1, g1 + kNextBlock - u2);
    if (k.trace_a()) {
        report_value(image, texts::epw_a, parts.a_width, severity_note);
        report_value(image, texts::epw_b, parts.b_width, severity_note);
    }
    return record_result(parts);
}

// single_remainder
single_remainder_record* tamrelcorelib_p_1705937335_sub_3054107577_2248822682(
    char* image, const operand_ports* ordered, int32_t pa, int32_t, int32_t pb, int32_t, int32_t code,
    const embedded_geometry* geometry) {
    const codes k{image};
    single_remainder_record r{};
    if (code == k.structure_one_extra()) {
        const int32_t w1 = ordered->a_width, w2 = ordered->b_width;
        const int32_t unsigned_code = utility::operand_unsigned_code();
        if (pa < w1 && !(pb < w2 && pb >= geometry->b_port)) {
            r.rectangle = {w1 - pa, w2, unsigned_code, ordered->b_type, 0};
            r.uncovered = r.uncovered_a = w1 - pa;
        } else if (pa >= w1 && (pb < w2 || pb < geometry->b_port)) {
            r.rectangle = {w1, w2 - pb, ordered->a_type, unsigned_code, 0};
            r.uncovered = r.uncovered_b = w2 - pb;
        }
        r.rectangle.sum = r.rectangle.width1 + r.rectangle.width2;
    }
    return record_result(r);
}

// double_remainder
double_remainder_record* tamrelcorelib_p_1705937335_sub_305335784_2248822682(char* image,
                                                                             const operand_ports* ordered, int32_t pa,
                                                                             int32_t ta, int32_t pb, int32_t tb,
                                                                             int32_t code) {
    const codes k{image};
    double_remainder_record r{};
    const int32_t w1 = ordered->a_width, w2 = ordered->b_width;
    if (code == k.structure_two_extra()) {
        const bool direct = w1 >= pa && w2 >= pb;
        const bool transposed = !direct && w2 >= pa && w1 >= pb;
        if (direct || transposed) {
            if (transposed) std::swap(pa, pb);
            const int32_t unsigned_code = utility::operand_unsigned_code();
            r.first = {pa, w2 - pb, ta, unsigned_code, pa + (w2 - pb)};
            r.second = {w1 - pa, w2, unsigned_code, tb, (w1 - pa) + w2};
            r.uncovered[0] = r.uncovered[2] = w1 - pa;
            r.uncovered[1] = r.uncovered[3] = w2 - pb;
        }
    }
    return record_result(r);
}

// lut_mult_tree_depth
int32_t tamrelcorelib_p_1705937335_sub_3613903588_2248822682(char* image, int32_t x, int32_t y) {
    const int32_t m = utility::core_min(x, y);
    return m == 1 ? 1 : mc::mult_ceil_log2(image, m);
}

// structure_depth_by_kind
int32_t tamrelcorelib_p_1705937335_sub_1300972795_2248822682(char* image, int32_t width1, int32_t width2,
                                                             const double_remainder_record* rectangles,
                                                             int32_t kind) {
    switch (kind) {
        case 0: return 0;
        case 1: return mc::lut_mult_tree_depth(image, width1, width2);
        case 2: {
            const int32_t m1 = std::min(rectangles->first.width1, rectangles->first.width2);
            const int32_t m2 = std::min(rectangles->second.width1, rectangles->second.width2);
            return mc::mult_ceil_log2(image, std::max(m1, m2));
        }
        default: report_text(image, texts::sdk_bad_kind, severity_failure); return kNoStructure;
    }
}

// dsp_pipeline_latency
int32_t tamrelcorelib_p_1705937335_sub_1695061270_2248822682(char* image, const uint8_t* family,
                                                             const vector_bounds* family_bounds, int32_t rows,
                                                             int32_t columns) {
    const family_classes classes{family_of(family, family_bounds)};
    const auto grid_is = [&](int32_t r, int32_t c) { return rows == r && columns == c; };
    if (classes.t1() || classes.b()) {
        if (grid_is(1, 1)) return 3;
        if (grid_is(2, 1) || grid_is(1, 2)) return 4;
        if (grid_is(2, 2)) return 6;
        report_text(image, texts::dsp_bad_grid_t1b, severity_failure);
        return kNoStructure;
    }
    if (classes.g()) {
        if (grid_is(1, 1)) return 3;
        if (grid_is(2, 1)) return 5;
        if (grid_is(2, 2)) return 8;
        report_text(image, texts::dsp_bad_grid_g, severity_failure);
        return kNoStructure;
    }
    const bool f = classes.f();
    if (classes.h() || f) {
        const int64_t count = int64_t(rows) * columns;
        return mc::mult_ceil_log2(image, int32_t(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX))) + (f ? 3 : 2);
    }
    report_text(image, texts::dsp_no_class, severity_failure);
    return 0;
}

}  // extern "C"
