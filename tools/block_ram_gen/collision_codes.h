// The encoding of the collision model: write-mode codes, the codes that the dispatch passes at
// each call site, the constants that the called procedures compare them with, the case values
// and the mode constants. docs/block-ram.md explains what each value makes the model do.
#pragma once

#include <string>
#include <vector>

namespace nelto::block_ram_gen::codes {

// Write modes (the code stored with each legal write-mode text).
inline const std::string write_first = "00";
inline const std::string read_first = "01";
inline const std::string no_change = "10";

// What a collision procedure is asked to do: write the fill value and report the lanes, write
// the port's own data past the wide-port guard, or write the fill value again quietly.
inline const std::string fill_and_report = "10";
inline const std::string own_data = "01";
inline const std::string quiet_fill = "00";
inline const std::string wide_write_code = own_data;
inline const std::string lane_report_code = fill_and_report;

// Which lanes a collision output update touches besides those both ports write: lanes the other
// port writes in a single-edge collision (code 1), lanes by the two ports' write modes (codes 2
// and 3, one value), lanes of a write-first port that the other port does not write (code 4).
inline const std::string update_single_edge = "01";
inline const std::string update_by_modes = "10";
inline const std::string update_write_first = "11";

// Case values: rest, both edges at one word, one edge at one word, one collision-address group.
inline const std::string case_rest = "00";
inline const std::string case_both_same = "01";
inline const std::string case_single_same = "10";
inline const std::string case_group = "11";

// A mode constant that no write mode's code equals: its test never holds.
inline const std::string no_write_mode = "11";

// The code of every call site, in the order of block_ram/collision_sites.h.
std::vector<std::string> call_codes();
// The mode constant of every mode test: read-first, except the refill tests of the single-edge
// same-word sequences, which never hold (a completed write stands beside a mere reader).
std::vector<std::string> mode_test_codes();
// The case value of every dispatch sequence.
std::vector<std::string> case_values();
// The substitute write enables of the single-edge collision-address paths.
std::vector<std::string> substitute_write_enables();

}  // namespace nelto::block_ram_gen::codes
