// Port reads and writes: the word (or the lane of a wider word) that a port's address selects,
// with its parity elements, and the three lane copies.
#pragma once

#include <algorithm>
#include <optional>

#include "block_ram/model.h"

namespace nelto::block_ram {

namespace access {

// Element `high` of word `word` of a memory of `depth` words of `width` elements; the elements
// below it follow.
inline uint8_t* element(uint8_t* memory, int32_t depth, int32_t width, int32_t word, int32_t high) {
    // Words are stored from word depth - 1 down to word 0, and each word from element width - 1
    // down. Element `high` of `word` therefore sits at (depth - 1 - word) * width + (width - 1 -
    // high). Example: depth 4, width 8, word 0, element 7 gives offset 24.
    return memory + size_t(depth - 1 - word) * size_t(width) + size_t(width - 1 - high);
}
inline const uint8_t* element(const uint8_t* memory, int32_t depth, int32_t width, int32_t word, int32_t high) {
    // Shares the arithmetic of the mutable form; callers of this overload only read through the
    // result.
    return element(const_cast<uint8_t*>(memory), depth, width, word, high);
}

// The word of a memory of `depth` words of w elements that a port of dw = 1, 2 or 4 elements
// addresses, and the top element of what the port reaches in it: its lane of a wider word (the
// lane number is the address from element lane_high down to element low), or the whole word.
// Empty when an index check failed and reported.
struct Place {
    // word is the word index. high is the top element of that word the port reaches.
    int32_t word, high;
};
// For a port narrower than the word, the word index comes from address elements 14 down to
// lane_high + 1 and the lane from lane_high down to low. Example: dw 2, w 8, lane 3 gives elements
// 7 downto 6, so high is 7. A port at least as wide as the word takes its word from 14 down to low
// and reaches element w - 1.
inline std::optional<Place> narrow_place(const uint8_t* address, int32_t dw, int32_t w, int32_t low,
                                         int32_t lane_high, int32_t depth) {
    if (dw < w) {
        const int32_t word = address_value(address, 14, lane_high + 1), lane = address_value(address, lane_high, low);
        // The lane's slice must fit (w - 1 downto 0) and the word must fit the depth. A failing
        // check has already reported.
        if (!bits_ok(w, lane * dw + dw - 1, lane * dw) || !word_ok(depth, word)) return std::nullopt;
        return Place{word, lane * dw + dw - 1};
    }
    const int32_t word = address_value(address, 14, low);
    if (!word_ok(depth, word)) return std::nullopt;
    return Place{word, w - 1};
}

}  // namespace access

// Copies what port P addresses into data_out, a (63 downto 0) vector, aligned to its element 0.
// For byte widths it also fills parity_out, a (7 downto 0) vector. The port width, word width,
// parity width and address low element are read from the image on each call, while the depths come
// from G. Widths other than 1, 2, 4, 8, 16 and 32 read nothing, and output elements not copied are
// left as they were.
template <class G, class L>
template <Port P>
void Model<G, L>::read_port(char* image, void*, const uint8_t* address, uint8_t* data_out, uint8_t* parity_out,
                            const uint8_t* memory, const uint8_t* parity_memory) {
    using Pl = PortPlaces<L, P>;
    const int32_t dw = integer_at(image, Pl::data_bits), w = integer_at(image, L::const_max_data_bits),
                  pw = integer_at(image, L::const_max_parity_bits), low = integer_at(image, Pl::address_low_bit);
    constexpr int32_t depth = G::depth, parity_depth = G::parity_depth;
    // Copies count elements, from element high of the word downward, into data_out starting at
    // element out_high.
    auto data_copy = [&](int32_t word, int32_t high, int32_t count, int32_t out_high) {
        std::memcpy(data_out + position(64, out_high), access::element(memory, depth, w, word, high), size_t(count));
    };
    auto parity_copy = [&](int32_t word, int32_t high, int32_t count, int32_t out_high) {
        // A count of 0, such as pw 0 on the whole-word path, copies nothing.
        if (count > 0)
            std::memcpy(parity_out + position(8, out_high), access::element(parity_memory, parity_depth, pw, word, high),
                        size_t(count));
    };
    // A port of n = 8, 16 or 32 data elements and n / 8 parity elements: a lane of a wider word
    // (the lane number below `lane_high_place`'s value, down to element `low_bit` of the
    // address), or the whole word.
    auto read_bytes = [&](int32_t n, std::size_t lane_high_place, int32_t low_bit) {
        const int32_t p = n / 8;
        // With a word wider than the port, the lane number picks n data elements and p parity
        // elements. Example: n 8, lane 2 reaches data 23 downto 16 and parity element 2.
        if (w > n) {
            const int32_t h = integer_at(image, lane_high_place);
            const int32_t word = address_value(address, 14, h + 1), lane = address_value(address, h, low_bit);
            // The data is copied before the parity checks run, so a failing parity check still
            // leaves the data read.
            if (!bits_ok(w, n * lane + n - 1, n * lane) || !word_ok(depth, word)) return;
            data_copy(word, n * lane + n - 1, n, n - 1);
            if (!bits_ok(pw, p * lane + p - 1, p * lane) || !word_ok(parity_depth, word)) return;
            parity_copy(word, p * lane + p - 1, p, p - 1);
        } else {
            const int32_t word = address_value(address, 14, low_bit);
            if (!word_ok(depth, word)) return;
            // Whole word: all w elements go to data_out from element n - 1 down, and all pw parity
            // elements to parity_out from element p - 1 down.
            data_copy(word, w - 1, w, n - 1);
            if (!word_ok(parity_depth, word)) return;
            parity_copy(word, pw - 1, pw, p - 1);
        }
    };
    switch (dw) {
        case 1:
        case 2:
        case 4:
            // Narrow ports have no parity output. min(dw, w) keeps the copy inside a word narrower
            // than the port.
            if (const auto at = access::narrow_place(address, dw, w, low, integer_at(image, Pl::lane_high), depth))
                data_copy(at->word, at->high, std::min(dw, w), dw - 1);
            return;
        case 8:
            return read_bytes(8, Pl::lane_high_9, 3);
        case 16:
            return read_bytes(16, Pl::lane_high_18, 4);
        case 32:
            // A 32-element port on a wider word reads nothing. Otherwise the whole-word branch
            // runs, so the lane place 0 is never read.
            if (w > 32) return;
            return read_bytes(32, 0, 5);
        default:
            return;
    }
}

template <class G, class L>
void Model<G, L>::read_port_a(char* image, void* context, const uint8_t* address, uint8_t* data_out,
                              uint8_t* parity_out, const uint8_t* memory, const uint8_t* parity_memory) {
    read_port<Port::a>(image, context, address, data_out, parity_out, memory, parity_memory);
}
template <class G, class L>
void Model<G, L>::read_port_b(char* image, void* context, const uint8_t* address, uint8_t* data_out,
                              uint8_t* parity_out, const uint8_t* memory, const uint8_t* parity_memory) {
    read_port<Port::b>(image, context, address, data_out, parity_out, memory, parity_memory);
}

namespace access {

// The lanes that one write of port P covers, in order, each after the index checks that guard
// it (the first failed check ends the write): lane(k, source_high, count, word, high,
// parity_target, parity_bit) writes `count` elements of the port's data from source_high down
// under write enable k into word(high downto ...), the parity bit into parity_target (a scratch
// element for the widths without parity, whose parity memory stays untouched).
template <class G, class L, Port P, class Lane>
void write_lanes(char* image, const uint8_t* address, const uint8_t* parity_in, uint8_t* parity_memory, Lane&& lane) {
    using Pl = PortPlaces<L, P>;
    const int32_t dw = integer_at(image, Pl::data_bits), w = integer_at(image, L::const_max_data_bits),
                  pw = integer_at(image, L::const_max_parity_bits), low = integer_at(image, Pl::address_low_bit);
    constexpr int32_t depth = G::depth, parity_depth = G::parity_depth;
    // Parity target for the narrow widths. It takes their parity write, so the parity memory is
    // not touched.
    uint8_t scratch = kU;
    auto parity_at = [&](int32_t word, int32_t index) { return element(parity_memory, parity_depth, pw, word, index); };
    // The parity input is a (7 downto 0) vector, and byte lane k takes its element k.
    auto parity_bit = [&](int32_t k) { return parity_in[position(8, k)]; };
    switch (dw) {
        case 1:
        case 2:
        case 4:
            if (const auto at = narrow_place(address, dw, w, low, integer_at(image, Pl::lane_high), depth))
                lane(0, dw - 1, dw, at->word, at->high, &scratch, k0);
            return;
        case 8: {
            if (w > 8) {
                const int32_t h9 = integer_at(image, Pl::lane_high_9);
                const int32_t word = address_value(address, 14, h9 + 1), l = address_value(address, h9, 3);
                if (!bits_ok(w, 8 * l + 7, 8 * l) || !word_ok(depth, word)) return;
                // The parity element index equals the lane number and is checked against (pw - 1
                // downto 0) before anything is written.
                if (!index_ok(pw - 1, 0, -1, l) || !word_ok(parity_depth, word)) return;
                lane(0, 7, 8, word, 8 * l + 7, parity_at(word, l), parity_bit(0));
            } else {
                // Word as wide as the port: the index comes from address elements 14 downto 3 and
                // must fit both the data and the parity depth.
                const int32_t word = address_value(address, 14, 3);
                if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                lane(0, 7, 8, word, 7, parity_at(word, 0), parity_bit(0));
            }
            return;
        }
        case 16: {
            if (w > 16) {
                const int32_t h18 = integer_at(image, Pl::lane_high_18);
                const int32_t word = address_value(address, 14, h18 + 1), l = address_value(address, h18, 4);
                // Two byte lanes under write enables 0 and 1. Lane k of 16-element lane l covers
                // elements 16l + 8k + 7 downto 16l + 8k and parity element 2l + k. Example: l 1, k
                // 1 gives 31 downto 24 and parity 3. The checks run per lane, so lane 0 can be
                // written before lane 1's check fails.
                for (int32_t k = 0; k < 2; ++k) {
                    const int32_t high = 16 * l + 8 * k + 7;
                    if (!bits_ok(w, high, high - 7) || !word_ok(depth, word)) return;
                    if (!index_ok(pw - 1, 0, -1, 2 * l + k) || !word_ok(parity_depth, word)) return;
                    lane(k, 8 * k + 7, 8, word, high, parity_at(word, 2 * l + k), parity_bit(k));
                }
            } else {
                const int32_t word = address_value(address, 14, 4);
                for (int32_t k = 0; k < 2; ++k) {
                    // The word is the same for both lanes, so a failing check here ends the write
                    // before lane 0.
                    if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                    lane(k, 8 * k + 7, 8, word, 8 * k + 7, parity_at(word, k), parity_bit(k));
                }
            }
            return;
        }
        case 32: {
            // Only the whole-word form: the word comes from address elements 14 downto 5. Byte
            // lane k covers elements 8k + 7 downto 8k with parity element k.
            const int32_t word = address_value(address, 14, 5);
            for (int32_t k = 0; k < 4; ++k) {
                if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                lane(k, 8 * k + 7, 8, word, 8 * k + 7, parity_at(word, k), parity_bit(k));
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace access

// Writes port P through write_lane for each lane that write_lanes yields. Each lane's top element
// and count become descending bounds for the source, data_in as a (63 downto 0) vector, and for
// the target. The destination pointer is element `high` of the addressed word.
template <class G, class L>
template <Port P>
void Model<G, L>::write_port(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                             const uint8_t* parity_in, const uint8_t* address, uint8_t* memory,
                             uint8_t* parity_memory) {
    const int32_t w = integer_at(image, L::const_max_data_bits);
    access::write_lanes<G, L, P>(image, address, parity_in, parity_memory,
                                 [&](int32_t k, int32_t source_high, int32_t count, int32_t word, int32_t high,
                                     uint8_t* parity_target, uint8_t parity_bit) {
                                     // source_high - count + 1 is the lane's low element. Example:
                                     // source_high 15 and count 8 give 15 downto 8.
                                     const vector_bounds source_bounds = downto(source_high, source_high - count + 1);
                                     const vector_bounds target_bounds = downto(high, high - count + 1);
                                     write_lane(image, context, write_enable[position(8, k)],
                                                data_in + position(64, source_high), &source_bounds, parity_bit,
                                                access::element(memory, G::depth, w, word, high), &target_bounds,
                                                parity_target);
                                 });
}

template <class G, class L>
void Model<G, L>::write_port_a(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                               const uint8_t* parity_in, const uint8_t* address, uint8_t* memory,
                               uint8_t* parity_memory) {
    write_port<Port::a>(image, context, write_enable, data_in, parity_in, address, memory, parity_memory);
}
template <class G, class L>
void Model<G, L>::write_port_b(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                               const uint8_t* parity_in, const uint8_t* address, uint8_t* memory,
                               uint8_t* parity_memory) {
    write_port<Port::b>(image, context, write_enable, data_in, parity_in, address, memory, parity_memory);
}

// ---- lane copies ---------------------------------------------------------------------------
// The memory has parity elements when its word has 8 data elements or more.

template <class G, class L>
void Model<G, L>::write_lane(char* image, void*, uint8_t enable, const uint8_t* source,
                             const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                             const vector_bounds*, uint8_t* parity_destination) {
    // A write enable other than exactly '1' leaves both data and parity unchanged.
    if (enable != k1) return;
    // The destination points at the lane's top element and the source at its first, so one
    // straight copy of the source length fills the lane. The target bounds are not used.
    std::memcpy(destination, source, size_t(source_bounds->length));
    qni_variable_act(destination);
    // A word width over 7 means a parity memory exists. Narrow widths pass the scratch element as
    // the parity target anyway.
    if (integer_at(image, L::const_max_data_bits) > 7) *parity_destination = parity;
}

template <class G, class L>
void Model<G, L>::write_lane_elements(char* image, void*, uint8_t, uint8_t enable, const uint8_t* source,
                                      const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                                      const vector_bounds* destination_bounds, uint8_t* parity_destination) {
    if (enable != k1) return;
    // Copies from element 0 of both vectors upward, that is from their right ends. The first index
    // outside either vector reports and returns, leaving the rest and the parity unwritten. A
    // destination shorter than the source therefore gets only its m elements.
    const int32_t n = source_bounds->length, m = destination_bounds->length;
    for (int32_t i = 0; i < n; ++i) {  // from the right end
        if (!index_ok(n - 1, 0, -1, i) || !index_ok(m - 1, 0, -1, i)) return;
        destination[position(m, i)] = source[position(n, i)];
        // qni_variable_act is called after each element written, not once per lane.
        qni_variable_act(destination);
    }
    if (integer_at(image, L::const_max_data_bits) > 7) *parity_destination = parity;
}

template <class G, class L>
void Model<G, L>::write_lane_keep_x(char* image, void*, uint8_t keep, uint8_t enable, const uint8_t* source,
                                    const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                                    const vector_bounds* destination_bounds, uint8_t* parity_destination) {
    if (enable != k1) return;
    // Same walk from the right ends as write_lane_elements. The destination index is checked
    // first, and the source index only for elements actually written.
    const int32_t n = source_bounds->length, m = destination_bounds->length;
    for (int32_t i = 0; i < n; ++i) {
        if (!index_ok(m - 1, 0, -1, i)) return;
        // With keep at '1', a destination element already 'X' stays 'X', and the source element at
        // that index is not checked.
        if (keep == k1 && destination[position(m, i)] == kX) continue;
        if (!index_ok(n - 1, 0, -1, i)) return;
        destination[position(m, i)] = source[position(n, i)];
        qni_variable_act(destination);
    }
    // Parity follows the same rule: an 'X' parity element is kept when keep is '1'. An early
    // return from the loop skips the parity altogether.
    if (integer_at(image, L::const_max_data_bits) > 7 && !(keep == k1 && *parity_destination == kX))
        *parity_destination = parity;
}

}  // namespace nelto::block_ram
