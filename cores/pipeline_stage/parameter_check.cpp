// The parameter check of pipeline_stage_package: every check runs, in order, and each problem is
// reported with its parameter's value; the engine decides what the severities mean for the run.
#include <charconv>
#include <cstring>

#include "cores/common/config_support.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/family_constant/family_constant_package.h"
#include "cores/pipeline_stage/pipeline_stage_package.h"
#include "cores/pipeline_stage/pipeline_stage_texts.h"

using namespace nelto::cores;
namespace cu = nelto::cores::core_utility;
namespace T = nelto::cores::pipeline_stage_texts;

namespace {

namespace L = layout::tamrelcorelib_p_1433929353;

// Builds and reports the check's messages: "prefix & text & value", "prefix & text", or the text
// alone. The two prefixes are held in locals for the duration of the check.
class check_messages {
public:
    explicit check_messages(char* image) : image_(image) {
        error_prefix_ = take_local(T::error_prefix);
        warning_prefix_ = take_local(T::warning_prefix);
    }
    // Gives the locals back, last taken first.
    void finish() {
        qni_put_memory(T::warning_prefix.length, warning_prefix_);
        qni_put_memory(T::error_prefix.length, error_prefix_);
    }

    void error(int k, int64_t value) { report(with_value(prefixed(error_prefix_, T::error_prefix, k), value), severity_error); }
    void warning(int k, int64_t value) {
        report(with_value(prefixed(warning_prefix_, T::warning_prefix, k), value), severity_warning);
    }
    void error(int k) { report(prefixed(error_prefix_, T::error_prefix, k), severity_error); }
    void error_with_text(int k, const text_value& tail) {
        report(join(prefixed(error_prefix_, T::error_prefix, k), tail), severity_error);
    }
    // prefix & text & limit & connecting text & value
    void width_error(int k, int64_t limit, int64_t value) {
        const text_value head = with_value(prefixed(error_prefix_, T::error_prefix, k), limit);
        report(with_value(join(head, text_of(image_, T::width_connector)), value), severity_error);
    }
    void alone(int k, int32_t severity) { report_text(image_, T::check[k], severity); }

private:
    uint8_t* take_local(const package_text& t) {
        auto* local = static_cast<uint8_t*>(qni_get_memory(t.length));
        std::memcpy(local, constant(image_, t.offset), std::size_t(t.length));
        return local;
    }
    text_value prefixed(const uint8_t* prefix, const package_text& prefix_text, int k) {
        return join({prefix, ascending(1, prefix_text.length)}, text_of(image_, T::check[k]));
    }
    text_value join(const text_value& left, const text_value& right) {
        return concat(type_at(image_, L::type_text_string), left, right);
    }
    // The decimal image of a value; one outside INTEGER (a limit worked out from a wild
    // parameter) is written here, since the engine's image takes an INTEGER.
    text_value with_value(const text_value& left, int64_t value) {
        if (fits_integer(value)) return join(left, integer_image(type_at(image_, L::type_int_type), int32_t(value)));
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const auto n = int32_t(end - digits);
        auto* text = static_cast<uint8_t*>(qni_get_transient_memory(n));
        std::memcpy(text, digits, std::size_t(n));
        return join(left, {text, ascending(1, n)});
    }

    char* image_;
    uint8_t* error_prefix_;
    uint8_t* warning_prefix_;
};

bool outside(int32_t v, int32_t low, int32_t high) { return v < low || v > high; }

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_1433929353_sub_4074218225_2016609789(char* image, NELTO_PIPELINE_PARAMS, int32_t r26) {
    char* utility = TAMRELCORELIB_P_1837083571;
    check_messages m(image);
    const bool fixed = r3 != 0;
    const bool both_unsigned = r8 == 1 && r9 == 1;
    // The full-precision width, worked out where a check first needs it.
    bool have_width = false;
    int32_t width = 0;
    const auto full_width = [&] {
        if (!have_width) width = tamrelcorelib_p_1433929353_sub_1444896949_2016609789(image, r8, r9, r11, r4, r5);
        have_width = true;
        return width;
    };

    if (outside(r1, 0, 2)) m.warning(1, r1);
    if (not_flag(r3)) m.error(2, r3);
    const text_value refused = text_of(image, T::unsupported_family);
    if (length_of(r2_bounds) == refused.bounds.length && std::memcmp(r2, refused.data, std::size_t(refused.bounds.length)) == 0)
        m.error(3);
    if (not_flag(r8)) m.error(4, r8);
    if (not_flag(r9)) m.error(5, r9);
    if (not_flag(r7)) m.error(6, r7);
    if (outside(r11, 0, 2)) m.error(7, r11);
    if (not_flag(r20)) m.error(8, r20);
    if (not_flag(r18)) m.error(9, r18);
    if (r8 == 0 && r9 == 0 && r21 != 0) m.error(10, r21);
    if (not_flag(r22)) m.error(11, r22);
    if (not_flag(r23)) m.error(12, r23);
    if (not_flag(r24)) m.error(13, r24);
    if (r4 <= 1 && r8 != 1) m.alone(14, severity_failure);
    if (r5 <= 1 && r9 != 1) m.alone(15, severity_failure);
    if (r6 > full_width()) m.alone(16, severity_failure);
    if (r6 != full_width()) m.alone(17, severity_warning);

    if (fixed) {
        const bool has_class = cu::family_class_three_groups(utility, r2, r2_bounds) > 0 ||
                               cu::family_class_by_base(utility, r2, r2_bounds) > 0 ||
                               cu::family_class_two_groups(utility, r2, r2_bounds) > 0;
        if (!has_class) m.error_with_text(18, {r2, *r2_bounds});
        const int64_t limit_a = 48 - int64_t(r8);
        if (r4 < 1 || r4 > limit_a) m.width_error(19, limit_a, r4);
        const int64_t limit_b =
            int64_t(nelto::cores::family_constant::family_operand_limit(TAMRELCORELIB_P_3381355550, r2, r2_bounds)) - r9;
        if (r5 < 1 || r5 > limit_b) m.width_error(20, limit_b, r5);
        const bool too_wide = r4 > r6 || r5 > r6 || r6 > 48;
        if (!both_unsigned && too_wide) m.error(21, r6);
        if (both_unsigned && too_wide) m.error(22, r6);
        if (outside(r10, -1, 2)) m.error(23, r10);
        if (r1 == 1) {
            if (r17 != 0) m.warning(24, r17);
            if (r25 != 0) m.warning(25, r25);
            if (r26 != 0) m.warning(26, r26);
            if (!(r18 == 1 && r3 == 1 && r11 != 0)) m.warning(27, r18);
        }
    } else {
        if (outside(r4, 1, 256)) m.error(28, r4);
        if (outside(r5, 1, 256)) m.error(29, r5);
        if (r4 > r6 || r5 > r6 || r6 > 258) m.error(30, r6);
        if (r10 < -1 || r10 > r6) m.error(31, r10);
        if (r18 != 1) m.error(32, r18);
        if (not_flag(r12)) m.error(33, r12);
        if (not_flag(r17)) m.error(34, r17);
        if (not_flag(r16)) m.error(35, r16);
        if (not_flag(r19)) m.error(36, r19);
        if (not_flag(r25)) m.error(37, r25);
        if (not_flag(r26)) m.error(38, r26);
        if (r21 == 1 && !both_unsigned) m.alone(39, severity_failure);
        if (r6 >= full_width() && r21 != 0) m.alone(40, severity_failure);
        if (r25 == 1 || r26 == 1) m.alone(41, severity_warning);
    }
    m.finish();
    (void)r13, (void)r13_bounds, (void)r14, (void)r14_bounds, (void)r15, (void)r15_bounds;
    return 0;
}

}  // extern "C"
