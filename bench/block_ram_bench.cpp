// bench_block_ram: one block RAM of the design (2-bit ports, 8,192 words) whose two ports both
// read and write on every clock cycle, addresses and data changing each cycle. Reports the wall
// time per port access and the growth of the process's resident memory over the timed run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "block_ram/registrations.h"
#include "startup/package_images.h"
#include "engine/tables.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/testbench/testbench.h"
#include "platform/stdpkg/registration.h"
#include "primitives/registrations_a.h"

namespace {

using nelto::testbench::ns;
constexpr int64_t kClockPeriod = 10 * ns;

// The top: the unit under test, both ports on one clock, enabled, writing lane 0; a stimulus
// process toggles the clock every half period and, at each rising edge, moves both addresses
// and both data inputs on.
constexpr const char* kTop = R"top(format = 1
unit = "bram_bench_top"
kind = "architecture"
source = "bram_bench_top.vhd"

[[signals]]
name = "clock"
type = "std_logic"
initial = "0"

[[signals]]
name = "address_a"
type = "std_logic_vector(13 downto 0)"
initial = "00000000000000"

[[signals]]
name = "address_b"
type = "std_logic_vector(13 downto 0)"
initial = "00000000000000"

[[signals]]
name = "data_a"
type = "std_logic_vector(31 downto 0)"
initial = "00000000000000000000000000000000"

[[signals]]
name = "data_b"
type = "std_logic_vector(31 downto 0)"
initial = "00000000000000000000000000000000"

[[signals]]
name = "out_a"
type = "std_logic_vector(31 downto 0)"

[[signals]]
name = "out_b"
type = "std_logic_vector(31 downto 0)"

[[variables]]
name = "count"
type = "integer"
initial = 0

[[processes]]
name = "stimulus"
waits = []
drivers = [{ target = "clock" }, { target = "address_a" }, { target = "address_b" }, { target = "data_a" }, { target = "data_b" }]

[[instances]]
name = "ram"
unit = "dolmin_a_3489060177_1501512296"
ports = { clock_a = "clock", clock_b = "clock", enable_a = "'1'", enable_b = "'1'", address_a = "address_a", address_b = "address_b", data_in_a = "data_a", data_in_b = "data_b", parity_in_a = 'x"0"', parity_in_b = 'x"0"', write_enable_a = 'x"1"', write_enable_b = 'x"1"', aux_control_a = "'0'", aux_control_b = "'0'", set_reset_a = "'0'", set_reset_b = "'0'", data_out_a = "out_a", data_out_b = "out_b", parity_out_a = "open", parity_out_b = "open" }
)top";

struct Places {
    std::size_t clock, count, process, drivers[5];
};
Places places;

void set_vector(char* image, std::size_t driver, unsigned value, int width) {
    auto* d = reinterpret_cast<driver_record*>(image + driver);
    auto* buffer = static_cast<uint8_t*>(d->transaction->value_buffer);
    for (int i = 0; i < width; ++i) buffer[i] = (value >> (width - 1 - i)) & 1 ? QNI_1 : QNI_0;
    qni_driver_first_trans_fast(d);
}

void stimulus(char* image) {
    const uint8_t clock = *static_cast<uint8_t*>(reinterpret_cast<signal_record*>(image + places.clock)->value);
    const uint8_t next = clock == QNI_1 ? QNI_0 : QNI_1;
    set_vector(image, places.drivers[0], next == QNI_1, 1);
    if (next == QNI_1) {
        int32_t& count = *reinterpret_cast<int32_t*>(image + places.count);
        ++count;
        // Port A walks up through the words, port B down: they never meet at one word.
        set_vector(image, places.drivers[1], unsigned(count % 4096) << 1, 14);
        set_vector(image, places.drivers[2], unsigned(8191 - count % 4096) << 1, 14);
        set_vector(image, places.drivers[3], unsigned(count), 32);
        set_vector(image, places.drivers[4], ~unsigned(count), 32);
    }
    qni_process_wait(reinterpret_cast<process_record*>(image + places.process), kClockPeriod / 2);
}

const auto kStimulus = qni::make_process_table(&stimulus);

struct Design {
    Design() {
        const auto unit = nelto::engine::parse_unit(kTop, "bram_bench_top");
        const auto layout = nelto::engine::compute_layout(unit);
        using K = nelto::engine::LayoutItem::Kind;
        places.clock = layout.find(K::signal, "clock")->offset;
        places.count = layout.find(K::variable, "count")->offset;
        places.process = layout.find(K::process, "stimulus")->offset;
        const char* targets[5] = {"clock", "address_a", "address_b", "data_a", "data_b"};
        for (int i = 0; i < 5; ++i)
            places.drivers[i] = layout.find(K::driver, std::string("stimulus_") + targets[i])->offset;

        bench.set_data_root(NELTO_SOURCE_DIR);
        // The unit opens its initialisation file relative to the working directory.
        std::filesystem::current_path(NELTO_SOURCE_DIR);
        nelto::stdpkg::register_standard_packages();
        dolmin_p_0947159679_init();
        dolmin_p_3222816464_init();
        dolmin_a_3489060177_1501512296_init();
        bench.add_unit(kTop, kStimulus.entries);
        nelto_fetch_package_images();
        bench.elaborate("bram_bench_top");
        bench.run_for(20 * kClockPeriod);
    }
    nelto::testbench::TestBench bench;
};

std::unique_ptr<Design> design;

double resident_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss);
}

void run(benchmark::State& state, int64_t cycles_per_iteration) {
    if (!design) design = std::make_unique<Design>();
    if (design->bench.stopped() || !design->bench.reports().empty()) {
        state.SkipWithError("the block RAM's run did not start cleanly");
        return;
    }
    const double before = resident_kib();
    for (auto _ : state) design->bench.run_for(cycles_per_iteration * kClockPeriod);
    const double accesses = double(state.iterations()) * double(cycles_per_iteration) * 2;
    using benchmark::Counter;
    state.counters["port_access"] = Counter(accesses, Counter::kIsRate | Counter::kInvert);
    state.counters["peak_rss_growth_kib"] = resident_kib() - before;
}

void BM_BlockRamBothPortsEveryCycle(benchmark::State& state) { run(state, 1000); }
BENCHMARK(BM_BlockRamBothPortsEveryCycle)->Unit(benchmark::kMillisecond);

// A million cycles in one go: the resident memory must not grow with the run's length.
void BM_BlockRamMillionCycles(benchmark::State& state) { run(state, 1'000'000); }
BENCHMARK(BM_BlockRamMillionCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    design.reset();  // while the engine still exists
    return 0;
}
