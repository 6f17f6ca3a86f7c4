// bench_full_design: the whole program's design (every unit registered as start-up does, the
// testbench elaborated with the lab under it). Startup times registration, package images and
// elaboration; Run times 1 us of simulated time per iteration (100 lab-clock cycles, 5 cycles
// of the 5 MHz clock) after a warm-up past the clock manager's lock and the reset's release;
// Memory runs 10 ms and reports the resident memory after every simulated millisecond, failing
// when it grows past the first millisecond's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/prefetch_units.h"
#include "platform/engine/data_files/prefetch.h"
#include "platform/engine/testbench/testbench.h"
#include "startup/package_images.h"
#include "startup/registration_list.h"

namespace {

using nelto::testbench::ms;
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

// A bench with the design built, or none (the benchmark skipped with the error) when it fails.
std::unique_ptr<TestBench> built_bench(benchmark::State& state) {
    auto bench = std::make_unique<TestBench>();
    try {
        build(*bench);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    return bench;
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// The resident memory of the process now (the second field of /proc/self/statm, in pages).
double resident_memory_mib() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// CPU seconds of the whole process (every thread).
double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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
    auto bench = built_bench(state);
    if (!bench) return;
    bench->run_for(kWarmUp);
    const auto& stats = nelto::engine::engine().kernel.stats;
    const auto before = stats;
    const double cpu_before = process_cpu_seconds();
    for (auto _ : state) bench->run_for(kPerIteration);
    const double cpu_seconds = process_cpu_seconds() - cpu_before;

    using benchmark::Counter;
    const double simulated_us = double(state.iterations()) * double(kPerIteration) / double(us);
    state.counters["sim_us/s"] = Counter(simulated_us, Counter::kIsRate);
    state.counters["events/s"] = Counter(double(stats.events - before.events), Counter::kIsRate);
    state.counters["calls/s"] = Counter(double(stats.process_calls - before.process_calls), Counter::kIsRate);
    state.counters["events/us"] = double(stats.events - before.events) / simulated_us;
    state.counters["deltas/us"] = double(stats.delta_cycles - before.delta_cycles) / simulated_us;
    state.counters["calls/us"] = double(stats.process_calls - before.process_calls) / simulated_us;
    // CPU time of the whole process per simulated millisecond (the run's figure, load aside).
    state.counters["cpu_s/sim_ms"] = cpu_seconds / (simulated_us / 1000.0);
    // The soft processor's measures: wall time per simulated millisecond, events per cycle of
    // its 5 MHz clock (200 ns).
    state.counters["s/sim_ms"] = Counter(simulated_us / 1000.0, Counter::kIsRate | Counter::kInvert);
    state.counters["events/cpu_cycle"] = double(stats.events - before.events) / (simulated_us * 5.0);
    state.counters["processes"] = double(nelto::engine::engine().processes.size());
    state.counters["peak_MiB"] = peak_memory_mib();
    bench.reset();  // while the engine still exists
    nelto::engine::stop_prefetch();
}

// 10 ms of the lab, the resident memory read after every simulated millisecond. Everything the
// run allocates is reused, so from the first millisecond on the memory stays where it is; more
// than 1 MiB above the first millisecond's reading fails the benchmark (a run that keeps growing).
void BM_FullDesignMemory(benchmark::State& state) {
    constexpr int kMilliseconds = 10;
    constexpr double kAllowedGrowthMiB = 1.0;
    for (auto _ : state) {
        auto bench = built_bench(state);
        if (!bench) return;
        bench->run_for(1 * ms);
        const double first = resident_memory_mib();
        double highest = first;
        std::string readings = std::to_string(first);
        for (int t = 2; t <= kMilliseconds; ++t) {
            bench->run_for(1 * ms);
            const double now = resident_memory_mib();
            highest = std::max(highest, now);
            readings += " " + std::to_string(now);
        }
        state.counters["rss_1ms_MiB"] = first;
        state.counters["rss_10ms_MiB"] = resident_memory_mib();
        state.counters["growth_MiB"] = highest - first;
        state.counters["events"] = double(nelto::engine::engine().kernel.stats.events);
        bench.reset();
        nelto::engine::stop_prefetch();
        if (highest - first > kAllowedGrowthMiB)
            state.SkipWithError(("resident memory grew over the run (MiB after each millisecond: " + readings + ")").c_str());
    }
}

BENCHMARK(BM_FullDesignStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullDesignRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FullDesignMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
