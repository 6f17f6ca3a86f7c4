#include "tools/block_ram_gen/unit_spec.h"

#include <cstdio>

#include "tools/block_ram_gen/program.h"

namespace nelto::block_ram_gen {

namespace {

constexpr const char* kDesignDataDir = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/";
constexpr const char* kFixtureDir = "tests/fixtures/block_ram/";

// h1 of the sixteen design units, in registration order.
constexpr const char* kDesignHashes[16] = {"3489060177", "2216317236", "2901199438", "3875556907",
                                           "0993378948", "1893287649", "2964354291", "4217172118",
                                           "3780985351", "2863777378", "1988381389", "1030278824",
                                           "0362698194", "1584583095", "2185714968", "3383482749"};
constexpr const char* kArchitectureHash = "1501512296";

std::string zeros(size_t n) { return std::string(n, '0'); }

NameSet names_at(int position) {
    if (position <= 192) return NameSet::base;
    if (position <= 194) return NameSet::units_193_194;
    if (position <= 196) return NameSet::units_195_196;
    if (position <= 198) return NameSet::units_197_198;
    if (position <= 201) return NameSet::units_199_201;
    if (position <= 204) return NameSet::units_202_204;
    return NameSet::units_205_206;
}

UnitSpec test_unit(const std::string& name, int32_t width_a, int32_t width_b, const std::string& note) {
    UnitSpec u;
    u.unit = name;
    u.data_file = std::string(kFixtureDir) + name + ".didat";
    u.width_a = width_a;
    u.width_b = width_b;
    u.write_mode_a = "WRITE_FIRST";
    u.write_mode_b = "READ_FIRST";
    u.set_reset_priority_a = "CE";
    u.set_reset_priority_b = "SR";
    // Distinct values in every element, so that a test sees which elements a port takes.
    u.init_output_a = "101001011010010110100101101001011001";
    u.init_output_b = "010110100101101001011010010110100110";
    u.set_reset_value_a = "111100001111000011110000111100001110";
    u.set_reset_value_b = "000011110000111100001111000011110001";
    u.init_file_name = "NONE";
    u.collision_check = "ALL";
    u.collision_handling = "SPARTAN6";
    u.init_data_hex = pattern_hex(4096, 0x5eed0000u + uint32_t(width_a * 100 + width_b));
    u.init_parity_hex = pattern_hex(512, 0x9a417700u + uint32_t(width_a * 100 + width_b));
    u.output_delay = "100 ps";
    u.note = note;
    return u;
}

}  // namespace

std::string design_init_file_name(int slice) {
    char name[64];
    std::snprintf(name, sizeof name, "vesk/bram_init/imem_slice_%02d.hex", slice);
    return name;
}

std::vector<UnitSpec> design_units() {
    std::vector<UnitSpec> units;
    for (int k = 0; k < 16; ++k) {
        UnitSpec u;
        u.unit = std::string("dolmin_a_") + kDesignHashes[k] + "_" + kArchitectureHash;
        u.data_file = std::string(kDesignDataDir) + "a_" + kDesignHashes[k] + "_" + kArchitectureHash + ".didat";
        u.code_file = "block_ram/units/" + u.unit + ".cpp";
        u.init_output_a = u.init_output_b = u.set_reset_value_a = u.set_reset_value_b = zeros(36);
        u.init_file_name = design_init_file_name(k);
        u.init_data_hex = zeros(4096);
        u.init_parity_hex = zeros(512);
        u.note = "program memory slice " + std::to_string(k) + " of the soft processor (bits " +
                 std::to_string(2 * k + 1) + " and " + std::to_string(2 * k) + " of each word)";
        u.position = 191 + k;
        u.names = names_at(u.position);
        units.push_back(u);
    }
    return units;
}

std::vector<UnitSpec> test_units() {
    std::vector<UnitSpec> units;
    units.push_back(test_unit("bram_test_2x2_wf_rf", 2, 2,
                              "2-bit ports: write-first A (set/reset with enable), read-first B (set/reset first)"));
    {
        UnitSpec u =
            test_unit("bram_test_2x2_nc_wf", 2, 2, "2-bit ports: no-change A, write-first B, no collision check");
        u.write_mode_a = "NO_CHANGE";
        u.write_mode_b = "WRITE_FIRST";
        u.collision_check = "NONE";
        units.push_back(u);
    }
    {
        UnitSpec u = test_unit("bram_test_2x2_bad", 2, 2, "parameters without a legal value");
        u.write_mode_a = "READ_FIRXT";
        u.collision_check = "NONX";
        u.collision_handling = "SPARTAN7";
        u.set_reset_priority_a = "XX";
        units.push_back(u);
    }
    {
        UnitSpec u = test_unit("bram_test_2x2_other_model", 2, 2,
                               "2-bit ports, collision check on, a device model that the model does not handle");
        u.collision_handling = "SPARTAN3ADSP";
        units.push_back(u);
    }
    {
        UnitSpec u = test_unit("bram_test_2x2_file", 2, 2, "2-bit ports with a small initialisation file");
        u.init_file_name = "tests/fixtures/block_ram/two.hex";
        units.push_back(u);
    }
    {
        UnitSpec u = test_unit("bram_test_2x2_nofile", 2, 2, "2-bit ports whose initialisation file is missing");
        u.init_file_name = "tests/fixtures/block_ram/nix.hex";
        units.push_back(u);
    }
    units.push_back(test_unit("bram_test_36x36", 36, 36, "36-bit ports with parity: write-first A, read-first B"));
    units.push_back(test_unit("bram_test_9x36", 9, 36, "a 9-bit port beside a 36-bit port"));
    units.push_back(test_unit("bram_test_18x36", 18, 36, "an 18-bit port beside a 36-bit port"));
    units.push_back(test_unit("bram_test_1x36", 1, 36, "a 1-bit port beside a 36-bit port"));
    units.push_back(test_unit("bram_test_4x9", 4, 9, "a 4-bit port beside a 9-bit port"));
    return units;
}

}  // namespace nelto::block_ram_gen
