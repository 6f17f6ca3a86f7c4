// bench_kernel: the simulation kernel on the synthetic pipeline grids. Each benchmark
// elaborates its grid once, runs a warm-up, then times runs of a fixed number of clock cycles.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "bench/grid/generate.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/testbench.h"

namespace {

using nelto::testbench::ns;
using nelto::testbench::TestBench;

constexpr int64_t kClockPeriod = 10 * ns;
constexpr int kWarmUpCycles = 20;
constexpr int kCyclesPerIteration = 10;

// An elaborated grid. The benchmark library calls a benchmark several times while it sizes the
// run; the grid is kept between those calls and simply simulated further.
struct Grid {
    Grid(int width, int depth) : width(width), depth(depth) {
        auto netlist = nelto::bench::parse_netlist(nelto::bench::generate_grid(width, depth),
                                                   "grid_" + std::to_string(width) + "x" + std::to_string(depth));
        cells = netlist.cells.size();
        nelto::bench::register_grid_design(netlist);
        bench.elaborate(nelto::bench::kGridTopUnit);
        bench.run_for(kWarmUpCycles * kClockPeriod);
    }
    int width, depth;
    size_t cells = 0;
    TestBench bench;  // built before the constructor body runs: it starts the engine afresh
};

// One design at a time: the engine is a single instance. Released before main returns, while
// the engine still exists.
std::unique_ptr<Grid> current_grid;

Grid& grid_of(int width, int depth) {
    if (!current_grid || current_grid->width != width || current_grid->depth != depth) {
        current_grid.reset();
        current_grid = std::make_unique<Grid>(width, depth);
    }
    return *current_grid;
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_Grid(benchmark::State& state) {
    Grid* grid = nullptr;
    try {
        grid = &grid_of(int(state.range(0)), int(state.range(1)));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    if (grid->bench.stopped()) {
        state.SkipWithError("the grid's run stopped during the warm-up");
        return;
    }
    const auto& stats = nelto::engine::engine().kernel.stats;
    const auto before = stats;
    for (auto _ : state) grid->bench.run_for(kCyclesPerIteration * kClockPeriod);

    using benchmark::Counter;
    double cycles = double(state.iterations()) * kCyclesPerIteration;
    state.counters["cells"] = double(grid->cells);
    state.counters["events/s"] = Counter(double(stats.events - before.events), Counter::kIsRate);
    state.counters["calls/s"] = Counter(double(stats.process_calls - before.process_calls), Counter::kIsRate);
    state.counters["cycle_time"] = Counter(cycles, Counter::kIsRate | Counter::kInvert);
    state.counters["inst_cycle_time"] = Counter(cycles * double(grid->cells), Counter::kIsRate | Counter::kInvert);
    state.counters["peak_MiB"] = peak_memory_mib();
}

BENCHMARK(BM_Grid)
    ->ArgNames({"W", "D"})
    ->Args({16, 16})
    ->Args({64, 64})
    ->Args({256, 64})
    ->UseRealTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current_grid.reset();
    return 0;
}
