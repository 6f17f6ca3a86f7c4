// bench_full_design: the whole program's design (every unit registered as start-up does, the
// testbench elaborated with the lab under it). Startup times registration, package images and
// elaboration; Run times 1 us of simulated time per iteration (100 lab-clock cycles, 5 cycles
// of the 5 MHz clock) after a warm-up past the clock manager's lock and the reset's release.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/prefetch_units.h"
#include "platform/engine/data_files/prefetch.h"
#include "platform/engine/testbench/testbench.h"
#include "startup/package_images.h"
#include "startup/registration_list.h"

namespace {

using nelto::testbench::ns;
using nelto::testbench::TestBench;
using nelto::testbench::us;

constexpr const char* kTestbench = "work_a_2609954029_3212880686";
constexpr int64_t kWarmUp = 2 * us;
constexpr int64_t kPerIteration = 1 * us;

void build(TestBench& bench) {
    bench.set_data_root(NELTO_SOURCE_DIR);
    nelto::startup::register_all_units();
    nelto::engine::prefetch_registered_units();
    nelto_fetch_package_images();
    bench.elaborate(kTestbench);
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_FullDesignStartup(benchmark::State& state) {
    for (auto _ : state) {
        TestBench bench;  // a clean engine
        build(bench);
        benchmark::DoNotOptimize(nelto::engine::engine().root.get());
    }
    nelto::engine::stop_prefetch();
}

void BM_FullDesignRun(benchmark::State& state) {
    auto bench = std::make_unique<TestBench>();
    try {
        build(*bench);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    bench->run_for(kWarmUp);
    const auto& stats = nelto::engine::engine().kernel.stats;
    const auto before = stats;
    for (auto _ : state) bench->run_for(kPerIteration);

    using benchmark::Counter;
    const double simulated_us = double(state.iterations()) * double(kPerIteration) / double(us);
    state.counters["sim_us/s"] = Counter(simulated_us, Counter::kIsRate);
    state.counters["events/s"] = Counter(double(stats.events - before.events), Counter::kIsRate);
    state.counters["calls/s"] = Counter(double(stats.process_calls - before.process_calls), Counter::kIsRate);
    state.counters["events/us"] = double(stats.events - before.events) / simulated_us;
    // The soft processor's measures: wall time per simulated millisecond, events per cycle of
    // its 5 MHz clock (200 ns).
    state.counters["s/sim_ms"] = Counter(simulated_us / 1000.0, Counter::kIsRate | Counter::kInvert);
    state.counters["events/cpu_cycle"] = double(stats.events - before.events) / (simulated_us * 5.0);
    state.counters["processes"] = double(nelto::engine::engine().processes.size());
    state.counters["peak_MiB"] = peak_memory_mib();
    bench.reset();  // while the engine still exists
    nelto::engine::stop_prefetch();
}

BENCHMARK(BM_FullDesignStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullDesignRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
