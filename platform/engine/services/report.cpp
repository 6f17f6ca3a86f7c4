// Reports from the models and from the engine itself.
#include <cerrno>
#include <cstdio>
#include <string>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"

namespace nelto::engine {

namespace {

std::string current_path() {
    Engine& e = engine();
    if (e.current_process != Engine::kNoProcess) {
        const qni_process* p = e.processes[e.current_process];
        if (p->instance) return std::string(p->instance->path);
    }
    if (e.current_instance) return std::string(e.current_instance->path);
    return {};
}

Report make_report(int severity, std::string kind, std::string message) {
    Engine& e = engine();
    Report r;
    r.time = e.kernel.now;
    r.delta = e.kernel.delta;
    r.severity = severity;
    r.kind = std::move(kind);
    r.path = current_path();
    if (e.current_source) {
        r.source = e.current_source;
        r.line = e.current_line;
    }
    r.message = std::move(message);
    return r;
}

}  // namespace

void Engine::emit(Report report) {
    if (report.severity > worst_severity) worst_severity = report.severity;
    if (report.severity >= options.assert_level) stop_requested = true;
    if (report_sink) {
        report_sink(report);
        return;
    }
    std::string line =
        format_report(report.time, report.delta, report.kind, report.path, report.source, report.line, report.message);
    line += '\n';
    errno = 0;
    if ((std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) &&
        !report_write_error)
        report_write_error = errno ? errno : EIO;
}

void fail_run(const std::string& message) {
    Engine& e = engine();
    e.failed = true;
    e.stop_requested = true;
    e.emit(make_report(severity_failure, "failure", message));
    throw RunAborted{};
}

}  // namespace nelto::engine

using namespace nelto::engine;

extern "C" void nelto_engine_fail(const char* message) { fail_run(message ? message : "failure"); }

extern "C" void qni_set_current_line(int32_t line, const char* source_path) {
    Engine& e = engine();
    e.current_line = line;
    e.current_source = source_path;
}

extern "C" void qni_report(const char* text, int32_t length, int32_t severity) {
    if (severity < severity_note) severity = severity_note;
    if (severity > severity_failure) severity = severity_failure;
    std::string message;
    if (text && length > 0) message.assign(text, size_t(length));
    engine().emit(make_report(severity, std::string("report ") + severity_name(severity), std::move(message)));
}
