// Shared helpers of the standard-package tests: std_logic literals, vector arguments and a
// capture of the engine's reports.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "support/logic_values.h"

namespace stdpkg_test {

using test_values::bit_text;
using test_values::bits;
using test_values::char_text;
using test_values::logic_char;
using test_values::logic_code;
using test_values::logic_text;
using test_values::same_bounds;
using test_values::Slv;

// Collects the engine's reports while it lives.
class ReportCapture {
public:
    ReportCapture() {
        nelto::engine::engine().report_sink = [this](const nelto::engine::Report& r) { reports.push_back(r); };
    }
    ~ReportCapture() {
        auto& e = nelto::engine::engine();
        e.report_sink = nullptr;
        e.stop_requested = false;
        e.failed = false;
    }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    int count(int severity) const {
        return int(std::count_if(reports.begin(), reports.end(),
                                 [severity](const auto& r) { return r.severity == severity; }));
    }
    bool mentions(std::string_view text) const {
        return std::any_of(reports.begin(), reports.end(),
                           [text](const auto& r) { return r.message.find(text) != std::string::npos; });
    }
    void clear() { reports.clear(); }

    std::vector<nelto::engine::Report> reports;
};

}  // namespace stdpkg_test

namespace stdpkg_test {

// `value` as a two's complement string of `width` elements, most significant first.
inline std::string binary(int64_t value, int width) {
    std::string out(size_t(width), '0');
    for (int i = 0; i < width; ++i)
        if ((uint64_t(value) >> (i < 63 ? i : 63)) & 1) out[size_t(width - 1 - i)] = '1';
    return out;
}

}  // namespace stdpkg_test
