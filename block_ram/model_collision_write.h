// Collision writes: one port's data written into the memory lane by lane while the ports
// collide, keeping 'X' where both ports write (the keep-'X' members), with a report check
// after every lane.
#pragma once

#include "block_ram/model.h"
#include "block_ram/model_port_access.h"

namespace nelto::block_ram {

template <class G, class L>
template <Port P, bool KeepX>
void Model<G, L>::collision_write(char* image, void* context, const uint8_t* collision_case, const uint8_t* call_code,
                                  const uint8_t* other_write_enable, const uint8_t* own_write_enable,
                                  const uint8_t* data, const uint8_t* parity, const uint8_t* other_address,
                                  const uint8_t* own_address, uint8_t* memory, uint8_t* parity_memory,
                                  const ReportFlags& flags) {
    using Pl = PortPlaces<L, P>;
    using Other = PortPlaces<L, other(P)>;
    const int32_t dw = integer_at(image, Pl::data_bits), other_dw = integer_at(image, Other::data_bits),
                  w = integer_at(image, L::const_max_data_bits), pw = integer_at(image, L::const_max_parity_bits),
                  low = integer_at(image, Pl::address_low_bit);
    constexpr int32_t depth = G::depth, parity_depth = G::parity_depth;
    if (dw != 1 && dw != 2 && dw != 4 && dw != 8 && dw != 16 && dw != 32) return;
    // The wider port writes past both ports' lane-0 writes only when the call asks it to.
    if (other_write_enable[position(8, 0)] == k1 && own_write_enable[position(8, 0)] == k1 && dw > other_dw &&
        !code_equal(call_code, bytes_at(image, L::const_wide_write_code)))
        return;
    const bool reports = code_equal(call_code, bytes_at(image, L::const_lane_report_code));
    uint8_t scratch = kU;  // the parity destination of narrow lanes

    // Lane k: data(source_high downto ...) of `count` elements into word(high downto ...).
    auto lane = [&](int32_t k, int32_t source_high, int32_t count, int32_t word, int32_t high, uint8_t* parity_target,
                    uint8_t parity_bit) {
        const vector_bounds source_bounds = downto(source_high, source_high - count + 1);
        const vector_bounds target_bounds = downto(high, high - count + 1);
        const uint8_t keep = other_write_enable[position(8, k)], enable = own_write_enable[position(8, k)];
        uint8_t* target = access::element(memory, depth, w, word, high);
        if constexpr (KeepX)
            write_lane_keep_x(image, context, keep, enable, data + position(64, source_high), &source_bounds,
                              parity_bit, target, &target_bounds, parity_target);
        else
            write_lane_elements(image, context, keep, enable, data + position(64, source_high), &source_bounds,
                                parity_bit, target, &target_bounds, parity_target);
        if (!reports) return;
        // The report names port A first, whichever port writes.
        const uint8_t enable_a = P == Port::a ? enable : keep, enable_b = P == Port::a ? keep : enable;
        report_collision(image, context, collision_case, enable_a, enable_b, P == Port::a ? own_address : other_address,
                         P == Port::a ? other_address : own_address, flags.armed_1, flags.armed_2, flags.armed_3,
                         flags.select_3, flags.select_2, flags.select_1);
    };
    auto parity_at = [&](int32_t word, int32_t element) {
        return access::element(parity_memory, parity_depth, pw, word, element);
    };
    auto parity_bit = [&](int32_t k) { return parity[position(8, k)]; };

    switch (dw) {
        case 1:
        case 2:
        case 4: {
            if (dw < w) {
                const int32_t h = integer_at(image, Pl::lane_high);
                const int32_t word = address_value(own_address, 14, h + 1), l = address_value(own_address, h, low);
                if (!bits_ok(w, l * dw + dw - 1, l * dw) || !word_ok(depth, word)) return;
                lane(0, dw - 1, dw, word, l * dw + dw - 1, &scratch, k0);
            } else {
                const int32_t word = address_value(own_address, 14, low);
                if (!word_ok(depth, word)) return;
                lane(0, dw - 1, dw, word, w - 1, &scratch, k0);
            }
            return;
        }
        case 8: {
            if (dw < w) {
                const int32_t h9 = integer_at(image, Pl::lane_high_9);
                const int32_t word = address_value(own_address, 14, h9 + 1), l = address_value(own_address, h9, 3);
                if (!bits_ok(w, 8 * l + 7, 8 * l) || !word_ok(depth, word)) return;
                if (!index_ok(pw - 1, 0, -1, l) || !word_ok(parity_depth, word)) return;
                lane(0, 7, 8, word, 8 * l + 7, parity_at(word, l), parity_bit(0));
            } else {
                const int32_t word = address_value(own_address, 14, 3);
                if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                lane(0, 7, 8, word, w - 1, parity_at(word, 0), parity_bit(0));
            }
            return;
        }
        case 16: {
            for (int32_t k = 0; k < 2; ++k) {
                if (dw < w) {
                    const int32_t h18 = integer_at(image, Pl::lane_high_18);
                    const int32_t word = address_value(own_address, 14, h18 + 1),
                                  l = address_value(own_address, h18, 4);
                    const int32_t high = 16 * l + 8 * k + 7;
                    if (!bits_ok(w, high, high - 7) || !word_ok(depth, word)) return;
                    if (!index_ok(pw - 1, 0, -1, 2 * l + k) || !word_ok(parity_depth, word)) return;
                    lane(k, 8 * k + 7, 8, word, high, parity_at(word, 2 * l + k), parity_bit(k));
                } else {
                    const int32_t word = address_value(own_address, 14, 4);
                    if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                    lane(k, 8 * k + 7, 8, word, 8 * k + 7, parity_at(word, k), parity_bit(k));
                }
            }
            return;
        }
        default: {  // 32
            const int32_t word = address_value(own_address, 14, 5);
            for (int32_t k = 0; k < 4; ++k) {
                if (!word_ok(depth, word) || !word_ok(parity_depth, word)) return;
                lane(k, 8 * k + 7, 8, word, 8 * k + 7, parity_at(word, k), parity_bit(k));
            }
            return;
        }
    }
}

#define BLOCK_RAM_COLLISION_WRITE(name, port, keep_x)                                                              \
    template <class G, class L>                                                                                    \
    void Model<G, L>::name(char* image, void* context, const uint8_t* collision_case, const uint8_t* call_code,    \
                           const uint8_t* other_write_enable, const uint8_t* own_write_enable, const uint8_t* data, \
                           const uint8_t* parity, const uint8_t* other_address, const uint8_t* own_address,        \
                           uint8_t* data_memory, uint8_t* parity_memory, uint8_t* armed_1, uint8_t* armed_2,        \
                           uint8_t* armed_3, int32_t* select_3, int32_t* select_2, int32_t* select_1) {             \
        collision_write<port, keep_x>(image, context, collision_case, call_code, other_write_enable,               \
                                      own_write_enable, data, parity, other_address, own_address, data_memory,     \
                                      parity_memory, ReportFlags{armed_1, armed_2, armed_3, select_3, select_2,    \
                                                                 select_1});                                       \
    }
BLOCK_RAM_COLLISION_WRITE(collision_write_a_keep_x, Port::a, true)
BLOCK_RAM_COLLISION_WRITE(collision_write_a, Port::a, false)
BLOCK_RAM_COLLISION_WRITE(collision_write_b_keep_x, Port::b, true)
BLOCK_RAM_COLLISION_WRITE(collision_write_b, Port::b, false)
#undef BLOCK_RAM_COLLISION_WRITE

}  // namespace nelto::block_ram
