// Writes a value change dump (IEEE 1364 VCD, 1 ps time scale) as GTKWave reads it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace nelto::engine {

// The type of a recorded object, which fixes its declaration and its value encoding.
enum class VcdKind { logic, logic_vector, bit, bit_vector, boolean, integer, real, time, enumeration, character };

// Call order: header, then push_scope/declare/pop_scope for the hierarchy,
// end_definitions, begin_initial_dump, change for every variable, end_initial_dump,
// then set_time and change for each time step with changes.
class VcdWriter {
public:
    // The caller owns the stream and keeps it open; nothing is written yet.
    explicit VcdWriter(std::ostream& out);

    // $date (the current local time), $version and $timescale 1ps.
    void header(std::string_view version_text);

    // $scope module NAME / $upscope. Whitespace and other unprintable characters in
    // names become '_'.
    void push_scope(std::string_view name);
    void pop_scope();

    // Declares a variable in the current scope and returns its identifier code; with
    // `alias_of` (an identifier returned earlier) the variable shares that code, as the same
    // net seen under another name. Declarations: logic, bit and boolean "wire 1"; vectors
    // "wire <width>"; integer "integer 32"; time "integer 64"; real "real 64"; enumeration
    // and character "reg 8". A vector of width 0 cannot be recorded: nothing is written and
    // the returned code is empty (`change` ignores an empty code).
    std::string declare(std::string_view name, VcdKind kind, uint32_t width, std::string_view alias_of = {});

    // Closes any scope still open, then $enddefinitions.
    void end_definitions();

    // "#0" and "$dumpvars" ... "$end" around the initial values.
    void begin_initial_dump();
    void end_initial_dump();

    // Writes "#<ps>" unless it is the time last written.
    void set_time(int64_t ps);

    // One value change. `value` points to the variable's bytes as the engine stores them:
    // std_ulogic bytes 0..8 (leftmost element first), bit/boolean 0/1, a little-endian
    // int32 or int64 (time, in ps), a double, an enumeration position or a character code.
    // Logic values print as u x 0 1 z w l h - (bytes above 8 as x); integers in two's
    // complement binary without leading zeros; reals as "r%.17g".
    void change(std::string_view id, VcdKind kind, uint32_t width, const uint8_t* value);

private:
    std::string next_id();

    std::ostream& out_;
    uint64_t ids_issued_ = 0;
    int scope_depth_ = 0;
    bool time_written_ = false;
    int64_t last_time_ = 0;
    std::string line_;  // reused buffer for one value change
};

}  // namespace nelto::engine
