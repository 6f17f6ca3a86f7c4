// Values for the support-package and lookup-table tests: std_logic vectors written as text,
// and the support package's image ready for direct calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/package_images.h"
#include "startup/package_images.h"
#include "engine/qni.h"
#include "primitives/registrations_a.h"
#include "support/model_bench.h"

namespace support_test {

inline uint8_t logic_code(char c) { return uint8_t(std::string_view("UX01ZWLH-").find(c)); }
inline char logic_char(uint8_t v) { return v < 9 ? "UX01ZWLH-"[v] : '?'; }

inline std::string logic_text(const uint8_t* data, int32_t length) {
    std::string out;
    for (int32_t i = 0; i < length; ++i) out += logic_char(data[i]);
    return out;
}

// A vector argument, leftmost element first, indexed (n - 1 downto 0) or, when `ascending`,
// (0 to n - 1).
struct Slv {
    std::vector<uint8_t> data;
    vector_bounds bounds;

    explicit Slv(std::string_view text, bool ascending = false) {
        for (char c : text) data.push_back(logic_code(c));
        const auto n = int32_t(data.size());
        bounds = ascending ? vector_bounds{0, n - 1, 1, n} : vector_bounds{n - 1, 0, -1, n};
    }
    const uint8_t* p() const { return data.data(); }
    uint8_t* p() { return data.data(); }
    const vector_bounds* b() const { return &bounds; }
    std::string text() const { return logic_text(data.data(), int32_t(data.size())); }
};

// A string argument indexed (1 to n).
struct Str {
    std::string text;
    vector_bounds bounds;
    explicit Str(std::string_view t) : text(t), bounds{1, int32_t(t.size()), 1, int32_t(t.size())} {}
    const uint8_t* p() const { return reinterpret_cast<const uint8_t*>(text.data()); }
    const vector_bounds* b() const { return &bounds; }
};

inline std::string chars(const uint8_t* data, int32_t length) {
    return length > 0 ? std::string(reinterpret_cast<const char*>(data), size_t(length)) : std::string();
}

inline bool same_bounds(const vector_bounds& a, const vector_bounds& b) {
    return a.left == b.left && a.right == b.right && a.direction == b.direction && a.length == b.length;
}

// A test bench with the support package registered and every package image fetched, for
// calling the package's subprograms directly.
struct SupportBench {
    nelto::testbench::ModelBench bench;
    char* image = nullptr;

    SupportBench() {
        bench.register_unit(&dolmin_p_0947159679_init);
        bench.register_unit(&dolmin_p_3222816464_init);
        nelto_fetch_package_images();
        image = DOLMIN_P_3222816464;
    }
};

}  // namespace support_test
