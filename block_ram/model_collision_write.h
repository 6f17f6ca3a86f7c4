// Collision writes: one port's data written into the memory lane by lane while the ports
// collide, keeping 'X' where both ports write (the keep-'X' members), with a report check
// after every lane.
#pragma once

#include "block_ram/model.h"
#include "block_ram/model_port_access.h"

namespace nelto::block_ram {

// Writes port P's data into memory at its own address. access::write_lanes supplies, for each
// lane, the source span, the target word and element, and the parity target. KeepX selects
// write_lane_keep_x or write_lane_elements, and both receive the other port's lane enable as
// `keep` next to the port's own enable.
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
                  w = integer_at(image, L::const_max_data_bits);
    // Any other width writes nothing, so memory and reports stay untouched.
    if (dw != 1 && dw != 2 && dw != 4 && dw != 8 && dw != 16 && dw != 32) return;
    // The wider port writes past both ports' lane-0 writes only when the call asks it to.
    if (other_write_enable[position(8, 0)] == k1 && own_write_enable[position(8, 0)] == k1 && dw > other_dw &&
        !code_equal(call_code, bytes_at(image, L::const_wide_write_code)))
        return;
    // Whether to report is decided once per call. Only the lane-report call code triggers a check
    // after each lane.
    const bool reports = code_equal(call_code, bytes_at(image, L::const_lane_report_code));
    // Each lane is written, then checked for a report.
    access::write_lanes<G, L, P>(
        image, own_address, parity, parity_memory,
        [&](int32_t k, int32_t source_high, int32_t count, int32_t word, int32_t high, uint8_t* parity_target,
            uint8_t parity_bit) {
            // The source span is `count` elements of data ending at source_high, and the target is
            // the same count ending at `high` in the memory word. For example, source_high = 15
            // with count = 8 gives 15 downto 8.
            const vector_bounds source_bounds = downto(source_high, source_high - count + 1);
            const vector_bounds target_bounds = downto(high, high - count + 1);
            // The other port's enable for the same lane is what the writers receive as `keep`.
            const uint8_t keep = other_write_enable[position(8, k)], enable = own_write_enable[position(8, k)];
            uint8_t* target = access::element(memory, G::depth, w, word, high);
            if constexpr (KeepX)
                write_lane_keep_x(image, context, keep, enable, data + position(64, source_high), &source_bounds,
                                  parity_bit, target, &target_bounds, parity_target);
            else
                write_lane_elements(image, context, keep, enable, data + position(64, source_high), &source_bounds,
                                    parity_bit, target, &target_bounds, parity_target);
            // This return leaves only the per-lane callback, so the remaining lanes are still
            // written.
            if (!reports) return;
            // The report names port A first, whichever port writes.
            const uint8_t enable_a = P == Port::a ? enable : keep, enable_b = P == Port::a ? keep : enable;
            // The flags are passed as armed_1 to armed_3 followed by select_3, select_2 and
            // select_1, which is the reverse of how they are named.
            report_collision(image, context, collision_case, enable_a, enable_b,
                             P == Port::a ? own_address : other_address, P == Port::a ? other_address : own_address,
                             flags.armed_1, flags.armed_2, flags.armed_3, flags.select_3, flags.select_2,
                             flags.select_1);
        });
}

// Defines one public entry point that packs its six flag pointers into a ReportFlags and calls
// collision_write with a fixed port and keep-X choice.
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
// Four entry points: port A and port B, each with and without keep-X.
BLOCK_RAM_COLLISION_WRITE(collision_write_a_keep_x, Port::a, true)
BLOCK_RAM_COLLISION_WRITE(collision_write_a, Port::a, false)
BLOCK_RAM_COLLISION_WRITE(collision_write_b_keep_x, Port::b, true)
BLOCK_RAM_COLLISION_WRITE(collision_write_b, Port::b, false)
#undef BLOCK_RAM_COLLISION_WRITE

}  // namespace nelto::block_ram
