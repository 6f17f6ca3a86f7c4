// The dual-port block RAM model, written once over a folded geometry G (both port widths and
// what follows from them, block_ram/geometry.h) and a unit's image layout L (its generated
// layout header, block_ram/layout_fields.h). Every unit instantiates it with its own G and L and
// registers the functions below as its 25 processes and 35 subprograms.
#pragma once

#include <cstdint>

#include "block_ram/model_support.h"

namespace nelto::block_ram {

enum class Port { a, b };
constexpr Port other(Port p) { return p == Port::a ? Port::b : Port::a; }

// The places of one port's signals, drivers, constants, parameters and variables.
template <class L, Port P>
struct PortPlaces;

// The places of one port in a layout L, whose names carry the port letter p.
#define BLOCK_RAM_PORT_PLACES(p)                                                                                       \
    static constexpr std::size_t clock_int = L::sig_clock_##p##_int, enable_int = L::sig_enable_##p##_int,             \
                                 set_reset_int = L::sig_set_reset_##p##_int, address_wide = L::sig_address_##p##_wide, \
                                 write_enable_wide = L::sig_write_enable_##p##_wide,                                   \
                                 data_in_wide = L::sig_data_in_##p##_wide,                                             \
                                 parity_in_wide = L::sig_parity_in_##p##_wide,                                         \
                                 collision_address = L::sig_collision_address_##p,                                     \
                                 set_reset_value = L::sig_set_reset_value_##p##_signal,                                \
                                 init_output = L::sig_init_output_##p##_signal,                                        \
                                 data_latch_driver = L::drv_main_ram_process_data_latch_##p,                           \
                                 parity_latch_driver = L::drv_main_ram_process_parity_latch_##p,                       \
                                 data_bits = L::const_data_bits_##p, address_low_bit = L::const_address_low_bit_##p,   \
                                 lane_high = L::const_lane_select_high_bit_##p,                                        \
                                 lane_high_9 = L::const_lane_select_high_bit_9_##p,                                    \
                                 lane_high_18 = L::const_lane_select_high_bit_18_##p,                                  \
                                 mode_code = L::var_mode_code_##p, data_out_word = L::var_data_out_word_##p,           \
                                 parity_out_word = L::var_parity_out_word_##p, edge_time = L::var_edge_time_##p,       \
                                 latched_address = L::var_latched_address_##p,                                         \
                                 latched_write_enable = L::var_latched_write_enable_##p,                               \
                                 latched_data = L::var_latched_data_##p, latched_parity = L::var_latched_parity_##p,   \
                                 latched_collision_address = L::var_latched_collision_address_##p,                     \
                                 write_mode = L::param_write_mode_##p,                                                 \
                                 write_mode_type = L::type_write_mode_##p##_type,                                      \
                                 set_reset_priority = L::param_set_reset_priority_##p,                                 \
                                 set_reset_priority_type = L::type_set_reset_priority_##p##_type;

template <class L>
struct PortPlaces<L, Port::a> {
    BLOCK_RAM_PORT_PLACES(a)
};

template <class L>
struct PortPlaces<L, Port::b> {
    BLOCK_RAM_PORT_PLACES(b)
};

#undef BLOCK_RAM_PORT_PLACES

// The folded data and parity bits of one port.
template <class G, Port P>
struct FoldedPort {
    static constexpr int32_t data_bits = P == Port::a ? G::data_bits_a : G::data_bits_b;
    static constexpr int32_t parity_bits = P == Port::a ? G::parity_bits_a : G::parity_bits_b;
};

// One port's values in a collision: its current signals, or those latched at its last edge.
struct PortValues {
    const uint8_t* address;            // 16 elements
    const uint8_t* write_enable;       // 8
    const uint8_t* data;               // 64
    const uint8_t* parity;             // 8
    const uint8_t* collision_address;  // 14
};

// The report guards and message selectors of main_ram_process, handed on to the collision
// procedures and from them to report_collision.
struct ReportFlags {
    uint8_t* armed_1;
    uint8_t* armed_2;
    uint8_t* armed_3;
    int32_t* select_3;
    int32_t* select_2;
    int32_t* select_1;
};

template <class G, class L>
struct Model {
    static_assert(L::var_parity_memory - L::var_data_memory >= std::size_t(G::depth * G::word_bits),
                  "the data file's data memory is smaller than the geometry's");
    static_assert(L::image_size - L::var_parity_memory >= std::size_t(G::parity_depth * G::parity_word_bits),
                  "the data file's parity memory is smaller than the geometry's");

    // ---- processes (table entries 0 to 24) ----
    static void p_0(char* image);
    static void p_1(char* image);
    static void p_2(char* image);
    static void p_3(char* image);
    static void p_4(char* image);
    static void p_5(char* image);
    static void p_6(char* image);
    static void p_7(char* image);
    static void p_8(char* image);
    static void p_9(char* image);
    static void p_10(char* image);
    static void p_11(char* image);
    static void p_12(char* image);
    static void p_13(char* image);
    static void p_14(char* image);
    static void p_15(char* image);
    static void p_16(char* image);
    static void p_17(char* image);
    static void p_18(char* image);
    static void p_19(char* image);  // main_ram_process
    static void p_20(char* image);
    static void p_21(char* image);
    static void p_22(char* image);
    static void p_23(char* image);
    static void p_24(char* image);

    // ---- subprograms (table entries 0 to 34) ----
    static int32_t max_of_two(char*, int32_t a, int32_t b);
    static int32_t data_bits_for_width(char*, int32_t w);
    static int32_t file_word_bits_for_width(char*, int32_t w);
    static int32_t parity_bits_for_width(char*, int32_t w);
    static int32_t write_enable_bits_for_width(char*, int32_t w);
    static int32_t parity_bits_for_width_wide(char*, int32_t w);
    static int32_t depth_for_width(char*, int32_t w);
    static int32_t parity_depth_for_width(char*, int32_t w);
    static int32_t address_low_bit_for_width(char*, int32_t w);
    static int32_t lane_select_high_bit(char*, int32_t narrow, int32_t wide);
    static int32_t lane_select_high_bit_9(char*, int32_t narrow, int32_t wide);
    static int32_t lane_select_high_bit_18(char*, int32_t narrow, int32_t wide);
    static int32_t lane_select_high_bit_36(char*, int32_t narrow, int32_t wide);
    static uint8_t* vector_to_hex_string_x(char* image, vector_bounds* result, const uint8_t* value,
                                           const vector_bounds* value_bounds, int32_t digits);
    static uint8_t* build_data_memory_from_vector(char* image, vector_bounds* result, int32_t word_count,
                                                  int32_t word_bits, const uint8_t* init, const vector_bounds* init_bounds);
    static uint8_t* build_parity_memory_from_vector(char* image, vector_bounds* result, int32_t word_count,
                                                    int32_t word_bits, const uint8_t* init,
                                                    const vector_bounds* init_bounds);
    static uint8_t* read_hex_memory_init_file(char* image, vector_bounds* result, int32_t word_width);
    static uint8_t* initial_data_memory(char* image, vector_bounds* result, int32_t word_count, int32_t word_bits,
                                        const uint8_t* init, const vector_bounds* init_bounds,
                                        const uint8_t* file_contents);
    static uint8_t* initial_parity_memory(char* image, vector_bounds* result, int32_t word_count, int32_t word_bits,
                                          const uint8_t* init, const vector_bounds* init_bounds,
                                          const uint8_t* file_contents, int32_t parity_offset);
    static void report_collision(char* image, void* context, const uint8_t* collision_case, uint8_t write_enable_a,
                                 uint8_t write_enable_b, const uint8_t* address_a, const uint8_t* address_b,
                                 uint8_t* armed_1, uint8_t* armed_2, uint8_t* armed_3, int32_t* select_3,
                                 int32_t* select_2, int32_t* select_1);
    static void write_lane(char* image, void* context, uint8_t enable, const uint8_t* source,
                           const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                           const vector_bounds* destination_bounds, uint8_t* parity_destination);
    static void write_lane_keep_x(char* image, void* context, uint8_t keep, uint8_t enable, const uint8_t* source,
                                  const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                                  const vector_bounds* destination_bounds, uint8_t* parity_destination);
    static void write_lane_elements(char* image, void* context, uint8_t keep, uint8_t enable, const uint8_t* source,
                                    const vector_bounds* source_bounds, uint8_t parity, uint8_t* destination,
                                    const vector_bounds* destination_bounds, uint8_t* parity_destination);
    static void update_output_lane(char* image, void* context, const uint8_t* mode_code, int32_t high, int32_t low,
                                   int32_t parity_index, const uint8_t* lane_word, uint8_t* data_out,
                                   const uint8_t* lane_parity, uint8_t* parity_out);
    static void read_port_a(char* image, void* context, const uint8_t* address, uint8_t* data_out,
                            uint8_t* parity_out, const uint8_t* data_memory, const uint8_t* parity_memory);
    static void read_port_b(char* image, void* context, const uint8_t* address, uint8_t* data_out,
                            uint8_t* parity_out, const uint8_t* data_memory, const uint8_t* parity_memory);
    static void collision_write_a_keep_x(char* image, void* context, const uint8_t* collision_case,
                                         const uint8_t* call_code, const uint8_t* other_write_enable,
                                         const uint8_t* own_write_enable, const uint8_t* data, const uint8_t* parity,
                                         const uint8_t* other_address, const uint8_t* own_address,
                                         uint8_t* data_memory, uint8_t* parity_memory, uint8_t* armed_1,
                                         uint8_t* armed_2, uint8_t* armed_3, int32_t* select_3, int32_t* select_2,
                                         int32_t* select_1);
    static void collision_write_a(char* image, void* context, const uint8_t* collision_case, const uint8_t* call_code,
                                  const uint8_t* other_write_enable, const uint8_t* own_write_enable,
                                  const uint8_t* data, const uint8_t* parity, const uint8_t* other_address,
                                  const uint8_t* own_address, uint8_t* data_memory, uint8_t* parity_memory,
                                  uint8_t* armed_1, uint8_t* armed_2, uint8_t* armed_3, int32_t* select_3,
                                  int32_t* select_2, int32_t* select_1);
    static void collision_write_b_keep_x(char* image, void* context, const uint8_t* collision_case,
                                         const uint8_t* call_code, const uint8_t* other_write_enable,
                                         const uint8_t* own_write_enable, const uint8_t* data, const uint8_t* parity,
                                         const uint8_t* other_address, const uint8_t* own_address,
                                         uint8_t* data_memory, uint8_t* parity_memory, uint8_t* armed_1,
                                         uint8_t* armed_2, uint8_t* armed_3, int32_t* select_3, int32_t* select_2,
                                         int32_t* select_1);
    static void collision_write_b(char* image, void* context, const uint8_t* collision_case, const uint8_t* call_code,
                                  const uint8_t* other_write_enable, const uint8_t* own_write_enable,
                                  const uint8_t* data, const uint8_t* parity, const uint8_t* other_address,
                                  const uint8_t* own_address, uint8_t* data_memory, uint8_t* parity_memory,
                                  uint8_t* armed_1, uint8_t* armed_2, uint8_t* armed_3, int32_t* select_3,
                                  int32_t* select_2, int32_t* select_1);
    static void collision_output_update_a(char* image, void* context, const uint8_t* collision_case,
                                          const uint8_t* call_code, const uint8_t* other_write_enable,
                                          const uint8_t* own_write_enable, const uint8_t* address, uint8_t* data_out,
                                          uint8_t* parity_out, const uint8_t* data_memory,
                                          const uint8_t* parity_memory, const uint8_t* mode_code);
    static void collision_output_update_b(char* image, void* context, const uint8_t* collision_case,
                                          const uint8_t* call_code, const uint8_t* other_write_enable,
                                          const uint8_t* own_write_enable, const uint8_t* address, uint8_t* data_out,
                                          uint8_t* parity_out, const uint8_t* data_memory,
                                          const uint8_t* parity_memory, const uint8_t* mode_code);
    static void write_port_a(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                             const uint8_t* parity_in, const uint8_t* address, uint8_t* data_memory,
                             uint8_t* parity_memory);
    static void write_port_b(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                             const uint8_t* parity_in, const uint8_t* address, uint8_t* data_memory,
                             uint8_t* parity_memory);
    static void report_attribute_warning(char* image, void* context, const uint8_t* first,
                                         const vector_bounds* first_bounds, const uint8_t* second,
                                         const vector_bounds* second_bounds);

    // ---- internals shared by several parts ----

    // The data file's geometry constants against G, checked once per instance; a mismatch is
    // reported as a failure and leaves every buffer untouched.
    static bool geometry_ok(char* image);
    // The reader with the file name given (entry 16 passes init_file_name).
    static uint8_t* read_init_file(char* image, vector_bounds* result, Text name, int32_t word_width);

    template <Port P>
    static void read_port(char* image, void* context, const uint8_t* address, uint8_t* data_out, uint8_t* parity_out,
                          const uint8_t* data_memory, const uint8_t* parity_memory);
    template <Port P>
    static void write_port(char* image, void* context, const uint8_t* write_enable, const uint8_t* data_in,
                           const uint8_t* parity_in, const uint8_t* address, uint8_t* data_memory,
                           uint8_t* parity_memory);
    template <Port P, bool KeepX>
    static void collision_write(char* image, void* context, const uint8_t* collision_case, const uint8_t* call_code,
                                const uint8_t* other_write_enable, const uint8_t* own_write_enable,
                                const uint8_t* data, const uint8_t* parity, const uint8_t* other_address,
                                const uint8_t* own_address, uint8_t* data_memory, uint8_t* parity_memory,
                                const ReportFlags& flags);
    template <Port P>
    static void collision_output_update(char* image, void* context, const uint8_t* collision_case,
                                        const uint8_t* call_code, const uint8_t* other_write_enable,
                                        const uint8_t* own_write_enable, const uint8_t* address, uint8_t* data_out,
                                        uint8_t* parity_out, const uint8_t* data_memory,
                                        const uint8_t* parity_memory, const uint8_t* mode_code);

    // main_ram_process, step by step.
    static void parameter_checks(char* image);
    template <Port P>
    static void latch_port(char* image, bool edge);
    template <Port P>
    static void initial_outputs(char* image);
    template <Port P>
    static void port_step(char* image);
    template <Port P>
    static void output_update(char* image, bool edge);
    static void collision_step(char* image, bool edge_a, bool edge_b);
    template <Port P>
    static void drive_port_value(char* image, const uint8_t* value36);

    // The memories and the procedure context of main_ram_process.
    static uint8_t* data_memory(char* image) { return bytes_at(image, L::var_data_memory); }
    static uint8_t* parity_memory(char* image) { return bytes_at(image, L::var_parity_memory); }
    static void* context(char* image) { return image + L::proc_main_ram_process; }
    static ReportFlags report_flags(char* image);
};

}  // namespace nelto::block_ram
