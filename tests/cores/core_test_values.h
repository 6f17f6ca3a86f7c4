// Values for the IP-core package tests: std_logic vectors and strings written as text, and the
// core packages registered with every package image fetched, for direct calls.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "cores/common/config_support.h"
#include "cores/registrations.h"
#include "engine/package_images.h"
#include "startup/package_images.h"
#include "engine/qni.h"
#include "platform/engine/core/failure.h"
#include "support/logic_values.h"
#include "support/model_bench.h"

namespace core_test {

using test_values::logic_char;
using test_values::logic_code;
using test_values::logic_text;
using test_values::same_bounds;

inline std::string chars(const uint8_t* data, int32_t length) { return test_values::char_text(data, length); }

// A vector argument, leftmost element first, indexed (n - 1 downto 0) unless bounds are given.
struct Slv : test_values::Slv {
    explicit Slv(std::string_view text) : test_values::Slv(text) {}
    Slv(std::string_view text, vector_bounds b) : test_values::Slv(text) { bounds = b; }
};

// A string argument indexed (1 to n) unless bounds are given.
struct Str {
    std::string text;
    vector_bounds bounds;
    explicit Str(std::string_view t) : text(t), bounds{1, int32_t(t.size()), 1, int32_t(t.size())} {}
    Str(std::string_view t, vector_bounds b) : text(t), bounds(b) {}
    const uint8_t* p() const { return reinterpret_cast<const uint8_t*>(text.data()); }
    const vector_bounds* b() const { return &bounds; }
};

// A case's name as a test name: every character but letters and digits becomes '_'.
inline std::string case_name(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// A text of a package's data file, as it stands in the package image.
inline std::string image_text(const char* image, const nelto::cores::package_text& t) {
    return std::string(image + t.offset, size_t(t.length));
}

// A test bench with the twelve core packages registered and every package image fetched.
struct CoreBench {
    nelto::testbench::ModelBench bench;

    CoreBench() {
        for (auto init : {&tamrelcorelib_p_1837083571_init, &tamrelcorelib_p_2147798235_init,
                          &tamrelcorelib_p_0914797037_init, &tamrelcorelib_p_0558180590_init,
                          &tamrelcorelib_p_3381355550_init, &tamrelcorelib_p_1433929353_init,
                          &tamrelcorelib_p_0661866964_init, &tamrelcorelib_p_3106367597_init,
                          &tamrelcorelib_p_0624651749_init, &tamrelcorelib_p_1705937335_init,
                          &tamrelcorelib_p_0718376120_init, &tamrelcorelib_p_3155556343_init})
            bench.register_unit(init);
        nelto_fetch_package_images();
    }
    char* utility() { return TAMRELCORELIB_P_1837083571; }
    const std::vector<nelto::engine::Report>& reports() { return bench.reports(); }
    // The messages reported since the last call, with their severities.
    std::vector<std::pair<int, std::string>> take_reports() {
        std::vector<std::pair<int, std::string>> out;
        for (size_t i = seen_; i < reports().size(); ++i)
            out.emplace_back(int(reports()[i].severity), reports()[i].message);
        seen_ = reports().size();
        return out;
    }

private:
    size_t seen_ = 0;
};

}  // namespace core_test
