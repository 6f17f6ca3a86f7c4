// The soft-processor system on its own (its netlist in the engine, tests/processor/netlist_run.h)
// running its firmware with the stimulus of processor/proof/stimulus.txt: the wall time per
// simulated millisecond, the events and process calls per processor cycle (one 200 ns cycle of
// the 5 MHz clock), and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "netlist_run.h"
#include "platform/engine/core/engine_state.h"

namespace {

constexpr int kWarmUpCycles = 200;   // reset and the first rounds of the program
constexpr int kCyclesPerIteration = 500;
constexpr double kCycleMs = 200e-6;  // 200 ns

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_ProcessorSystem(benchmark::State& state) {
    static std::unique_ptr<processor_test::NetlistRun> run;
    static double elaboration_s = 0;
    if (!run) {
        auto stimulus = processor_test::read_stimulus(NELTO_SOURCE_DIR "/processor/proof/stimulus.txt");
        std::erase_if(stimulus, [](const processor_test::Stimulus& s) { return s.name == "end"; });
        const auto start = std::chrono::steady_clock::now();
        run = std::make_unique<processor_test::NetlistRun>(NELTO_SOURCE_DIR, std::move(stimulus));
        elaboration_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run->run(kWarmUpCycles, false);
    }
    const auto& stats = nelto::engine::engine().kernel.stats;
    const auto before = stats;
    const int first = run->samples();
    for (auto _ : state) run->run(run->samples() + kCyclesPerIteration, false);
    const double cycles = double(run->samples() - first);
    using benchmark::Counter;
    state.counters["sim_ms"] = Counter(cycles * kCycleMs, Counter::kIsRate | Counter::kInvert);  // wall s per simulated ms
    state.counters["events/cycle"] = double(stats.events - before.events) / cycles;
    state.counters["calls/cycle"] = double(stats.process_calls - before.process_calls) / cycles;
    state.counters["peak_MiB"] = peak_memory_mib();
    state.counters["elab_s"] = elaboration_s;
    if (run->halted()) state.SkipWithError("the processor halted");
}

BENCHMARK(BM_ProcessorSystem)->Name("ProcessorSystem/firmware")->UseRealTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
