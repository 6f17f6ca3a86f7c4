// Vector tests, constant vectors, code decoders, vector conversions and the family tests of the
// first half of core_utility_package.
#include <cstring>

#include "cores/core_utility/utility_internal.h"

using namespace nelto::cores;
using namespace nelto::cores::core_utility_detail;

namespace {

uint8_t* filled_vector(vector_bounds* result, int32_t n, uint8_t value) {
    const vector_bounds out_bounds = downto_zero(n);
    uint8_t* out = new_result(result, out_bounds);
    if (out_bounds.length > 0) std::memset(out, value, std::size_t(out_bounds.length));
    return out;
}

// A decoder's answer for `code`: the result paired with the first equal constant, else a warning
// and the default 0.
struct decoder_choice {
    std::size_t code;
    uint8_t result;
    std::size_t warning = 0;  // a warning text reported for this code too
    int32_t warning_length = 0;
};

template <std::size_t N>
uint8_t decode(char* image, int32_t code, const decoder_choice (&choices)[N], std::size_t unknown_text,
               int32_t unknown_length) {
    for (const decoder_choice& c : choices) {
        if (code != int_constant(image, c.code)) continue;
        if (c.warning) report_text(image, c.warning, c.warning_length, severity_warning);
        return c.result;
    }
    report_text(image, unknown_text, unknown_length, severity_warning);
    return 0;
}

// The family laid over the 20-character template equals one of `count` 20-character names.
bool family_in_group(char* image, const uint8_t* family, const vector_bounds* family_bounds, std::size_t names,
                     int32_t count) {
    constexpr int32_t kWidth = 20;
    auto* work = static_cast<uint8_t*>(qni_get_memory(kWidth));
    std::memcpy(work, constant(image, L::const_family_template), kWidth);
    const int32_t n = length_of(family_bounds);
    if (n > 0) {
        qni_vhdl_check_range_of_slice(1, kWidth, 1, 1, n, 1);
        std::memcpy(work, family, std::size_t(n));
    }
    bool found = false;
    for (int32_t k = 0; k < count && !found; ++k) found = qni_mem_cmp(work, constant(image, names) + k * kWidth, kWidth);
    qni_put_memory(kWidth, work);
    return found;
}

}  // namespace

extern "C" {

uint8_t tamrelcorelib_p_1837083571_sub_988278988_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds) {
    for (int32_t i = 0; i < length_of(v_bounds); ++i)
        if (tamrelcorelib_p_1837083571_sub_2297878924_2256494746(image, v[i]) == QNI_X) return 1;
    return 0;
}

uint8_t tamrelcorelib_p_1837083571_sub_1726043062_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds) {
    for (int32_t i = 0; i < length_of(v_bounds); ++i)
        if (tamrelcorelib_p_1837083571_sub_2297878924_2256494746(image, v[i]) == QNI_0) return 1;
    return 0;
}

int32_t tamrelcorelib_p_1837083571_sub_4038369590_2256494746(char*, int32_t a, int32_t b, int32_t c, int32_t e1, int32_t e2, int32_t e3) {
    if (e1 == 0 && e2 == 0 && e3 == 0) return 0;
    if (c != 0) return 1;
    if (a != 0) return b != 0 ? 2 : 1;
    return b != 0 ? 1 : 0;
}

int32_t tamrelcorelib_p_1837083571_sub_2960494967_2256494746(char*, uint8_t code) {
    switch (code) {
        case 4:
        case 6:
        case 7:
        case 8: return 6;
        default: return 4;
    }
}

uint8_t* tamrelcorelib_p_1837083571_sub_952562262_2256494746(char*, vector_bounds* result, int32_t f1, int32_t f2, int32_t f3, int32_t f4,
                                int32_t f5, int32_t f6, const uint8_t* va, const vector_bounds* va_bounds,
                                const uint8_t* vb, const vector_bounds* vb_bounds, int32_t width) {
    const vector_bounds out_bounds = descending(width, 1);
    const int32_t n = out_bounds.length;
    uint8_t* out = new_result(result, out_bounds);
    auto copy_from = [&](const uint8_t* v, const vector_bounds* b) {
        // The vector must have exactly `width` elements: anything else is a size failure.
        if (length_of(b) != n) qni_size_not_matching(n, length_of(b), 0);
        if (n > 0) std::memcpy(out, v, std::size_t(n));
    };
    auto fill = [&](uint8_t value) {
        if (n > 0) std::memset(out, value, std::size_t(n));
    };
    if (f1 != 0) fill(QNI_0);
    else if (f2 != 0) fill(QNI_1);
    else if (f3 != 0) copy_from(va, va_bounds);
    else if (f4 != 0) fill(QNI_0);
    else if (f5 != 0) fill(QNI_1);
    else if (f6 != 0) copy_from(vb, vb_bounds);
    else copy_from(va, va_bounds);
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_2361827899_2256494746(char*, vector_bounds* result, int32_t n) { return filled_vector(result, n, QNI_X); }

uint8_t* tamrelcorelib_p_1837083571_sub_798631015_2256494746(char*, vector_bounds* result, int32_t n) { return filled_vector(result, n, QNI_X); }

uint8_t* tamrelcorelib_p_1837083571_sub_1111235635_2256494746(char*, vector_bounds* result, int32_t n) { return filled_vector(result, n, QNI_0); }

uint8_t tamrelcorelib_p_1837083571_sub_212779830_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {
        {L::const_operand_signed_code, 0}, {L::const_operand_unsigned_code, 1}, {L::const_operand_pin_code, 2}};
    return decode(image, code, choices, L::const_operand_type_warning, text_length::operand_type_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_1264865511_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {
        {L::const_mode_add_code, 0}, {L::const_mode_subtract_code, 1}, {L::const_mode_pin_code, 2}};
    return decode(image, code, choices, L::const_add_mode_warning, text_length::add_mode_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_2669703924_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {
        {L::const_select_legacy_code, 0, L::const_select_legacy_warning, text_length::select_legacy_warning},
        {L::const_select_first_code, 0},
        {L::const_select_second_code, 1}};
    return decode(image, code, choices, L::const_select_unknown_warning, text_length::select_unknown_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_1314138809_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {{L::const_yes_code, 1}, {L::const_no_code, 0}};
    return decode(image, code, choices, L::const_yes_no_warning, text_length::yes_no_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_2902336969_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {{L::const_off_code, 0}, {L::const_on_code, 1}};
    return decode(image, code, choices, L::const_no_yes_warning, text_length::no_yes_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_212754081_2256494746(char* image, int32_t code) {
    const decoder_choice choices[] = {{L::const_off_code, 0}, {L::const_on_code, 1}};
    return decode(image, code, choices, L::const_no_yes_alt_warning, text_length::no_yes_alt_warning);
}

uint8_t tamrelcorelib_p_1837083571_sub_1091037071_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    constexpr int32_t kWidth = 13;
    report_text(image, L::const_family_code_note, text_length::family_code_note, severity_note);
    const vector_bounds local_bounds = ascending(1, kWidth);
    auto* local = static_cast<uint8_t*>(qni_get_memory(kWidth));
    std::memcpy(local, constant(image, L::const_code_template), kWidth);
    for (int32_t i = 1; i <= length_of(family_bounds); ++i)
        set_element(local, &local_bounds, i, element(family, family_bounds, i));
    uint8_t code = 8;
    for (uint8_t k = 0; k < 8 && code == 8; ++k)
        if (qni_mem_cmp(local, constant(image, L::const_code_names) + k * kWidth, kWidth)) code = k;
    qni_put_memory(kWidth, local);
    if (code == 8) report_text(image, L::const_family_unknown_note, text_length::family_unknown_note, severity_note);
    return code;
}

int32_t tamrelcorelib_p_1837083571_sub_4048377810_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds) {
    uint32_t r = 0;  // the doubling wraps in 32 bits
    const int32_t n = length_of(v_bounds);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = int32_t(int64_t(high_of(v_bounds)) - k);
        r = 2u * r + (tamrelcorelib_p_1837083571_sub_2297878924_2256494746(image, element(v, v_bounds, i)) == QNI_1 ? 1u : 0u);
    }
    return int32_t(r);
}

uint8_t* tamrelcorelib_p_1837083571_sub_2815735931_2256494746(char*, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds) {
    const int32_t high = length_of(v_bounds) > 0 ? high_of(v_bounds) : -1;
    const vector_bounds out_bounds = descending(high, 0);
    uint8_t* out = new_result(result, out_bounds);
    bool seen_one = false;
    for (int32_t i = 0; i <= high; ++i) {
        const uint8_t e = element(v, v_bounds, i);
        uint8_t r;
        if (!seen_one) {
            r = e;
            seen_one = e == QNI_1;
        } else {
            r = e == QNI_0 ? QNI_1 : QNI_0;
        }
        set_element(out, &out_bounds, i, r);
    }
    return out;
}

int32_t tamrelcorelib_p_1837083571_sub_3837579917_2256494746(char* image, const uint8_t* v, const vector_bounds* v_bounds) {
    if (length_of(v_bounds) == 0) return 0;
    const int32_t high = high_of(v_bounds);
    const bool negative = tamrelcorelib_p_1837083571_sub_2297878924_2256494746(image, element(v, v_bounds, high)) == QNI_1;
    const vector_bounds local_bounds = descending(high, 0);
    const int32_t n = local_bounds.length;
    auto* local = static_cast<uint8_t*>(qni_get_memory(n));
    vector_bounds source_bounds = *v_bounds;
    const uint8_t* source = v;
    if (negative) source = tamrelcorelib_p_1837083571_sub_2815735931_2256494746(image, &source_bounds, v, v_bounds);
    if (length_of(&source_bounds) != n) qni_size_not_matching(n, length_of(&source_bounds), 0);
    if (n > 0) std::memcpy(local, source, std::size_t(n));
    uint32_t r = 0;
    for (int32_t i = high; i >= 0; --i)
        r = 2u * r + (tamrelcorelib_p_1837083571_sub_2297878924_2256494746(image, element(local, &local_bounds, i)) == QNI_1 ? 1u : 0u);
    qni_put_memory(n, local);
    if (negative) r = 0u - r;
    return int32_t(r);
}

uint8_t* tamrelcorelib_p_1837083571_sub_2522873192_2256494746(char* image, vector_bounds* result, const uint8_t* v,
                                  const vector_bounds* v_bounds) {
    const int32_t n = length_of(v_bounds);
    uint8_t* out = new_result(result, *v_bounds);
    for (int32_t i = 0; i < n; ++i) {
        if (v[i] == QNI_1) {
            out[i] = 1;
        } else {
            if (v[i] != QNI_0)
                report_text(image, L::const_logic_to_bits_error, text_length::logic_to_bits_error, severity_error);
            out[i] = 0;
        }
    }
    return out;
}

uint8_t* tamrelcorelib_p_1837083571_sub_293796352_2256494746(char*, vector_bounds* result, const uint8_t* v, const vector_bounds* v_bounds) {
    const int32_t n = length_of(v_bounds);
    uint8_t* out = new_result(result, *v_bounds);
    for (int32_t i = 0; i < n; ++i) out[i] = v[i] == QNI_X ? QNI_1 : QNI_0;
    return out;
}

uint8_t tamrelcorelib_p_1837083571_sub_1498848802_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return family_in_group(image, family, family_bounds, L::const_group_four_names, 4);
}

uint8_t tamrelcorelib_p_1837083571_sub_2749281598_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return family_in_group(image, family, family_bounds, L::const_pair_a_names, 2);
}

uint8_t tamrelcorelib_p_1837083571_sub_3303027309_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return tamrelcorelib_p_1837083571_sub_2749281598_2256494746(image, family, family_bounds);
}

uint8_t tamrelcorelib_p_1837083571_sub_2732503979_2256494746(char* image, const uint8_t* family, const vector_bounds* family_bounds) {
    return family_in_group(image, family, family_bounds, L::const_pair_b_names, 2);
}

}  // extern "C"
