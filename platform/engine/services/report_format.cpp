#include "platform/engine/services/report_format.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/core/time_text.h"

namespace nelto::engine {

namespace {

// Appends `text`, with every control character but tab shown as '?'.
void append_printable(std::string& out, std::string_view text) {
    for (char c : text) {
        unsigned char code = static_cast<unsigned char>(c);
        out.push_back((code < 0x20 && c != '\t') || code == 0x7f ? '?' : c);
    }
}

std::string_view trim_colons(std::string_view path) {
    while (!path.empty() && path.front() == ':') path.remove_prefix(1);
    while (!path.empty() && path.back() == ':') path.remove_suffix(1);
    return path;
}

std::string printf_text(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "950", "12.5 k", "3.4 M", "1.2 G" events per second; "-" when unknown.
std::string format_rate(uint64_t events, double wall_seconds) {
    if (!(wall_seconds > 0) || !std::isfinite(wall_seconds)) return "-";
    double rate = double(events) / wall_seconds;
    if (rate < 1e3) return printf_text("%.0f", rate);
    if (rate < 1e6) return printf_text("%.1f k", rate / 1e3);
    if (rate < 1e9) return printf_text("%.1f M", rate / 1e6);
    return printf_text("%.1f G", rate / 1e9);
}

}  // namespace

const char* severity_name(int severity) {
    switch (severity) {
        case 0: return "note";
        case 1: return "warning";
        case 2: return "error";
        case 3: return "failure";
        default: return "unknown";
    }
}

std::string format_report(int64_t time_ps, uint64_t delta, std::string_view kind, std::string_view path,
                          std::string_view source, int line, std::string_view message) {
    std::string out;
    out.reserve(64 + source.size() + path.size() + message.size());
    if (!source.empty()) {
        append_printable(out, source);
        out += ':';
        if (line > 0) out += std::to_string(line) + ':';
    }
    out += '@' + format_time(time_ps) + '+' + std::to_string(delta) + ":(";
    append_printable(out, kind);
    out += "): ";
    path = trim_colons(path);
    if (!path.empty()) {
        out += ':';
        append_printable(out, path);
        out += ": ";
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.remove_suffix(1);
    append_printable(out, message);
    return out;
}

std::string format_stats(const RunStats& stats) {
    std::string out;
    auto add = [&out](const char* label, const std::string& value) {
        out += label;
        out += value;
        out += '\n';
    };
    add("simulated time:    ", format_time(stats.end_time_ps));
    add("events:            ", std::to_string(stats.events));
    add("delta cycles:      ", std::to_string(stats.delta_cycles));
    add("process calls:     ", std::to_string(stats.process_calls));
    add("transactions:      ", std::to_string(stats.transactions));
    // The machine's figures, which vary from run to run, share a line.
    std::string wall = printf_text("%.3f s", stats.wall_seconds);
    if (stats.peak_memory_bytes > 0)
        wall += printf_text(", peak memory %.1f MB", double(stats.peak_memory_bytes) / 1e6);
    add("wall time:         ", wall);
    add("events per second: ", format_rate(stats.events, stats.wall_seconds));
    return out;
}

std::string format_progress(int64_t now_ps, int64_t stop_ps, double wall_seconds, uint64_t events) {
    int percent = 100;
    if (stop_ps > 0 && now_ps < stop_ps) {
        percent = now_ps <= 0 ? 0 : int(static_cast<__int128>(now_ps) * 100 / stop_ps);
    }
    return '@' + format_time(now_ps) + " (" + std::to_string(percent) + "%), " +
           printf_text("%.1f s", wall_seconds) + ", " + format_rate(events, wall_seconds) + " events/s";
}

}  // namespace nelto::engine
