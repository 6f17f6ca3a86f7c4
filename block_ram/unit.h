// A block RAM unit: the model instantiated for the unit's folded geometry and image layout, its
// 25 process functions and 35 subprograms under the unit's own names, its own process and
// subprogram tables, and its registration function.
//
//   BLOCK_RAM_UNIT(unit_name, geometry, "path of the unit's data file")
//
// in a file that includes the unit's layout header (layout/<unit_name>.h); or
// BLOCK_RAM_UNIT_OF_MODEL(unit_name, "path") after `using <unit_name>_model = <a Model<G, L>>;`
// in an unnamed namespace, for units that share one model (block_ram/design_unit.h).
#pragma once

#include "block_ram/layout_fields.h"
#include "block_ram/model.h"
#include "block_ram/model_collision_update.h"
#include "block_ram/model_collision_write.h"
#include "block_ram/model_dispatch.h"
#include "block_ram/model_geometry.h"
#include "block_ram/model_init_file.h"
#include "block_ram/model_initial_contents.h"
#include "block_ram/model_io_processes.h"
#include "block_ram/model_main.h"
#include "block_ram/model_messages.h"
#include "block_ram/model_port_access.h"
#include "engine/tables.h"
#include "engine/unit_registration.h"

// Named copies of the processes (<unit>_p_<N>) and subprograms (<unit>_sub_<suffix>), each
// calling the unit's model, and the unit's tables of them in table order.
#define BLOCK_RAM_P(unit, n) \
    extern "C" void unit##_p_##n(char* image) { unit##_model::p_##n(image); }
#define BLOCK_RAM_SUB_W1(unit, suffix, member) \
    extern "C" int32_t unit##_sub_##suffix(char* image, int32_t w) { return unit##_model::member(image, w); }
#define BLOCK_RAM_SUB_W2(unit, suffix, member)                                    \
    extern "C" int32_t unit##_sub_##suffix(char* image, int32_t a, int32_t b) { \
        return unit##_model::member(image, a, b);                                 \
    }
#define BLOCK_RAM_SUB_BUILD(unit, suffix, member)                                                               \
    extern "C" uint8_t* unit##_sub_##suffix(char* image, vector_bounds* r, int32_t n, int32_t w, const uint8_t* v, \
                                            const vector_bounds* vb) {                                         \
        return unit##_model::member(image, r, n, w, v, vb);                                                    \
    }
#define BLOCK_RAM_SUB_LANE(unit, suffix, member)                                                                  \
    extern "C" void unit##_sub_##suffix(char* image, void* c, uint8_t keep, uint8_t e, const uint8_t* s,          \
                                        const vector_bounds* sb, uint8_t p, uint8_t* d, const vector_bounds* db, \
                                        uint8_t* pd) {                                                           \
        unit##_model::member(image, c, keep, e, s, sb, p, d, db, pd);                                            \
    }
#define BLOCK_RAM_SUB_READ(unit, suffix, member)                                                                \
    extern "C" void unit##_sub_##suffix(char* image, void* c, const uint8_t* a, uint8_t* d, uint8_t* p,         \
                                        const uint8_t* m, const uint8_t* pm) {                                 \
        unit##_model::member(image, c, a, d, p, m, pm);                                                        \
    }
#define BLOCK_RAM_SUB_WRITE(unit, suffix, member)                                                               \
    extern "C" void unit##_sub_##suffix(char* image, void* c, const uint8_t* we, const uint8_t* d,              \
                                        const uint8_t* p, const uint8_t* a, uint8_t* m, uint8_t* pm) {          \
        unit##_model::member(image, c, we, d, p, a, m, pm);                                                    \
    }
#define BLOCK_RAM_SUB_COLLISION_WRITE(unit, suffix, member)                                                     \
    extern "C" void unit##_sub_##suffix(char* image, void* c, const uint8_t* k, const uint8_t* code,           \
                                        const uint8_t* owe, const uint8_t* we, const uint8_t* d, const uint8_t* p, \
                                        const uint8_t* oa, const uint8_t* a, uint8_t* m, uint8_t* pm, uint8_t* f1, \
                                        uint8_t* f2, uint8_t* f3, int32_t* s3, int32_t* s2, int32_t* s1) {      \
        unit##_model::member(image, c, k, code, owe, we, d, p, oa, a, m, pm, f1, f2, f3, s3, s2, s1);           \
    }
#define BLOCK_RAM_SUB_UPDATE(unit, suffix, member)                                                              \
    extern "C" void unit##_sub_##suffix(char* image, void* c, const uint8_t* k, const uint8_t* code,           \
                                        const uint8_t* owe, const uint8_t* we, const uint8_t* a, uint8_t* d,    \
                                        uint8_t* p, const uint8_t* m, const uint8_t* pm, const uint8_t* mode) { \
        unit##_model::member(image, c, k, code, owe, we, a, d, p, m, pm, mode);                                \
    }

#define BLOCK_RAM_PROCESS_LIST(unit)                                                                              \
    &unit##_p_0, &unit##_p_1, &unit##_p_2, &unit##_p_3, &unit##_p_4, &unit##_p_5, &unit##_p_6, &unit##_p_7,      \
        &unit##_p_8, &unit##_p_9, &unit##_p_10, &unit##_p_11, &unit##_p_12, &unit##_p_13, &unit##_p_14,           \
        &unit##_p_15, &unit##_p_16, &unit##_p_17, &unit##_p_18, &unit##_p_19, &unit##_p_20, &unit##_p_21,         \
        &unit##_p_22, &unit##_p_23, &unit##_p_24

#define BLOCK_RAM_SUBPROGRAM_LIST(unit)                                                                           \
    &unit##_sub_1394014116_897020660, &unit##_sub_1697121741_897020660, &unit##_sub_3105957750_897020660,         \
        &unit##_sub_3854935537_897020660, &unit##_sub_3773362330_897020660, &unit##_sub_929153040_897020660,      \
        &unit##_sub_3898198050_897020660, &unit##_sub_3750017911_897020660, &unit##_sub_1639657260_897020660,     \
        &unit##_sub_2293220417_897020660, &unit##_sub_1488322018_897020660, &unit##_sub_1638314961_897020660,     \
        &unit##_sub_1638382479_897020660, &unit##_sub_1780838473_897020660, &unit##_sub_2842206677_897020660,     \
        &unit##_sub_1184800710_897020660, &unit##_sub_4019971655_897020660, &unit##_sub_2152431464_897020660,     \
        &unit##_sub_1904833417_897020660, &unit##_sub_298752952_897020660, &unit##_sub_707770858_897020660,       \
        &unit##_sub_1809218420_897020660, &unit##_sub_3861168605_897020660, &unit##_sub_1851283603_897020660,     \
        &unit##_sub_2047988095_897020660, &unit##_sub_1693581231_897020660, &unit##_sub_1373495157_897020660,     \
        &unit##_sub_1446774010_897020660, &unit##_sub_1081362643_897020660, &unit##_sub_1154641495_897020660,     \
        &unit##_sub_3462186547_897020660, &unit##_sub_3565041117_897020660, &unit##_sub_3960516161_897020660,     \
        &unit##_sub_3591463167_897020660, &unit##_sub_2067279351_897020660

// A unit with a model of its own: its layout traits are its layout header's fields.
#define BLOCK_RAM_UNIT(unit, geometry, data_file)                                                                    \
    namespace {                                                                                                      \
    BLOCK_RAM_LAYOUT_TRAITS(unit##_layout, layout::unit)                                                             \
    using unit##_model = nelto::block_ram::Model<geometry, unit##_layout>;                                           \
    }                                                                                                                \
    BLOCK_RAM_UNIT_OF_MODEL(unit, data_file)

// The functions, tables and registration of a unit whose model `<unit>_model` is named before.
#define BLOCK_RAM_UNIT_OF_MODEL(unit, data_file)                                                                     \
    BLOCK_RAM_P(unit, 0) BLOCK_RAM_P(unit, 1) BLOCK_RAM_P(unit, 2) BLOCK_RAM_P(unit, 3) BLOCK_RAM_P(unit, 4)         \
    BLOCK_RAM_P(unit, 5) BLOCK_RAM_P(unit, 6) BLOCK_RAM_P(unit, 7) BLOCK_RAM_P(unit, 8) BLOCK_RAM_P(unit, 9)         \
    BLOCK_RAM_P(unit, 10) BLOCK_RAM_P(unit, 11) BLOCK_RAM_P(unit, 12) BLOCK_RAM_P(unit, 13) BLOCK_RAM_P(unit, 14)    \
    BLOCK_RAM_P(unit, 15) BLOCK_RAM_P(unit, 16) BLOCK_RAM_P(unit, 17) BLOCK_RAM_P(unit, 18) BLOCK_RAM_P(unit, 19)    \
    BLOCK_RAM_P(unit, 20) BLOCK_RAM_P(unit, 21) BLOCK_RAM_P(unit, 22) BLOCK_RAM_P(unit, 23) BLOCK_RAM_P(unit, 24)    \
    BLOCK_RAM_SUB_W2(unit, 1394014116_897020660, max_of_two)                                                         \
    BLOCK_RAM_SUB_W1(unit, 1697121741_897020660, data_bits_for_width)                                                \
    BLOCK_RAM_SUB_W1(unit, 3105957750_897020660, file_word_bits_for_width)                                           \
    BLOCK_RAM_SUB_W1(unit, 3854935537_897020660, parity_bits_for_width)                                              \
    BLOCK_RAM_SUB_W1(unit, 3773362330_897020660, write_enable_bits_for_width)                                        \
    BLOCK_RAM_SUB_W1(unit, 929153040_897020660, parity_bits_for_width_wide)                                          \
    BLOCK_RAM_SUB_W1(unit, 3898198050_897020660, depth_for_width)                                                    \
    BLOCK_RAM_SUB_W1(unit, 3750017911_897020660, parity_depth_for_width)                                             \
    BLOCK_RAM_SUB_W1(unit, 1639657260_897020660, address_low_bit_for_width)                                          \
    BLOCK_RAM_SUB_W2(unit, 2293220417_897020660, lane_select_high_bit)                                               \
    BLOCK_RAM_SUB_W2(unit, 1488322018_897020660, lane_select_high_bit_9)                                             \
    BLOCK_RAM_SUB_W2(unit, 1638314961_897020660, lane_select_high_bit_18)                                            \
    BLOCK_RAM_SUB_W2(unit, 1638382479_897020660, lane_select_high_bit_36)                                            \
    extern "C" uint8_t* unit##_sub_1780838473_897020660(char* image, vector_bounds* r, const uint8_t* v,              \
                                                        const vector_bounds* vb, int32_t digits) {                   \
        return unit##_model::vector_to_hex_string_x(image, r, v, vb, digits);                                        \
    }                                                                                                                \
    BLOCK_RAM_SUB_BUILD(unit, 2842206677_897020660, build_data_memory_from_vector)                                   \
    BLOCK_RAM_SUB_BUILD(unit, 1184800710_897020660, build_parity_memory_from_vector)                                 \
    extern "C" uint8_t* unit##_sub_4019971655_897020660(char* image, vector_bounds* r, int32_t w) {                 \
        return unit##_model::read_hex_memory_init_file(image, r, w);                                                 \
    }                                                                                                                \
    extern "C" uint8_t* unit##_sub_2152431464_897020660(char* image, vector_bounds* r, int32_t n, int32_t w,         \
                                                        const uint8_t* v, const vector_bounds* vb,                   \
                                                        const uint8_t* f) {                                          \
        return unit##_model::initial_data_memory(image, r, n, w, v, vb, f);                                          \
    }                                                                                                                \
    extern "C" uint8_t* unit##_sub_1904833417_897020660(char* image, vector_bounds* r, int32_t n, int32_t w,         \
                                                        const uint8_t* v, const vector_bounds* vb,                   \
                                                        const uint8_t* f, int32_t offset) {                          \
        return unit##_model::initial_parity_memory(image, r, n, w, v, vb, f, offset);                                \
    }                                                                                                                \
    extern "C" void unit##_sub_298752952_897020660(char* image, void* c, const uint8_t* k, uint8_t wa, uint8_t wb,  \
                                                   const uint8_t* aa, const uint8_t* ab, uint8_t* f1, uint8_t* f2,  \
                                                   uint8_t* f3, int32_t* s3, int32_t* s2, int32_t* s1) {            \
        unit##_model::report_collision(image, c, k, wa, wb, aa, ab, f1, f2, f3, s3, s2, s1);                         \
    }                                                                                                                \
    extern "C" void unit##_sub_707770858_897020660(char* image, void* c, uint8_t e, const uint8_t* s,                \
                                                   const vector_bounds* sb, uint8_t p, uint8_t* d,                   \
                                                   const vector_bounds* db, uint8_t* pd) {                           \
        unit##_model::write_lane(image, c, e, s, sb, p, d, db, pd);                                                  \
    }                                                                                                                \
    BLOCK_RAM_SUB_LANE(unit, 1809218420_897020660, write_lane_keep_x)                                                \
    BLOCK_RAM_SUB_LANE(unit, 3861168605_897020660, write_lane_elements)                                              \
    extern "C" void unit##_sub_1851283603_897020660(char* image, void* c, const uint8_t* mode, int32_t high,         \
                                                    int32_t low, int32_t pi, const uint8_t* lw, uint8_t* d,          \
                                                    const uint8_t* lp, uint8_t* p) {                                 \
        unit##_model::update_output_lane(image, c, mode, high, low, pi, lw, d, lp, p);                               \
    }                                                                                                                \
    BLOCK_RAM_SUB_READ(unit, 2047988095_897020660, read_port_a)                                                      \
    BLOCK_RAM_SUB_READ(unit, 1693581231_897020660, read_port_b)                                                      \
    BLOCK_RAM_SUB_COLLISION_WRITE(unit, 1373495157_897020660, collision_write_a_keep_x)                              \
    BLOCK_RAM_SUB_COLLISION_WRITE(unit, 1446774010_897020660, collision_write_a)                                     \
    BLOCK_RAM_SUB_COLLISION_WRITE(unit, 1081362643_897020660, collision_write_b_keep_x)                              \
    BLOCK_RAM_SUB_COLLISION_WRITE(unit, 1154641495_897020660, collision_write_b)                                     \
    BLOCK_RAM_SUB_UPDATE(unit, 3462186547_897020660, collision_output_update_a)                                      \
    BLOCK_RAM_SUB_UPDATE(unit, 3565041117_897020660, collision_output_update_b)                                      \
    BLOCK_RAM_SUB_WRITE(unit, 3960516161_897020660, write_port_a)                                                    \
    BLOCK_RAM_SUB_WRITE(unit, 3591463167_897020660, write_port_b)                                                    \
    extern "C" void unit##_sub_2067279351_897020660(char* image, void* c, const uint8_t* t1,                         \
                                                    const vector_bounds* b1, const uint8_t* t2,                      \
                                                    const vector_bounds* b2) {                                       \
        unit##_model::report_attribute_warning(image, c, t1, b1, t2, b2);                                            \
    }                                                                                                                \
    namespace {                                                                                                      \
    const auto unit##_processes = qni::make_process_table(BLOCK_RAM_PROCESS_LIST(unit));                             \
    const auto unit##_subprograms = qni::make_subprogram_table(BLOCK_RAM_SUBPROGRAM_LIST(unit));                     \
    }                                                                                                                \
    extern "C" void unit##_init(void) {                                                                              \
        qni::register_unit(#unit, data_file, unit##_processes, unit##_subprograms);                      \
    }
