// bench_kernel: the simulation kernel on the synthetic pipeline grids. Each benchmark
// elaborates its grid once, runs a warm-up, then times runs of a fixed number of clock cycles.
// Two variants: Grid/fixture/WxD on the benchmark cells, Grid/real/WxD with the grid's lookup
// tables and flip-flops as the primitive library's units.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/grid/generate.h"
#include "bench/grid/netlist.h"
#include "bench/grid/top_unit.h"
#include "startup/package_images.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/testbench/testbench.h"

namespace {

using nelto::bench::CellSet;
using nelto::testbench::ns;
using nelto::testbench::TestBench;

constexpr int64_t kClockPeriod = 10 * ns;
constexpr int kWarmUpCycles = 20;
constexpr int kCyclesPerIteration = 10;

// An elaborated grid. The benchmark library calls a benchmark several times while it sizes the
// run; the grid is kept between those calls and simply simulated further.
struct Grid {
    Grid(int width, int depth, CellSet cell_set) : width(width), depth(depth), cell_set(cell_set) {
        auto netlist = nelto::bench::parse_netlist(nelto::bench::generate_grid(width, depth),
                                                   "grid_" + std::to_string(width) + "x" + std::to_string(depth));
        cells = netlist.cells.size();
        const auto start = std::chrono::steady_clock::now();
        if (cell_set == CellSet::real) bench.set_data_root(NELTO_SOURCE_DIR);  // the library's data files
        nelto::bench::register_grid_design(netlist, cell_set);
        if (cell_set == CellSet::real) nelto_fetch_package_images();
        bench.elaborate(nelto::bench::kGridTopUnit);
        elaboration_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bench.run_for(kWarmUpCycles * kClockPeriod);
    }
    int width, depth;
    CellSet cell_set;
    size_t cells = 0;
    double elaboration_s = 0;  // registration, parsing and elaboration, in seconds
    TestBench bench;  // built before the constructor body runs: it starts the engine afresh
};

// One design at a time: the engine is a single instance. Released before main returns, while
// the engine still exists.
std::unique_ptr<Grid> current_grid;

Grid& grid_of(int width, int depth, CellSet cell_set) {
    if (!current_grid || current_grid->width != width || current_grid->depth != depth ||
        current_grid->cell_set != cell_set) {
        current_grid.reset();
        current_grid = std::make_unique<Grid>(width, depth, cell_set);
    }
    return *current_grid;
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_Grid(benchmark::State& state, CellSet cell_set, int width, int depth) {
    Grid* grid = nullptr;
    try {
        grid = &grid_of(width, depth, cell_set);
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
    state.counters["MB_per_kcell"] = peak_memory_mib() * 1.048576 * 1000.0 / double(grid->cells);
    state.counters["elab_s"] = grid->elaboration_s;
}

void register_grids() {
    struct Size {
        int width, depth;
    };
    const Size sizes[] = {{16, 16}, {64, 64}, {256, 64}};
    for (CellSet cell_set : {CellSet::fixture, CellSet::real}) {
        for (Size size : sizes) {
            const std::string name = std::string("Grid/") + (cell_set == CellSet::real ? "real/" : "fixture/") +
                                     std::to_string(size.width) + "x" + std::to_string(size.depth);
            benchmark::RegisterBenchmark(name.c_str(), BM_Grid, cell_set, size.width, size.depth)
                ->UseRealTime()
                ->MinTime(1.0)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    register_grids();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current_grid.reset();
    return 0;
}
