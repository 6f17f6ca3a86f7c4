// Collision output updates: after a collision has changed the memory, the byte lanes of a
// port's output words that the collision touches are read back and copied, or only their 'X'
// elements carried over, as the port's write mode says.
#pragma once

#include "block_ram/model.h"
#include "block_ram/model_port_access.h"
#include "block_ram/text_layout.h"

namespace nelto::block_ram {

// Carries one byte lane of the read-back buffers into a port's outputs. When mode_code equals the
// merge-mode constant, only lane elements holding kX are carried and the others keep their current
// output values. Otherwise eight data elements and one parity element are copied outright. The
// untyped second parameter is never read.
template <class G, class L>
void Model<G, L>::update_output_lane(char* image, void*, const uint8_t* mode_code, int32_t high, int32_t low,
                                     int32_t parity_index, const uint8_t* lane_word, uint8_t* data_out,
                                     const uint8_t* lane_parity, uint8_t* parity_out) {
    if (code_equal(mode_code, bytes_at(image, L::const_merge_mode_code))) {
        for (int32_t i = low; i <= high; ++i) {
            // Each element of the merge range must lie in 63 downto 0. The first element outside
            // it ends the call, so the parity element is then left unchanged as well.
            if (!index_ok(63, 0, -1, i)) return;
            if (lane_word[position(64, i)] == kX) data_out[position(64, i)] = kX;
        }
        if (!index_ok(7, 0, -1, parity_index)) return;
        // Parity follows the same rule as data: only a kX element overwrites the output, so a
        // known parity bit never changes it.
        if (lane_parity[position(8, parity_index)] == kX) parity_out[position(8, parity_index)] = kX;
        return;
    }
    // The copy path always moves eight elements, low+7 downto low, whatever `high` is; `high` only
    // bounds the merge path.
    if (!slice_ok(63, 0, -1, low + 7, low, -1) || !slice_ok(63, 0, -1, low + 7, low, -1)) return;
    // position(64, low+7) is where element low+7 sits in the descending 64-element vector, so
    // eight bytes from there cover the whole lane. For example, low = 8 copies elements 15 downto
    // 8.
    std::memcpy(data_out + position(64, low + 7), lane_word + position(64, low + 7), 8);
    if (!index_ok(7, 0, -1, parity_index) || !index_ok(7, 0, -1, parity_index)) return;
    parity_out[position(8, parity_index)] = lane_parity[position(8, parity_index)];
}

// Reads back, for port P, the memory word and byte lanes that its address selects, then passes
// each lane that touched() accepts to update_output_lane. The port's data width decides how the
// address splits into a word and a lane, and how many lanes there are. A width outside 1, 2, 4, 8,
// 16 and 32, or any failed bounds check, returns early and leaves the remaining outputs unchanged.
template <class G, class L>
template <Port P>
void Model<G, L>::collision_output_update(char* image, void* context, const uint8_t* collision_case,
                                          const uint8_t* call_code, const uint8_t* other_write_enable,
                                          const uint8_t* own_write_enable, const uint8_t* address, uint8_t* data_out,
                                          uint8_t* parity_out, const uint8_t* memory, const uint8_t* parity_memory,
                                          const uint8_t* mode_code) {
    namespace T = texts;
    using Pl = PortPlaces<L, P>;
    using Other = PortPlaces<L, other(P)>;
    // dw is this port's data width and w the widest data width, which is the bits per memory word.
    // pw is the parity bits per word, and low is the port's address low bit.
    const int32_t dw = integer_at(image, Pl::data_bits), w = integer_at(image, L::const_max_data_bits),
                  pw = integer_at(image, L::const_max_parity_bits), low = integer_at(image, Pl::address_low_bit);
    constexpr int32_t depth = G::depth, parity_depth = G::parity_depth;
    // Both ports' write-mode parameters are read once here, and every later same_text test in
    // touched() compares against these two.
    const Text own_mode = parameter_text(image, Pl::write_mode, Pl::write_mode_type);
    const Text other_mode = parameter_text(image, Other::write_mode, Other::write_mode_type);
    auto constant = [&](std::size_t place) { return bytes_at(image, place); };
    auto mode_text = [&](std::size_t place) { return text_at(image, place, T::update_mode_text_length); };

    // A lane is touched when both ports write it, or when the call code asks for it and its
    // further conditions hold.
    auto touched = [&](int32_t k) {
        // k1 and k0 are the element values for a set and a clear enable. Lane k's enables come
        // from the same position in both 8-element vectors.
        const uint8_t own = own_write_enable[position(8, k)], oth = other_write_enable[position(8, k)];
        // When both ports write lane k, it is touched whatever the call code is.
        if (own == k1 && oth == k1) return true;
        if (code_equal(call_code, constant(L::const_update_call_code_1)) && oth == k1 && own == k0 &&
            code_equal(collision_case, constant(L::const_update_case_value)))
            return true;
        if (code_equal(call_code, constant(L::const_update_call_code_2)) &&
            !same_text(own_mode, mode_text(L::const_update_mode_text_1)) &&
            !same_text(other_mode, mode_text(L::const_update_mode_text_2)))
            return true;
        if (code_equal(call_code, constant(L::const_update_call_code_3)) &&
            same_text(own_mode, mode_text(L::const_update_mode_text_3)) &&
            !same_text(other_mode, mode_text(L::const_update_mode_text_4)) && oth == k1)
            return true;
        // The last test uses its own text length, T::update_mode_text_5_length, unlike the shared
        // update_mode_text_length used above. It also requires that the other port does not write
        // lane k.
        return code_equal(call_code, constant(L::const_update_call_code_4)) &&
               same_text(own_mode, text_at(image, L::const_update_mode_text_5, T::update_mode_text_5_length)) &&
               oth != k1;
    };

    uint8_t lane_word[64], lane_parity[8];
    // The scratch buffers start as k0, so lane elements that a narrow copy does not reach hold k0
    // and not stack contents.
    std::memset(lane_word, k0, sizeof lane_word);
    std::memset(lane_parity, k0, sizeof lane_parity);
    auto data_copy = [&](int32_t word, int32_t high, int32_t count, int32_t lane_high) {
        // Copies `count` elements of memory word `word`, starting at element `high` and going
        // downward, into lane_word starting at element lane_high.
        std::memcpy(lane_word + position(64, lane_high), access::element(memory, depth, w, word, high), size_t(count));
    };
    auto parity_copy = [&](int32_t word, int32_t element, int32_t lane_element) {
        lane_parity[position(8, lane_element)] = *access::element(parity_memory, parity_depth, pw, word, element);
    };
    auto update = [&](int32_t high, int32_t lane_low, int32_t parity_index) {
        update_output_lane(image, context, mode_code, high, lane_low, parity_index, lane_word, data_out, lane_parity,
                           parity_out);
    };

    switch (dw) {
        case 1:
        case 2:
        case 4: {
            // Widths 1, 2 and 4 share a single lane, so only lane 0's enables decide whether
            // anything is read back.
            if (!touched(0)) return;
            const auto at = access::narrow_place(address, dw, w, low, integer_at(image, Pl::lane_high), depth);
            // An empty result from narrow_place means the address falls outside memory, and the
            // outputs stay as they were.
            if (!at) return;
            // The copy puts min(dw, w) elements into lane_word starting at element dw-1. For
            // example, dw = 4 fills elements 3 downto 0, and update(3, 0, 0) then treats elements
            // 3 downto 0 as the lane in merge mode.
            data_copy(at->word, at->high, std::min(dw, w), dw - 1);
            update(3, 0, 0);
            return;
        }
        case 8: {
            if (!touched(0)) return;
            // When the port is narrower than the word, the address picks both a word and one byte
            // lane within it.
            if (dw < w) {
                const int32_t h9 = integer_at(image, Pl::lane_high_9);
                // The word comes from address bits 14 downto h9+1 and the lane from bits h9 downto
                // 3. For example, lane 2 reads data elements 23 downto 16 and parity element 2.
                const int32_t word = address_value(address, 14, h9 + 1), lane = address_value(address, h9, 3);
                if (!bits_ok(w, 8 * lane + 7, 8 * lane) || !word_ok(depth, word)) return;
                data_copy(word, 8 * lane + 7, 8, 7);
                // Parity is checked after the data has already been copied into the scratch lane.
                // If this check fails, update is skipped and the outputs stay as they were.
                if (!index_ok(pw - 1, 0, -1, lane) || !word_ok(parity_depth, word)) return;
                parity_copy(word, lane, 0);
            } else {
                const int32_t word = address_value(address, 14, 3);
                if (!word_ok(depth, word)) return;
                // With equal widths the whole word is copied, with element w-1 placed at lane
                // element 7.
                data_copy(word, w - 1, w, 7);
                if (!word_ok(parity_depth, word)) return;
                parity_copy(word, 0, 0);
            }
            update(7, 0, 0);
            return;
        }
        case 16: {
            // A 16-bit port has two lanes: k = 0 is the low byte and k = 1 the high byte. Each
            // lane is checked, read and updated on its own.
            for (int32_t k = 0; k < 2; ++k) {
                if (!touched(k)) continue;
                if (dw < w) {
                    const int32_t h18 = integer_at(image, Pl::lane_high_18);
                    const int32_t word = address_value(address, 14, h18 + 1), lane = address_value(address, h18, 4);
                    // For example, lane 1 with k = 1 gives high = 16 + 8 + 7 = 31. That reads
                    // elements 31 downto 24 and parity element 2*1+1 = 3.
                    const int32_t high = 16 * lane + 8 * k + 7;
                    // A failed check returns instead of continuing, so any later lanes are not
                    // updated either.
                    if (!bits_ok(w, high, high - 7) || !word_ok(depth, word)) return;
                    data_copy(word, high, 8, 8 * k + 7);
                    if (!index_ok(pw - 1, 0, -1, 2 * lane + k) || !word_ok(parity_depth, word)) return;
                    parity_copy(word, 2 * lane + k, k);
                } else {
                    const int32_t word = address_value(address, 14, 4);
                    if (!word_ok(depth, word)) return;
                    data_copy(word, 8 * k + 7, 8, 8 * k + 7);
                    if (!word_ok(parity_depth, word)) return;
                    parity_copy(word, k, k);
                }
                update(8 * k + 7, 8 * k, k);
            }
            return;
        }
        case 32: {
            // A 32-bit port is read back only when the memory word is at most 32 bits; a wider
            // word leaves the outputs untouched.
            if (w > 32) return;
            // All four lanes share the word at address bits 14 downto 5, and lane k reads elements
            // 8k+7 downto 8k.
            const int32_t word = address_value(address, 14, 5);
            for (int32_t k = 0; k < 4; ++k) {
                if (!touched(k)) continue;
                if (!word_ok(depth, word)) return;
                data_copy(word, 8 * k + 7, 8, 8 * k + 7);
                if (!word_ok(parity_depth, word)) return;
                parity_copy(word, k, k);
                update(8 * k + 7, 8 * k, k);
            }
            return;
        }
        default:
            return;
    }
}

// Entry point for port A; it forwards every argument unchanged.
template <class G, class L>
void Model<G, L>::collision_output_update_a(char* image, void* context, const uint8_t* collision_case,
                                            const uint8_t* call_code, const uint8_t* other_write_enable,
                                            const uint8_t* own_write_enable, const uint8_t* address,
                                            uint8_t* data_out, uint8_t* parity_out, const uint8_t* memory,
                                            const uint8_t* parity_memory, const uint8_t* mode_code) {
    collision_output_update<Port::a>(image, context, collision_case, call_code, other_write_enable, own_write_enable,
                                     address, data_out, parity_out, memory, parity_memory, mode_code);
}
// Entry point for port B; it forwards every argument unchanged.
template <class G, class L>
void Model<G, L>::collision_output_update_b(char* image, void* context, const uint8_t* collision_case,
                                            const uint8_t* call_code, const uint8_t* other_write_enable,
                                            const uint8_t* own_write_enable, const uint8_t* address,
                                            uint8_t* data_out, uint8_t* parity_out, const uint8_t* memory,
                                            const uint8_t* parity_memory, const uint8_t* mode_code) {
    collision_output_update<Port::b>(image, context, collision_case, call_code, other_write_enable, own_write_enable,
                                     address, data_out, parity_out, memory, parity_memory, mode_code);
}

}  // namespace nelto::block_ram
