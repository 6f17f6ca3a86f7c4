// The parameter sets of the block RAM units that the generator writes: the sixteen units of
// the design and the test units of the model's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/block_ram_gen/naming.h"

namespace nelto::block_ram_gen {

struct UnitSpec {
    std::string unit;            // unit name, e.g. dolmin_a_3489060177_1501512296
    std::string data_file;       // path of its data file, relative to the data root
    std::string code_file;       // path of its instantiation, relative to the repository
    int32_t width_a = 2, width_b = 2;
    std::string write_mode_a = "READ_FIRST", write_mode_b = "READ_FIRST";
    std::string set_reset_priority_a = "CE", set_reset_priority_b = "CE";
    std::string init_output_a, init_output_b;          // 36 elements each, as a bit string
    std::string set_reset_value_a, set_reset_value_b;  // 36 elements each
    std::string init_file_name;
    std::string collision_check = "NONE";
    std::string collision_handling = "SPARTAN6";
    std::string init_data_hex;    // 4096 hexadecimal digits, the initial data vector
    std::string init_parity_hex;  // 512 digits, the initial parity vector
    std::string output_delay = "100 ps";
    std::string global_set_reset_signal = "dolmin_p_0947159679.global_set_reset";
    std::string note;  // one line on what the parameter set is for
    int position = 0;  // registration position in the program (design units), 0 for test units
    NameSet names = NameSet::base;  // the names its data file gives its objects
};

// The program-memory slice that design unit k (0 to 15) holds.
std::string design_init_file_name(int slice);

// The sixteen design units, in registration order (positions 191 to 206).
std::vector<UnitSpec> design_units();

// The test units (data files under tests/fixtures/block_ram/, code in the tests).
std::vector<UnitSpec> test_units();

}  // namespace nelto::block_ram_gen
