// Process functions of the benchmark cells. They are the hot path of the benchmark: each reads
// its inputs straight from the signal records, computes, schedules and arms its wait entry.
#include "bench/cells/cells.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "bench_cell_texts.h"
#include "engine/qni.h"
#include "engine/tables.h"
#include "layout/bench_clock.h"
#include "layout/bench_dff.h"
#include "layout/bench_lut4.h"
#include "layout/bench_lut6.h"
#include "platform/engine/core/registry.h"

namespace nelto::bench {

namespace {

constexpr int64_t kClockToState = 100;  // ps from the clock edge to the new state

template <class T>
T& at(char* image, std::size_t offset) {
    return *reinterpret_cast<T*>(image + offset);
}

uint8_t current(char* image, std::size_t signal) {
    return *static_cast<const uint8_t*>(at<signal_record>(image, signal).value);
}

void put(driver_record& driver, uint8_t value) { *static_cast<uint8_t*>(driver.transaction->value_buffer) = value; }

void arm(char* image, std::size_t wait) { at<wait_entry>(image, wait).armed = 1; }

// A logic value as a bit: '0'/'L' -> 0, '1'/'H' -> 1, anything else -> kUnknown.
constexpr uint8_t kUnknown = 2;
constexpr std::array<uint8_t, 256> kBitOf = [] {
    std::array<uint8_t, 256> bits{};
    bits.fill(kUnknown);
    bits[QNI_0] = bits[QNI_L] = 0;
    bits[QNI_1] = bits[QNI_H] = 1;
    return bits;
}();

// The table entry that N inputs select. `table` holds the entries as the image lays out a
// (2**N - 1 downto 0) vector: entry k at position 2**N - 1 - k. With unknown inputs the output
// is the value shared by every entry they could select, or 'X' where those entries differ.
template <int N>
uint8_t lookup(const uint8_t* table, const uint8_t (&inputs)[N]) {
    constexpr unsigned kLast = (1u << N) - 1;
    unsigned index = 0, unknown = 0;
    for (int k = 0; k < N; ++k) {
        uint8_t bit = kBitOf[inputs[k]];
        if (bit == kUnknown) unknown |= 1u << k;
        else index |= unsigned(bit) << k;
    }
    uint8_t value = table[kLast - index];
    for (unsigned choice = unknown; choice != 0; choice = (choice - 1) & unknown)
        if (table[kLast - (index | choice)] != value) return QNI_X;
    return value;
}

void lut6_lookup(char* image) {
    namespace L = layout::bench_lut6;
    const uint8_t inputs[6] = {current(image, L::sig_i0), current(image, L::sig_i1), current(image, L::sig_i2),
                               current(image, L::sig_i3), current(image, L::sig_i4), current(image, L::sig_i5)};
    auto& out = at<driver_record>(image, L::drv_lookup_o);
    put(out, lookup<6>(reinterpret_cast<const uint8_t*>(image + L::param_init), inputs));
    qni_driver_first_trans_fast_port(&out);
    arm(image, L::wait_lookup_0);
}

void lut4_lookup(char* image) {
    namespace L = layout::bench_lut4;
    const uint8_t inputs[4] = {current(image, L::sig_i0), current(image, L::sig_i1), current(image, L::sig_i2),
                               current(image, L::sig_i3)};
    auto& out = at<driver_record>(image, L::drv_lookup_o);
    put(out, lookup<4>(reinterpret_cast<const uint8_t*>(image + L::param_init), inputs));
    qni_driver_first_trans_fast_port(&out);
    arm(image, L::wait_lookup_0);
}

// q <= state;
void dff_output(char* image) {
    namespace L = layout::bench_dff;
    auto& q = at<driver_record>(image, L::drv_output_q);
    put(q, current(image, L::sig_state));
    qni_driver_first_trans_fast_port(&q);
    arm(image, L::wait_output_0);
}

// The first run (the initialisation pass) sets the state to init; afterwards a rising edge of
// clk ('0' or 'L' to '1' or 'H') loads d into the state 100 ps later, inertially.
void dff_clocked(char* image) {
    namespace L = layout::bench_dff;
    auto& state = at<driver_record>(image, L::drv_clocked_state);
    auto& process = at<process_record>(image, L::proc_clocked);
    if (process.resume_point == 0) {
        process.resume_point = 1;
        put(state, at<uint8_t>(image, L::param_init));
        qni_driver_first_trans_fast(&state);
    } else {
        auto& clk = at<signal_record>(image, L::sig_clk);
        if (qni_signal_has_event(&clk) && kBitOf[*static_cast<const uint8_t*>(clk.value)] == 1 &&
            kBitOf[*static_cast<const uint8_t*>(qni_signal_last_value(&clk))] == 0) {
            put(state, current(image, L::sig_d));
            qni_driver_first_trans_delta(&state, 0, 1, kClockToState);
            qni_driver_intertial_reject(&state, kClockToState, kClockToState);
        }
    }
    arm(image, L::wait_clocked_0);
}

// Waits for first_rise, then toggles clk every half_period.
void clock_gen(char* image) {
    namespace L = layout::bench_clock;
    auto& process = at<process_record>(image, L::proc_gen);
    if (process.resume_point == 0) {
        process.resume_point = 1;
        qni_process_wait(&process, at<int64_t>(image, L::param_first_rise));
        return;
    }
    auto& clk = at<driver_record>(image, L::drv_gen_clk);
    put(clk, current(image, L::sig_clk) == QNI_1 ? QNI_0 : QNI_1);
    qni_driver_first_trans_fast_port(&clk);
    qni_process_wait(&process, at<int64_t>(image, L::param_half_period));
}

const auto lut6_processes = qni::make_process_table(&lut6_lookup);
const auto lut4_processes = qni::make_process_table(&lut4_lookup);
const auto dff_processes = qni::make_process_table(&dff_output, &dff_clocked);
const auto clock_processes = qni::make_process_table(&clock_gen);

void register_cell(const char* unit, const char* text, const qni_process_fn* processes) {
    engine::register_unit_text(unit, text, std::string("bench/cells/") + unit + ".didat");
    qni_register_executes(processes);
}

}  // namespace

void register_bench_cells() {
    register_cell(kLut6Unit, kBenchLut6Text, lut6_processes.entries);
    register_cell(kLut4Unit, kBenchLut4Text, lut4_processes.entries);
    register_cell(kDffUnit, kBenchDffText, dff_processes.entries);
    register_cell(kClockUnit, kBenchClockText, clock_processes.entries);
}

}  // namespace nelto::bench
