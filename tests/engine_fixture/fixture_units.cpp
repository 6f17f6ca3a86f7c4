// Fixture units of the engine's test program: a clock, a counter, a zero-delay loop, a unit
// that signals the program, wide outputs, and the structural tops that combine them.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/qni.h"
#include "engine/tables.h"
#include "layout/fx_clockgen.h"
#include "layout/fx_counter.h"
#include "layout/fx_loop.h"
#include "layout/fx_raise.h"
#include "layout/fx_wide.h"

namespace {

constexpr const char* kCounterSource = "fx_counter.vhd";

template <class T>
T& at(char* image, std::size_t offset) {
    return *reinterpret_cast<T*>(image + offset);
}

void assign_whole(char* image, std::size_t driver, const void* value, std::size_t size, bool port) {
    auto& d = at<driver_record>(image, driver);
    std::memcpy(d.transaction->value_buffer, value, size);
    if (port) qni_driver_first_trans_fast_port(&d);
    else qni_driver_first_trans_fast(&d);
}

// clk <= not clk; wait for half_period;
void clockgen_gen(char* image) {
    namespace L = layout::fx_clockgen;
    auto& clk = at<signal_record>(image, L::sig_clk);
    uint8_t next = *static_cast<uint8_t*>(clk.value) == QNI_1 ? QNI_0 : QNI_1;
    assign_whole(image, L::drv_gen_clk, &next, 1, true);
    qni_process_wait(&at<process_record>(image, L::proc_gen), at<int64_t>(image, L::param_half_period));
}

void counter_count(char* image) {
    namespace L = layout::fx_counter;
    auto& clk = at<signal_record>(image, L::sig_clk);
    qni_set_current_line(20, kCounterSource);
    if (qni_signal_has_event(&clk) && *static_cast<uint8_t*>(clk.value) == QNI_1) {
        int32_t& value = at<int32_t>(image, L::var_value);
        qni_set_current_line(21, kCounterSource);
        value = qni_vhdl_mod(value + 1, 16);
        uint8_t bits[4];
        for (int i = 0; i < 4; ++i) bits[i] = (value >> (3 - i)) & 1 ? QNI_1 : QNI_0;
        assign_whole(image, L::drv_count_q, bits, 4, true);
        int32_t mode = at<int32_t>(image, L::param_mode);
        if (value == 0) {
            qni_set_current_line(23, kCounterSource);
            qni_report(image + L::const_wrap_text, 15, severity_note);
        }
        if (mode == 1 && value == 3) {
            qni_set_current_line(25, kCounterSource);
            qni_report(image + L::const_error_text, 17, severity_error);
        }
        if (mode == 2 && value == 5) {
            qni_set_current_line(27, kCounterSource);
            qni_vhdl_check_range_of_index(3, 0, -1, value);
        }
    }
    at<wait_entry>(image, L::wait_count_0).armed = 1;
}

// s <= not s; (waits on s)
void loop_toggle(char* image) {
    namespace L = layout::fx_loop;
    auto& s = at<signal_record>(image, L::sig_s);
    uint8_t next = *static_cast<uint8_t*>(s.value) == QNI_1 ? QNI_0 : QNI_1;
    assign_whole(image, L::drv_toggle_s, &next, 1, false);
    at<wait_entry>(image, L::wait_toggle_0).armed = 1;
}

// wait for at; raise the signal (or, with MEMORY, take memory until there is none); wait;
void raise_signal(char* image) {
    namespace L = layout::fx_raise;
    auto& self = at<process_record>(image, L::proc_raiser);
    if (self.resume_point == 0) {
        self.resume_point = 1;
        qni_process_wait(&self, at<int64_t>(image, L::param_at));
        return;
    }
    if (self.resume_point != 1) return;
    self.resume_point = 2;
    const std::string which = std::getenv("NELTO_FIXTURE_SIGNAL") ? std::getenv("NELTO_FIXTURE_SIGNAL") : "INT";
    if (which == "MEMORY") {
        // Blocks of 1 MiB held to the end, 64 GiB at most: the test limits the address space.
        for (int i = 0; i < 65536; ++i) qni_get_memory(int64_t(1) << 20);
        return;
    }
    if (which != "NONE") std::raise(which == "TERM" ? SIGTERM : SIGINT);
}

// On the rising edge n: q(i) <= '1' when n is odd and i even, else '0'; r <= (others => '1'
// when n is odd, else '0') after 2 ns.
void wide_toggle(char* image) {
    namespace L = layout::fx_wide;
    auto& clk = at<signal_record>(image, L::sig_clk);
    at<wait_entry>(image, L::wait_toggle_0).armed = 1;
    if (!qni_signal_has_event(&clk) || *static_cast<uint8_t*>(clk.value) != QNI_1) return;
    int32_t& phase = at<int32_t>(image, L::var_phase);
    phase = 1 - phase;
    uint8_t q[130];
    for (int i = 0; i < 130; ++i) q[i] = phase == 1 && i % 2 == 0 ? QNI_1 : QNI_0;
    assign_whole(image, L::drv_toggle_q, q, sizeof q, true);
    auto& r = at<driver_record>(image, L::drv_toggle_r);
    std::memset(r.transaction->value_buffer, phase == 1 ? QNI_1 : QNI_0, 16);
    qni_driver_first_trans_delta(&r, 0, 16, 2000);
}

const auto clockgen_processes = qni::make_process_table(&clockgen_gen);
const auto counter_processes = qni::make_process_table(&counter_count);
const auto loop_processes = qni::make_process_table(&loop_toggle);
const auto raise_processes = qni::make_process_table(&raise_signal);
const auto wide_processes = qni::make_process_table(&wide_toggle);

}  // namespace

void fixture_register_units() {
    qni_register_didat("fx_clockgen", "tests/fixtures/engine/fx_clockgen.didat");
    qni_register_executes(clockgen_processes.entries);
    qni_register_didat("fx_counter", "tests/fixtures/engine/fx_counter.didat");
    qni_register_executes(counter_processes.entries);
    qni_register_didat("fx_loop", "tests/fixtures/engine/fx_loop.didat");
    qni_register_executes(loop_processes.entries);
    qni_register_didat("fx_raise", "tests/fixtures/engine/fx_raise.didat");
    qni_register_executes(raise_processes.entries);
    qni_register_didat("fx_wide", "tests/fixtures/engine/fx_wide.didat");
    qni_register_executes(wide_processes.entries);
    qni_register_didat("fx_top", "tests/fixtures/engine/fx_top.didat");
    qni_register_didat("fx_top_raise", "tests/fixtures/engine/fx_top_raise.didat");
    qni_register_didat("fx_top_error", "tests/fixtures/engine/fx_top_error.didat");
    qni_register_didat("fx_top_check", "tests/fixtures/engine/fx_top_check.didat");
    qni_register_didat("fx_top_wide", "tests/fixtures/engine/fx_top_wide.didat");
    qni_register_didat("fx_uncompiled", "tests/fixtures/engine/fx_uncompiled.didat");
}
