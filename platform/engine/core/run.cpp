// qni_run_simulation: elaborate, run to the stop time, record, report how it went.
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "engine/qni.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/elaboration/elaborate.h"
#include "platform/engine/elaboration/elaboration_calls.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/kernel/kernel.h"
#include "platform/engine/recording/recorder.h"
#include "platform/engine/core/time_text.h"

using namespace nelto::engine;

namespace {

Recorder* active_recorder = nullptr;
bool progress_enabled = false;
std::chrono::steady_clock::time_point run_start, last_progress;
uint64_t steps_since_check = 0;

void on_time_step() {
    if (active_recorder) flush_recording(*active_recorder);
    if (!progress_enabled || ++steps_since_check < 4096) return;
    steps_since_check = 0;
    auto now = std::chrono::steady_clock::now();
    if (now - last_progress < std::chrono::seconds(1)) return;
    last_progress = now;
    Engine& e = engine();
    double wall = std::chrono::duration<double>(now - run_start).count();
    std::string line = format_progress(e.kernel.now, e.options.stop_time, wall, e.kernel.stats.events);
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
}

void print_error(const std::string& message) { std::fprintf(stderr, "nelto_sim: error: %s\n", message.c_str()); }

}  // namespace

namespace nelto::engine {

// Runs the elaboration calls of every package image built so far.
void run_package_calls() {
    Engine& e = engine();
    for (size_t i = 0; i < e.package_order.size(); ++i) {
        qni_instance* pkg = e.package_order[i];
        if (pkg->unit->elaboration.empty()) continue;
        std::map<std::string, std::map<std::string, Value>> unused;
        run_unit_calls(*pkg, unused);
    }
}

}  // namespace nelto::engine

extern "C" int32_t qni_run_simulation(int, char**) {
    Engine& e = engine();
    if (!e.usage_error.empty()) {
        print_error(e.usage_error);
        return 2;
    }
    if (e.options.help || e.options.version) {
        std::fputs(e.options.message.c_str(), stdout);
        return 0;
    }
    if (!e.pending_error.empty()) {
        print_error(e.pending_error);
        return 2;
    }
    run_start = std::chrono::steady_clock::now();
    try {
        run_package_calls();
        elaborate_design();
    } catch (const DataFileError& error) {
        print_error(error.what());
        return 2;
    } catch (const RunAborted&) {
        return 1;
    }
    if (e.stop_requested) return 1;  // an elaboration call's report reached the assertion level

    RecorderPtr recorder;
    if (!e.options.vcd_path.empty()) {
        std::string error;
        recorder = start_recording(e.options.vcd_path, e.options.wave_include, error);
        if (!recorder) {
            print_error(error);
            return 2;
        }
        active_recorder = recorder.get();
    }
    progress_enabled = isatty(STDERR_FILENO) && !std::getenv("CI");
    last_progress = run_start;
    set_time_step_observer(&on_time_step);

    RunEnd end = kernel_run(e.options.stop_time);

    set_time_step_observer(nullptr);
    if (recorder) finish_recording(*recorder);
    active_recorder = nullptr;
    if (progress_enabled) std::fputs("\r\033[K", stderr);

    if (end == RunEnd::stopped && !e.failed)
        std::fprintf(stderr, "nelto_sim: run stopped at @%s+%llu by a report of severity %s\n",
                     format_time(e.kernel.now).c_str(), static_cast<unsigned long long>(e.kernel.delta),
                     severity_name(e.worst_severity));
    if (e.options.stats) {
        RunStats stats = e.kernel.stats;
        stats.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run_start).count();
        stats.end_time_ps = e.kernel.now;
        std::fputs(format_stats(stats).c_str(), stderr);
    }
    bool bad = e.failed || e.worst_severity >= severity_error || end == RunEnd::stopped;
    return bad ? 1 : 0;
}
