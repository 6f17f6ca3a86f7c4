// The combinational macros of nelto_top: an eight-input OR, two 4-bit comparators and three
// multiplexers. Selects and enables act only on exactly '0' or '1'.
#include "design/lab_support.h"
#include "design/nelto_top/nelto_top_source.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_1510314683_3696764700.h"
#include "layout/work_a_1522134025_3167295771.h"
#include "layout/work_a_1897974371_3675511173.h"
#include "layout/work_a_3395722630_2785245955.h"
#include "layout/work_a_3544701067_1818588492.h"
#include "layout/work_a_4268007405_3953744122.h"
#include "engine/unit_registration.h"

using namespace nelto::design;
using nelto::design::nelto_top::mark;

namespace {

constexpr vector_bounds kNibble = downto(4);

// target := e3 & e2 & e1 & e0 (single elements, left to right) into a 4-element signal.
void join4(char* image, int32_t line, const std::size_t (&elements)[4], std::size_t driver, std::size_t wait) {
    mark(line);
    vector_bounds pair{}, triple{}, quad{};
    const qni_type* type = std_logic_vector_type();
    auto element = [&](std::size_t k) { return int32_t(logic_at(image, elements[k])); };
    void* two = qni_base_array_concat(nullptr, &pair, type, 'c', element(0), 'c', element(1), 'e');
    void* three = qni_base_array_concat(nullptr, &triple, type, 'a', two, &pair, 'c', element(2), 'e');
    void* four = qni_base_array_concat(nullptr, &quad, type, 'a', three, &triple, 'c', element(3), 'e');
    check_length(4, quad);
    drive(image, driver, four, 4);
    arm(image, wait);
}

// case s: '0' -> i0, '1' -> i1, any other value -> no assignment.
void select_by(char* image, uint8_t select, std::size_t i0, std::size_t i1, std::size_t driver, int32_t first_line) {
    switch (select) {
        case QNI_0:
            mark(first_line);
            drive_port_one(image, driver, logic_at(image, i0));
            break;
        case QNI_1:
            mark(first_line + 1);
            drive_port_one(image, driver, logic_at(image, i1));
            break;
        default:
            mark(first_line + 2);
            break;
    }
}

}  // namespace

// or8_gate: o := i0 or i1 or ... or i7, left to right.
extern "C" void work_a_1522134025_3167295771_p_0(char* image) {
    namespace L = layout::work_a_1522134025_3167295771;
    static constexpr std::size_t kInputs[] = {L::sig_i1, L::sig_i2, L::sig_i3, L::sig_i4,
                                              L::sig_i5, L::sig_i6, L::sig_i7};
    mark(292);
    uint8_t value = logic_at(image, L::sig_i0);
    for (std::size_t input : kInputs) value = logic_or(value, logic_at(image, input));
    drive_port_one(image, L::drv_combine_o, value);
    arm(image, L::wait_combine_0);
}

// cmp4_magnitude: a and b gathered from their bits, then gt := a > b and lt := a < b (unsigned).
extern "C" void work_a_3395722630_2785245955_p_0(char* image) {
    namespace L = layout::work_a_3395722630_2785245955;
    join4(image, 50, {L::sig_a3, L::sig_a2, L::sig_a1, L::sig_a0}, L::drv_join_a_a, L::wait_join_a_0);
}

extern "C" void work_a_3395722630_2785245955_p_1(char* image) {
    namespace L = layout::work_a_3395722630_2785245955;
    join4(image, 51, {L::sig_b3, L::sig_b2, L::sig_b1, L::sig_b0}, L::drv_join_b_b, L::wait_join_b_0);
}

extern "C" void work_a_3395722630_2785245955_p_2(char* image) {
    namespace L = layout::work_a_3395722630_2785245955;
    mark(53);
    const bool greater = ieee_std_logic_unsigned_greater_stdv_stdv(IEEE_P_3620187407, value_at(image, L::sig_a),
                                                                   &kNibble, value_at(image, L::sig_b), &kNibble) != 0;
    drive_port_one(image, L::drv_greater_gt, greater ? QNI_1 : QNI_0);
    arm(image, L::wait_greater_0);
}

extern "C" void work_a_3395722630_2785245955_p_3(char* image) {
    namespace L = layout::work_a_3395722630_2785245955;
    mark(54);
    const bool less = ieee_std_logic_unsigned_less_stdv_stdv(IEEE_P_3620187407, value_at(image, L::sig_a), &kNibble,
                                                             value_at(image, L::sig_b), &kNibble) != 0;
    drive_port_one(image, L::drv_less_lt, less ? QNI_1 : QNI_0);
    arm(image, L::wait_less_0);
}

// cmp4_equal: '1' when a_k and b_k hold the same value for k = 0..3 ('X' equals 'X').
extern "C" void work_a_4268007405_3953744122_p_0(char* image) {
    namespace L = layout::work_a_4268007405_3953744122;
    static constexpr std::size_t kPairs[4][2] = {
        {L::sig_a0, L::sig_b0}, {L::sig_a1, L::sig_b1}, {L::sig_a2, L::sig_b2}, {L::sig_a3, L::sig_b3}};
    mark(235);
    bool equal = true;
    for (const auto& pair : kPairs)
        if (logic_at(image, pair[0]) != logic_at(image, pair[1])) {
            equal = false;
            break;
        }
    drive_port_one(image, L::drv_compare_eq, equal ? QNI_1 : QNI_0);
    arm(image, L::wait_compare_0);
}

// mux2: o := i0 or i1 by s; any other s keeps o.
extern "C" void work_a_1897974371_3675511173_p_0(char* image) {
    namespace L = layout::work_a_1897974371_3675511173;
    mark(471);
    select_by(image, logic_at(image, L::sig_s), L::sig_i0, L::sig_i1, L::drv_select_o, 472);
    arm(image, L::wait_select_0);
}

// mux2_enable: o := '0' while e = '0'; otherwise as mux2.
extern "C" void work_a_1510314683_3696764700_p_0(char* image) {
    namespace L = layout::work_a_1510314683_3696764700;
    mark(125);
    if (logic_at(image, L::sig_e) == QNI_0) {
        mark(126);
        drive_port_one(image, L::drv_select_o, QNI_0);
    } else {
        mark(128);
        select_by(image, logic_at(image, L::sig_s), L::sig_i0, L::sig_i1, L::drv_select_o, 129);
    }
    arm(image, L::wait_select_0);
}

// mux4_enable: o := '0' while e = '0'; otherwise the input that s1 & s0 selects, compared with
// the four select constants in order; no match keeps o.
extern "C" void work_a_3544701067_1818588492_p_0(char* image) {
    namespace L = layout::work_a_3544701067_1818588492;
    static constexpr std::size_t kChoices[] = {L::const_sel_i0, L::const_sel_i1, L::const_sel_i2, L::const_sel_i3};
    static constexpr std::size_t kInputs[] = {L::sig_i0, L::sig_i1, L::sig_i2, L::sig_i3};
    mark(366);
    vector_bounds joined{};
    const void* sel =
        qni_base_array_concat(nullptr, &joined, std_logic_vector_type(), 'c', int32_t(logic_at(image, L::sig_s1)), 'c',
                              int32_t(logic_at(image, L::sig_s0)), 'e');
    check_length(2, joined);
    uint8_t* variable = &at<uint8_t>(image, L::var_sel);
    std::memcpy(variable, sel, 2);
    mark(367);
    if (logic_at(image, L::sig_e) == QNI_0) {
        mark(368);
        drive_port_one(image, L::drv_select_o, QNI_0);
    } else {
        mark(370);
        std::size_t k = 0;
        while (k < 4 && !qni_mem_cmp(variable, image + kChoices[k], 2)) ++k;
        mark(371 + int32_t(k));
        if (k < 4) drive_port_one(image, L::drv_select_o, logic_at(image, kInputs[k]));
    }
    arm(image, L::wait_select_0);
}

namespace nelto::design::tables {
const qni::process_table<1> or8_gate = qni::make_process_table(&work_a_1522134025_3167295771_p_0);
const qni::process_table<4> cmp4_magnitude =
    qni::make_process_table(&work_a_3395722630_2785245955_p_0, &work_a_3395722630_2785245955_p_1,
                            &work_a_3395722630_2785245955_p_2, &work_a_3395722630_2785245955_p_3);
const qni::process_table<1> cmp4_equal = qni::make_process_table(&work_a_4268007405_3953744122_p_0);
const qni::process_table<1> mux2 = qni::make_process_table(&work_a_1897974371_3675511173_p_0);
const qni::process_table<1> mux2_enable = qni::make_process_table(&work_a_1510314683_3696764700_p_0);
const qni::process_table<1> mux4_enable = qni::make_process_table(&work_a_3544701067_1818588492_p_0);
}  // namespace nelto::design::tables

extern "C" void work_a_1522134025_3167295771_init(void) {
    qni::register_unit("work_a_1522134025_3167295771", NELTO_WORK_DATA_FILE("1522134025_3167295771"),
                                  nelto::design::tables::or8_gate);
}
extern "C" void work_a_3395722630_2785245955_init(void) {
    qni::register_unit("work_a_3395722630_2785245955", NELTO_WORK_DATA_FILE("3395722630_2785245955"),
                                  nelto::design::tables::cmp4_magnitude);
}
extern "C" void work_a_4268007405_3953744122_init(void) {
    qni::register_unit("work_a_4268007405_3953744122", NELTO_WORK_DATA_FILE("4268007405_3953744122"),
                                  nelto::design::tables::cmp4_equal);
}
extern "C" void work_a_1897974371_3675511173_init(void) {
    qni::register_unit("work_a_1897974371_3675511173", NELTO_WORK_DATA_FILE("1897974371_3675511173"),
                                  nelto::design::tables::mux2);
}
extern "C" void work_a_1510314683_3696764700_init(void) {
    qni::register_unit("work_a_1510314683_3696764700", NELTO_WORK_DATA_FILE("1510314683_3696764700"),
                                  nelto::design::tables::mux2_enable);
}
extern "C" void work_a_3544701067_1818588492_init(void) {
    qni::register_unit("work_a_3544701067_1818588492", NELTO_WORK_DATA_FILE("3544701067_1818588492"),
                                  nelto::design::tables::mux4_enable);
}
