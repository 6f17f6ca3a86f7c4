// The thirteen geometry functions of the subprogram table, and the one check of a unit's
// instance constants against the geometry folded into its code.
#pragma once

#include "block_ram/geometry.h"
#include "block_ram/model.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

// Each of the thirteen geometry functions ignores the image and forwards its widths to the free
// function of the same name.
template <class G, class L>
int32_t Model<G, L>::max_of_two(char*, int32_t a, int32_t b) { return block_ram::max_of_two(a, b); }
template <class G, class L>
int32_t Model<G, L>::data_bits_for_width(char*, int32_t w) { return block_ram::data_bits_for_width(w); }
template <class G, class L>
int32_t Model<G, L>::file_word_bits_for_width(char*, int32_t w) { return block_ram::file_word_bits_for_width(w); }
template <class G, class L>
int32_t Model<G, L>::parity_bits_for_width(char*, int32_t w) { return block_ram::parity_bits_for_width(w); }
template <class G, class L>
int32_t Model<G, L>::write_enable_bits_for_width(char*, int32_t w) {
    return block_ram::write_enable_bits_for_width(w);
}
template <class G, class L>
int32_t Model<G, L>::parity_bits_for_width_wide(char*, int32_t w) { return block_ram::parity_bits_for_width_wide(w); }
template <class G, class L>
int32_t Model<G, L>::depth_for_width(char*, int32_t w) { return block_ram::depth_for_width(w); }
template <class G, class L>
int32_t Model<G, L>::parity_depth_for_width(char*, int32_t w) { return block_ram::parity_depth_for_width(w); }
template <class G, class L>
int32_t Model<G, L>::address_low_bit_for_width(char*, int32_t w) { return block_ram::address_low_bit_for_width(w); }
// The lane-select functions take a narrow and a wide width, unlike the single-width functions
// above.
template <class G, class L>
int32_t Model<G, L>::lane_select_high_bit(char*, int32_t narrow, int32_t wide) {
    return block_ram::lane_select_high_bit(narrow, wide);
}
template <class G, class L>
int32_t Model<G, L>::lane_select_high_bit_9(char*, int32_t narrow, int32_t wide) {
    return block_ram::lane_select_high_bit_9(narrow, wide);
}
template <class G, class L>
int32_t Model<G, L>::lane_select_high_bit_18(char*, int32_t narrow, int32_t wide) {
    return block_ram::lane_select_high_bit_18(narrow, wide);
}
template <class G, class L>
int32_t Model<G, L>::lane_select_high_bit_36(char*, int32_t narrow, int32_t wide) {
    return block_ram::lane_select_high_bit_36(narrow, wide);
}

// State of the check in the variable geometry_mismatch: false until a check found a mismatch.
// The check itself runs at each entry that touches a buffer; it is cheap and reports once.
template <class G, class L>
bool Model<G, L>::geometry_ok(char* image) {
    // The mismatch byte lives in the image. Once it is set, every later call returns false at
    // once, without checking or reporting again.
    uint8_t& mismatch = at<uint8_t>(image, L::var_geometry_mismatch);
    if (mismatch) return false;
    // Each entry pairs the place of an instance constant in the image with the value folded into G
    // for that constant.
    const struct {
        std::size_t place;
        int32_t folded;
    } constants[] = {
        {L::const_data_bits_a, G::data_bits_a},
        {L::const_data_bits_b, G::data_bits_b},
        {L::const_max_data_bits, G::word_bits},
        {L::const_max_parity_bits, G::parity_word_bits},
        {L::const_address_low_bit_a, G::address_low_bit_a},
        {L::const_address_low_bit_b, G::address_low_bit_b},
        {L::const_lane_select_high_bit_a, G::lane_high_a},
        {L::const_lane_select_high_bit_b, G::lane_high_b},
        {L::const_lane_select_high_bit_9_a, G::lane_high_9_a},
        {L::const_lane_select_high_bit_9_b, G::lane_high_9_b},
        {L::const_lane_select_high_bit_18_a, G::lane_high_18_a},
        {L::const_lane_select_high_bit_18_b, G::lane_high_18_b},
        {L::const_init_file_word_bits, G::file_word_bits},
        {L::const_init_contents_word_bits, G::contents_word_bits},
    };
    // The loop stops at the first mismatch, so a unit with several mismatches still reports once,
    // at failure severity.
    for (const auto& c : constants) {
        if (integer_at(image, c.place) == c.folded) continue;
        mismatch = 1;
        // The report text is read from the image, and its length comes from texts.
        qni_report(reinterpret_cast<const char*>(bytes_at(image, L::const_geometry_mismatch_text)),
                   texts::geometry_mismatch_length, severity_failure);
        return false;
    }
    return true;
}

}  // namespace nelto::block_ram
