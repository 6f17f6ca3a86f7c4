// The register macros of nelto_top: 4-bit registers with single-bit data and outputs, 8- and
// 16-bit registers, and the buffered flip-flop. Clocks are tested as CLK'event and CLK = '1';
// enables and resets act only when exactly '1'.
#include <array>

#include "design/lab_support.h"
#include "design/nelto_top/nelto_top_source.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_0028544451_3212880686.h"
#include "layout/work_a_0183007995_3212880686.h"
#include "layout/work_a_0458858766_3212880686.h"
#include "layout/work_a_0543788292_3212880686.h"
#include "layout/work_a_0810522444_3212880686.h"
#include "layout/work_a_2350303883_3212880686.h"
#include "layout/work_a_2838218548_3212880686.h"
#include "layout/work_a_3901463219_3212880686.h"
#include "engine/unit_registration.h"

using namespace nelto::design;
using nelto::design::nelto_top::mark;

namespace {

using Bits4 = std::array<std::size_t, 4>;

// q_k := '0' for k = 0..3, from `first_line` on.
void clear4(char* image, const Bits4& q, int32_t first_line) {
    for (std::size_t k = 0; k < 4; ++k) {
        mark(first_line + int32_t(k));
        drive_port_one(image, q[k], QNI_0);
    }
}

// q_k := d_k for k = 0..3, from `first_line` on.
void load4(char* image, const Bits4& d, const Bits4& q, int32_t first_line) {
    for (std::size_t k = 0; k < 4; ++k) {
        mark(first_line + int32_t(k));
        drive_port_one(image, q[k], logic_at(image, d[k]));
    }
}

// An 8-bit register (Unit: its offsets and first line): q := d on a rising clock edge.
template <class Unit>
void reg8_load(char* image) {
    mark(Unit::line);
    if (clock_rose(image, Unit::c)) {
        mark(Unit::line + 1);
        drive_port(image, Unit::q_driver, value_at(image, Unit::d), 8);
    }
    arm(image, Unit::wait);
}

// The buffered flip-flop (Unit: its offsets and lines): q copies the state signal q_int ...
template <class Unit>
void dff_buffered_output(char* image) {
    mark(Unit::copy_line);
    drive_port_one(image, Unit::q_driver, logic_at(image, Unit::q_int));
    arm(image, Unit::copy_wait);
}

// ... which takes d on a rising clock edge.
template <class Unit>
void dff_buffered_load(char* image) {
    mark(Unit::load_line);
    if (clock_rose(image, Unit::c)) {
        mark(Unit::load_line + 1);
        drive_one(image, Unit::q_int_driver, logic_at(image, Unit::d));
    }
    arm(image, Unit::load_wait);
}

namespace reg8_a {
namespace L = layout::work_a_0543788292_3212880686;
struct Unit {
    static constexpr int32_t line = 261;
    static constexpr std::size_t c = L::sig_c, d = L::sig_d, q_driver = L::drv_load_q, wait = L::wait_load_0;
};
}  // namespace reg8_a

namespace reg8_b {
namespace L = layout::work_a_2838218548_3212880686;
struct Unit {
    static constexpr int32_t line = 204;
    static constexpr std::size_t c = L::sig_c, d = L::sig_d, q_driver = L::drv_load_q, wait = L::wait_load_0;
};
}  // namespace reg8_b

namespace dff_a {
namespace L = layout::work_a_0810522444_3212880686;
struct Unit {
    static constexpr int32_t copy_line = 439, load_line = 443;
    static constexpr std::size_t c = L::sig_c, d = L::sig_d, q_int = L::sig_q_int, q_driver = L::drv_drive_q_q,
                                 q_int_driver = L::drv_load_q_int, copy_wait = L::wait_drive_q_0,
                                 load_wait = L::wait_load_0;
};
}  // namespace dff_a

namespace dff_b {
namespace L = layout::work_a_2350303883_3212880686;
struct Unit {
    static constexpr int32_t copy_line = 503, load_line = 509;
    static constexpr std::size_t c = L::sig_c, d = L::sig_d, q_int = L::sig_q_int, q_driver = L::drv_drive_q_q,
                                 q_int_driver = L::drv_load_q_int, copy_wait = L::wait_drive_q_0,
                                 load_wait = L::wait_load_0;
};
}  // namespace dff_b

}  // namespace

// reg4_ce_aclr: clear while clr = '1', else load on a rising edge with ce = '1'.
extern "C" void work_a_0028544451_3212880686_p_0(char* image) {
    namespace L = layout::work_a_0028544451_3212880686;
    constexpr Bits4 d{L::sig_d0, L::sig_d1, L::sig_d2, L::sig_d3};
    constexpr Bits4 q{L::drv_load_q0, L::drv_load_q1, L::drv_load_q2, L::drv_load_q3};
    mark(323);
    if (logic_at(image, L::sig_clr) == QNI_1) {
        clear4(image, q, 324);
    } else {
        mark(328);
        if (clock_rose(image, L::sig_c)) {
            mark(329);
            if (logic_at(image, L::sig_ce) == QNI_1) load4(image, d, q, 330);
        }
    }
    arm(image, L::wait_load_0);
}

// reg4_ce_sreset: on a rising edge, clear when r = '1', else load when ce = '1'.
extern "C" void work_a_0458858766_3212880686_p_0(char* image) {
    namespace L = layout::work_a_0458858766_3212880686;
    constexpr Bits4 d{L::sig_d0, L::sig_d1, L::sig_d2, L::sig_d3};
    constexpr Bits4 q{L::drv_load_q0, L::drv_load_q1, L::drv_load_q2, L::drv_load_q3};
    mark(86);
    if (clock_rose(image, L::sig_c)) {
        mark(87);
        if (logic_at(image, L::sig_r) == QNI_1) {
            clear4(image, q, 88);
        } else {
            mark(92);
            if (logic_at(image, L::sig_ce) == QNI_1) load4(image, d, q, 93);
        }
    }
    arm(image, L::wait_load_0);
}

// reg16_ce_sreset: on a rising edge, clear when r = '1', else load when ce = '1'.
extern "C" void work_a_3901463219_3212880686_p_0(char* image) {
    namespace L = layout::work_a_3901463219_3212880686;
    mark(403);
    if (clock_rose(image, L::sig_c)) {
        mark(404);
        if (logic_at(image, L::sig_r) == QNI_1) {
            mark(405);
            drive_port(image, L::drv_load_q, all_zeros(16), 16);
        } else {
            mark(406);
            if (logic_at(image, L::sig_ce) == QNI_1) {
                mark(407);
                drive_port(image, L::drv_load_q, value_at(image, L::sig_d), 16);
            }
        }
    }
    arm(image, L::wait_load_0);
}

// reg4: load on every rising edge.
extern "C" void work_a_0183007995_3212880686_p_0(char* image) {
    namespace L = layout::work_a_0183007995_3212880686;
    constexpr Bits4 d{L::sig_d0, L::sig_d1, L::sig_d2, L::sig_d3};
    constexpr Bits4 q{L::drv_load_q0, L::drv_load_q1, L::drv_load_q2, L::drv_load_q3};
    mark(169);
    if (clock_rose(image, L::sig_c)) load4(image, d, q, 170);
    arm(image, L::wait_load_0);
}

extern "C" void work_a_0543788292_3212880686_p_0(char* image) { reg8_load<reg8_a::Unit>(image); }
extern "C" void work_a_2838218548_3212880686_p_0(char* image) { reg8_load<reg8_b::Unit>(image); }

extern "C" void work_a_0810522444_3212880686_p_0(char* image) { dff_buffered_output<dff_a::Unit>(image); }
extern "C" void work_a_0810522444_3212880686_p_1(char* image) { dff_buffered_load<dff_a::Unit>(image); }
extern "C" void work_a_2350303883_3212880686_p_0(char* image) { dff_buffered_output<dff_b::Unit>(image); }
extern "C" void work_a_2350303883_3212880686_p_1(char* image) { dff_buffered_load<dff_b::Unit>(image); }

namespace nelto::design::tables {
const qni::process_table<1> reg4_ce_aclr = qni::make_process_table(&work_a_0028544451_3212880686_p_0);
const qni::process_table<1> reg4_ce_sreset = qni::make_process_table(&work_a_0458858766_3212880686_p_0);
const qni::process_table<1> reg16_ce_sreset = qni::make_process_table(&work_a_3901463219_3212880686_p_0);
const qni::process_table<1> reg4 = qni::make_process_table(&work_a_0183007995_3212880686_p_0);
const qni::process_table<1> reg8_a = qni::make_process_table(&work_a_0543788292_3212880686_p_0);
const qni::process_table<1> reg8_b = qni::make_process_table(&work_a_2838218548_3212880686_p_0);
const qni::process_table<2> dff_buffered_a =
    qni::make_process_table(&work_a_0810522444_3212880686_p_0, &work_a_0810522444_3212880686_p_1);
const qni::process_table<2> dff_buffered_b =
    qni::make_process_table(&work_a_2350303883_3212880686_p_0, &work_a_2350303883_3212880686_p_1);
}  // namespace nelto::design::tables

extern "C" void work_a_0028544451_3212880686_init(void) {
    qni::register_unit("work_a_0028544451_3212880686", NELTO_WORK_DATA_FILE("0028544451_3212880686"),
                                  nelto::design::tables::reg4_ce_aclr);
}
extern "C" void work_a_0458858766_3212880686_init(void) {
    qni::register_unit("work_a_0458858766_3212880686", NELTO_WORK_DATA_FILE("0458858766_3212880686"),
                                  nelto::design::tables::reg4_ce_sreset);
}
extern "C" void work_a_3901463219_3212880686_init(void) {
    qni::register_unit("work_a_3901463219_3212880686", NELTO_WORK_DATA_FILE("3901463219_3212880686"),
                                  nelto::design::tables::reg16_ce_sreset);
}
extern "C" void work_a_0183007995_3212880686_init(void) {
    qni::register_unit("work_a_0183007995_3212880686", NELTO_WORK_DATA_FILE("0183007995_3212880686"),
                                  nelto::design::tables::reg4);
}
extern "C" void work_a_0543788292_3212880686_init(void) {
    qni::register_unit("work_a_0543788292_3212880686", NELTO_WORK_DATA_FILE("0543788292_3212880686"),
                                  nelto::design::tables::reg8_a);
}
extern "C" void work_a_2838218548_3212880686_init(void) {
    qni::register_unit("work_a_2838218548_3212880686", NELTO_WORK_DATA_FILE("2838218548_3212880686"),
                                  nelto::design::tables::reg8_b);
}
extern "C" void work_a_0810522444_3212880686_init(void) {
    qni::register_unit("work_a_0810522444_3212880686", NELTO_WORK_DATA_FILE("0810522444_3212880686"),
                                  nelto::design::tables::dff_buffered_a);
}
extern "C" void work_a_2350303883_3212880686_init(void) {
    qni::register_unit("work_a_2350303883_3212880686", NELTO_WORK_DATA_FILE("2350303883_3212880686"),
                                  nelto::design::tables::dff_buffered_b);
}
