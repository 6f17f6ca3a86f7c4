// The support package's two procedures that warn about an address and fill a vector with 'X'.
#include "primitives/support/primitive_support_package.h"
#include "primitives/support/support_internal.h"

using namespace nelto::primitives::support_detail;

namespace {

// target(from downto to) := 'X', each index checked against target's range.
void fill_x(uint8_t* target, const vector_bounds* target_bounds, int32_t from, int32_t to) {
    // The counter is 64-bit, so stepping below a to of INT32_MIN cannot overflow. When from is
    // less than to, the loop does not run and nothing is written. Example: from 7, to 4 writes
    // indices 7, 6, 5, 4.
    for (int64_t i = from; i >= to; --i) {
        check_index(target_bounds, int32_t(i));
        // position_of turns the index into a byte offset within target; the raw index is never
        // used as an offset.
        target[position_of(target_bounds, int32_t(i))] = QNI_X;
    }
}

bool text_equals(const uint8_t* text, const vector_bounds* bounds, const uint8_t* expected, int32_t length) {
    // The length is compared first, so qni_mem_cmp runs only on a mode of exactly the expected
    // length and never reads past a shorter one. Its result is used as true when the bytes match.
    return bounds->length == length && qni_mem_cmp(text, expected, length);
}

}  // namespace

extern "C" {

void dolmin_p_3222816464_sub_172108543_279109243(char* image, void*, const uint8_t* address,
                                                 const vector_bounds* address_bounds, uint8_t* target,
                                                 const vector_bounds* target_bounds) {
    vector_bounds bits_bounds;
    // bits and bits_bounds come from the package's procedure applied to the address. The length of
    // bits sets part of the report length below.
    const uint8_t* bits = dolmin_p_3222816464_sub_3034208508_279109243(image, &bits_bounds, address, address_bounds);
    text_value text = concat(image, text_constant(image, L::const_fill_x_head, 17), bits, &bits_bounds);
    text = concat(image, text, text_constant(image, L::const_fill_x_tail, 37));
    // The report length is the two fixed texts, 17 + 37 = 54 characters, plus the length of bits;
    // with 8 bits it is 62.
    qni_report(reinterpret_cast<const char*>(text.data), 54 + bits_bounds.length, severity_warning);
    // An empty target is skipped, so highest_index is taken only for a range with elements.
    // Otherwise the whole vector is filled from its top index down: length 8 with top 7 fills 7
    // downto 0.
    if (target_bounds->length > 0) {
        const int32_t top = highest_index(target_bounds);
        fill_x(target, target_bounds, top, top - (target_bounds->length - 1));
    }
}

void dolmin_p_3222816464_sub_684226450_279109243(char* image, void*, const uint8_t* address,
                                                 const vector_bounds* address_bounds, int32_t low, int32_t high,
                                                 const uint8_t* mode, const vector_bounds* mode_bounds,
                                                 const uint8_t* name1, const vector_bounds* name1_bounds,
                                                 const uint8_t* name2, const vector_bounds* name2_bounds,
                                                 const uint8_t* name3, const vector_bounds* name3_bounds,
                                                 uint8_t* target, const vector_bounds* target_bounds) {
    // Only two mode values have an effect. The 5-character fill mode warns and fills, the
    // 4-character warn mode only warns, and any other mode leaves target unchanged with no report.
    if (text_equals(mode, mode_bounds, constant(image, L::const_mode_x_fill), 5)) {
        vector_bounds bits_bounds;
        const uint8_t* bits =
            dolmin_p_3222816464_sub_3034208508_279109243(image, &bits_bounds, address, address_bounds);
        text_value text = concat(image, text_constant(image, L::const_mode_t1, 28), name1, name1_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_t2, 13));
        text = concat(image, text, name3, name3_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_t3, 22));
        text = concat(image, text, bits, &bits_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_t4, 40));
        // 103 is the four fixed texts, 28 + 13 + 22 + 40. name2 has no part in this message.
        qni_report(reinterpret_cast<const char*>(text.data),
                   103 + name1_bounds->length + name3_bounds->length + bits_bounds.length, severity_warning);
        // Only high downto low is filled, not the whole target; with high below low nothing is
        // filled.
        fill_x(target, target_bounds, high, low);
    } else if (text_equals(mode, mode_bounds, constant(image, L::const_mode_warn), 4)) {
        vector_bounds bits_bounds;
        const uint8_t* bits =
            dolmin_p_3222816464_sub_3034208508_279109243(image, &bits_bounds, address, address_bounds);
        text_value text = concat(image, text_constant(image, L::const_mode_u1, 54), bits, &bits_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_u2, 6));
        text = concat(image, text, name2, name2_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_u3, 20));
        text = concat(image, text, name1, name1_bounds);
        text = concat(image, text, text_constant(image, L::const_mode_u4, 13));
        text = concat(image, text, name3, name3_bounds);
        // 93 is the four fixed texts, 54 + 6 + 20 + 13, and all three names appear in this
        // message.
        qni_report(reinterpret_cast<const char*>(text.data),
                   93 + bits_bounds.length + name1_bounds->length + name2_bounds->length + name3_bounds->length,
                   severity_warning);
    }
}

}  // extern "C"
