// Where every record and value of a unit lies in its image. One rule, from the data file's
// declaration order, for every instance of a unit; the generated layout headers that the
// models include come from the same code.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

struct LayoutItem {
    enum class Kind : uint8_t { signal, process, wait, driver, parameter, constant, type, table, variable };
    Kind kind;
    std::string name;     // identifier used by the generated header (without prefix)
    uint32_t offset = 0;
    uint32_t size = 0;
    int index = 0;        // position within its kind (signals: ports first)
};

struct Layout {
    uint32_t image_size = 0;
    uint32_t signal_base = 0, process_base = 0, wait_base = 0, driver_base = 0;
    std::vector<LayoutItem> items;
    // Offsets by declaration index.
    std::vector<uint32_t> signal_offsets;   // ports then signals
    std::vector<uint32_t> process_offsets;
    std::vector<std::vector<uint32_t>> wait_offsets;    // per process, per wait point
    std::vector<std::vector<uint32_t>> driver_offsets;  // per process, per driver
    std::vector<uint32_t> parameter_offsets, constant_offsets, type_offsets, table_offsets, variable_offsets;

    // Ports and signals by name: their index (ports first).
    std::unordered_map<std::string, uint32_t> signal_index;

    const LayoutItem* find(LayoutItem::Kind kind, const std::string& name) const;
};

constexpr uint32_t kHeaderSize = 64;
constexpr uint32_t kRecordSize = 16;
constexpr uint32_t kTypeDescriptorSize = 80;

Layout compute_layout(const UnitData& unit);

// The text of the generated C++ header for a unit.
std::string layout_header_text(const UnitData& unit, const Layout& layout);

// Identifier-safe form of a declaration name.
std::string layout_identifier(const std::string& name);

}  // namespace nelto::engine
