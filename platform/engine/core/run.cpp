// qni_run_simulation: elaborate, run to the stop time, record, report how it went.
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/qni.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/elaboration/elaborate.h"
#include "platform/engine/elaboration/elaboration_calls.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/core/interrupts.h"
#include "platform/engine/core/out_of_memory.h"
#include "platform/engine/kernel/kernel.h"
#include "platform/engine/recording/recorder.h"
#include "platform/engine/core/time_text.h"
#include "platform/engine/data_files/prefetch.h"

using namespace nelto::engine;

namespace {

Recorder* active_recorder = nullptr;
bool progress_enabled = false;
std::chrono::steady_clock::time_point run_start, last_progress;
uint64_t steps_since_check = 0;

// Exit code when an output could not be written: the waveform, the reports, or the text of
// --help, --version or --stats.
constexpr int32_t kExitOutputFailed = 3;

void on_time_step() {
    if (active_recorder) {
        flush_recording(*active_recorder);
        std::string unused;
        if (!recording_ok(*active_recorder, unused)) engine().halt_requested = true;
    }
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

// Whether the waveform's write error has been printed (the ending may run on another thread).
std::atomic<bool> waveform_error_printed{false};

// Memory ran out during the run: the waveform ends after the last time step written whole, as
// on a signal, and the progress line is cleared for the error line. A write of the waveform that
// failed before is reported (once) and gives the exit code.
int32_t end_run_outputs() noexcept {
    set_time_step_observer(nullptr);
    if (progress_enabled) std::fputs("\r\033[K", stderr);
    Recorder* recorder = std::exchange(active_recorder, nullptr);
    if (!recorder) return 1;
    finish_recording_at_last_step(*recorder);
    return print_recording_error(*recorder, waveform_error_printed.exchange(true)) ? kExitOutputFailed : 1;
}

// However the run ends, nothing refers to its recorder afterwards. (Memory running out after
// the waveform is finished finds it closed: the ending leaves it as it is.)
struct RunOutputsScope {
    ~RunOutputsScope() {
        set_out_of_memory_ending(nullptr);
        set_time_step_observer(nullptr);
        active_recorder = nullptr;
        waveform_error_printed = false;
    }
};

void print_error(const std::string& message) {
    std::fprintf(stderr, "%s: error: %s\n", program_name().c_str(), message.c_str());
}

// Writes `text` (may be empty) and flushes; false with the reason when that or an earlier
// write to the stream failed.
bool write_out(std::FILE* stream, const std::string& text, std::string& why) {
    errno = 0;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    ok = std::fflush(stream) == 0 && ok && !std::ferror(stream);
    if (!ok) why = errno ? std::strerror(errno) : "a write failed";
    return ok;
}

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

namespace {

// What stdout and stderr could not take at the end of a run: an error line and the exit code.
int32_t check_streams(int32_t code) {
    std::string why;
    const int report_error = engine().report_write_error;
    if (!write_out(stdout, {}, why) || report_error) {
        if (report_error) why = std::strerror(report_error);
        print_error("cannot write the reports to standard output: " + why);
        return kExitOutputFailed;
    }
    if (!write_out(stderr, {}, why)) return kExitOutputFailed;
    return code;
}

struct InterruptScope {
    InterruptScope() { catch_interrupts(); }
    ~InterruptScope() { restore_interrupts(); }
};

// The run from the remembered faults on; `recorder` is set once the waveform is open.
int32_t run_simulation(Engine& e, RecorderPtr& recorder) {
    if (!e.usage_error.empty()) {
        print_error(e.usage_error);
        return 2;
    }
    if (e.options.help || e.options.version) {
        std::string why;
        if (write_out(stdout, e.options.message, why)) return 0;
        print_error(std::string("cannot write the ") + (e.options.help ? "help" : "version") + " text: " + why);
        return kExitOutputFailed;
    }
    if (!e.pending_error.empty()) {
        print_error(e.pending_error);
        return 2;
    }
    run_start = std::chrono::steady_clock::now();
    InterruptScope interrupts;
    try {
        const Doing doing("while elaborating", "the design");
        run_package_calls();
        elaborate_design();
    } catch (const DataFileError& error) {
        print_error(error.what());
        return 2;
    } catch (const RunAborted&) {
        return check_streams(1);
    }
    // Every data file the design needs is taken: the helpers that read them ahead are done (one
    // still reading a file no unit needed finishes it), so the run is the only thread left, and
    // memory running out ends the program on the thread that writes the waveform.
    stop_prefetch();
    if (e.stop_requested) return check_streams(1);  // an elaboration call's report reached the assertion level
    if (int signal = interrupt_signal()) {
        std::fprintf(stderr, "%s: %s during elaboration; nothing ran\n", program_name().c_str(), signal_name(signal));
        return 128 + signal;
    }

    if (!e.options.vcd_path.empty()) {
        const Doing doing("while opening the waveform", e.options.vcd_path);
        std::string error;
        recorder = start_recording(e.options.vcd_path, e.options.wave_include, error);
        if (!recorder) {
            print_error(error);
            return kExitOutputFailed;
        }
        for (const std::string& pattern : unmatched_patterns(*recorder))
            std::fprintf(stderr, "%s: warning: --wave-include: no signal matches '%s'\n", program_name().c_str(),
                         pattern.c_str());
        active_recorder = recorder.get();
    }
    progress_enabled = isatty(STDERR_FILENO) && !std::getenv("CI");
    last_progress = run_start;
    set_time_step_observer(&on_time_step);
    set_out_of_memory_ending(&end_run_outputs);

    RunEnd end;
    {
        const Doing doing("during the run at", &e.kernel.now, &e.kernel.delta);
        end = kernel_run(e.options.stop_time);
    }

    const Doing doing("while ending the run", {});
    set_time_step_observer(nullptr);
    std::string waveform_error;
    if (recorder) {
        finish_recording(*recorder);
        recording_ok(*recorder, waveform_error);
    }
    if (progress_enabled) std::fputs("\r\033[K", stderr);

    const std::string where = "@" + format_time(e.kernel.now) + "+" + std::to_string(e.kernel.delta);
    int32_t code = e.failed || e.worst_severity >= severity_error || end == RunEnd::stopped ? 1 : 0;
    if (end == RunEnd::stopped && !e.failed)
        std::fprintf(stderr, "%s: run stopped at %s by a report of severity %s\n", program_name().c_str(),
                     where.c_str(), severity_name(e.worst_severity));
    if (!waveform_error.empty()) {
        print_error(waveform_error + (end == RunEnd::halted ? "; the run stopped at " + where : std::string()));
        waveform_error_printed = true;
        code = kExitOutputFailed;
    } else if (end == RunEnd::halted && interrupt_signal()) {
        std::fprintf(stderr, "%s: run stopped at %s by %s\n", program_name().c_str(), where.c_str(),
                     signal_name(interrupt_signal()));
        code = 128 + interrupt_signal();
    }
    if (e.options.stats) {
        RunStats stats = e.kernel.stats;
        stats.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run_start).count();
        stats.end_time_ps = e.kernel.now;
        rusage usage{};
        if (getrusage(RUSAGE_SELF, &usage) == 0) stats.peak_memory_bytes = uint64_t(usage.ru_maxrss) * 1024;
        std::string why;
        if (!write_out(stderr, format_stats(stats), why)) code = kExitOutputFailed;
    }
    return check_streams(code);
}

}  // namespace

extern "C" int32_t qni_run_simulation(int, char**) {
    Engine& e = engine();
    RecorderPtr recorder;
    const RunOutputsScope outputs;
    try {
        if (e.out_of_memory) std::rethrow_exception(e.out_of_memory);
        return run_simulation(e, recorder);
    } catch (const std::bad_alloc& error) {
        std::fflush(stdout);
        return report_out_of_memory(error);  // ends the run's outputs first
    }
}
