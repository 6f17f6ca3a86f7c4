// A C++ test bench on the engine: register units, elaborate a top, drive and read signals by
// name between runs, and look at the reports. Each TestBench starts from a clean engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/qni.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/kernel/kernel.h"

namespace nelto::testbench {

using engine::Report;
using engine::RunEnd;

constexpr int64_t ps = 1;
constexpr int64_t ns = 1000;
constexpr int64_t us = 1000 * ns;
constexpr int64_t ms = 1000 * us;

class TestBench {
public:
    TestBench();
    ~TestBench();
    TestBench(const TestBench&) = delete;
    TestBench& operator=(const TestBench&) = delete;

    // A unit given as data-file text; the unit name is read from the text.
    void add_unit(std::string_view data_file_text, const qni_process_fn* processes = nullptr,
                  const qni_subprogram* subprograms = nullptr);
    // A unit's own registration function; its data file is found under the data root.
    void register_unit(void (*init)()) { init(); }
    void set_data_root(const std::string& directory);
    engine::RunOptions& options();

    // Builds the design under `top` (throws engine::DataFileError on a bad data file).
    void elaborate(const std::string& top);

    // Signals by hierarchical name: "q", "u1.q" (from the top) or ":top:u1:q".
    void set(std::string_view signal, std::string_view value);
    std::string get(std::string_view signal) const;
    const uint8_t* raw(std::string_view signal) const;
    // The image of an instance ("" for the top, "u1", "u1.u2") or of a package.
    char* image(std::string_view instance) const;
    char* package_image(const std::string& package) const;

    RunEnd run_for(int64_t duration);
    RunEnd run_until_quiet(int64_t limit = 1000 * ms);
    int64_t now() const;
    uint64_t delta() const;

    const std::vector<Report>& reports() const { return reports_; }
    void clear_reports() { reports_.clear(); }
    // True when a failed check, the delta limit or a report at the assertion level ended the run.
    bool stopped() const;
    int worst_severity() const;

private:
    // A signal by name: its instance, its index there, the view its record points at.
    struct Found {
        const qni_instance* instance;
        uint32_t index;
        qni_signal* view;
    };
    Found find_signal(std::string_view name) const;
    std::vector<Report> reports_;
    std::vector<std::string> texts_;
};

}  // namespace nelto::testbench
