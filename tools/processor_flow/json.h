// A small JSON reader for yosys's netlist output: objects keep their members in file order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nelto::processor_flow::json {

struct Value {
    enum class Kind { null, boolean, number, string, array, object };
    Kind kind = Kind::null;
    bool flag = false;
    int64_t integer = 0;   // numbers: yosys writes integers only
    std::string text;      // strings
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> members;
    int line = 0;          // where the value starts, for messages

    const Value* find(std::string_view key) const;
};

// Throws FlowError "<path>:<line>: <message>" on malformed text (and on a number that is not
// an integer).
Value parse(std::string_view text, const std::string& path);

}  // namespace nelto::processor_flow::json
