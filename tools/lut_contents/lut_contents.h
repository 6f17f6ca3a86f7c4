// The data files of the 159 lookup-table units, generated from their family's shape and the
// tables that the soft processor's flow chose (processor/flow/lut_tables.txt, written by
// tools/processor_flow/netlist_convert). The tables of the units of a family differ, and the
// entries that a unit reads are never all equal.
//
// The lut_contents tool writes these files into the repository; a test checks that the
// committed files are exactly what this generator gives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "primitives/lut/lut_unit_list.h"

namespace nelto::tools::lut_contents {

inline const std::string kTablesFile = "processor/flow/lut_tables.txt";
inline const std::string kDolminDirectory = "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/";

struct Family {
    std::string name;  // e.g. "lut_3_input"
    std::string arch;  // the architecture hash shared by the family
    int inputs;
    bool dual_output;
    int subprograms;
    std::vector<std::string> units;  // entity hashes, the code unit first
};

#define NELTO_LUT_STRING_(x) #x
#define NELTO_LUT_STRING(x) NELTO_LUT_STRING_(x)
#define NELTO_LUT_PUSH(h1) units.push_back(#h1);

// The families in registration order.
inline std::vector<Family> families() {
    std::vector<Family> all;
    auto add = [&](const char* name, const char* arch, int inputs, bool dual, int subprograms,
                   std::vector<std::string> units) {
        all.push_back({name, arch, inputs, dual, subprograms, std::move(units)});
    };
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT6_DUAL_CODE)};
        NELTO_LUT6_DUAL_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_6_input_dual_output", NELTO_LUT_STRING(NELTO_LUT6_DUAL_ARCH), 6, true, 3, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT3_CODE)};
        NELTO_LUT3_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_3_input", NELTO_LUT_STRING(NELTO_LUT3_ARCH), 3, false, 1, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT4_CODE)};
        NELTO_LUT4_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_4_input", NELTO_LUT_STRING(NELTO_LUT4_ARCH), 4, false, 1, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT6_CODE)};
        NELTO_LUT6_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_6_input", NELTO_LUT_STRING(NELTO_LUT6_ARCH), 6, false, 2, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT2_CODE)};
        NELTO_LUT2_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_2_input", NELTO_LUT_STRING(NELTO_LUT2_ARCH), 2, false, 0, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT5_CODE)};
        NELTO_LUT5_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_5_input", NELTO_LUT_STRING(NELTO_LUT5_ARCH), 5, false, 3, units);
    }
    {
        std::vector<std::string> units{NELTO_LUT_STRING(NELTO_LUT1_CODE)};
        NELTO_LUT1_SIBLINGS(NELTO_LUT_PUSH)
        add("lut_1_input", NELTO_LUT_STRING(NELTO_LUT1_ARCH), 1, false, 0, units);
    }
    return all;
}

#undef NELTO_LUT_PUSH

// Entries in a unit's table (the 1-input table holds 4, of which 2 are read).
inline int table_entries(const Family& f) { return f.inputs == 1 ? 4 : 1 << f.inputs; }
inline int read_entries(const Family& f) { return 1 << f.inputs; }

// The tables of the tables file, unit -> contents (entry k = bit k; a dual-output unit holds its
// lower table in bits 31..0 and its upper table in bits 63..32). Lines: '#' comments, or
// "<unit> <family> <16 hexadecimal digits> <inputs> <instances>".
inline std::map<std::string, uint64_t> read_tables(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the lookup-table units' tables");
    std::map<std::string, uint64_t> tables;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string unit, family, contents;
        if (!(fields >> unit >> family >> contents) || contents.size() != 16 ||
            contents.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected '<unit> <family> <16 hexadecimal digits> ...'");
        tables[unit] = std::stoull(contents, nullptr, 16);
    }
    return tables;
}

// A bit-string literal of `entries` entries, entry entries - 1 leftmost.
inline std::string hex_literal(uint64_t contents, int entries) {
    std::string digits;
    for (int d = entries / 4 - 1; d >= 0; --d) digits += "0123456789ABCDEF"[(contents >> (4 * d)) & 0xF];
    return "'x\"" + digits + "\"'";
}

struct DataFile {
    std::string unit;
    std::string path;  // relative to the repository root
    std::string text;
};

inline std::string port(const std::string& name, const char* mode) {
    return "[[ports]]\nname = \"" + name + "\"\nmode = \"" + mode + "\"\ntype = \"std_logic\"\n\n";
}

inline std::string data_file_text(const Family& f, const std::string& unit, bool code_unit, uint64_t contents) {
    const int n = f.inputs;
    std::string t;
    t += "# A " + std::to_string(n) + "-input lookup table" + (f.dual_output ? " with a second, 5-input output" : "") +
         " (" + f.name + ").\n";
    if (code_unit) t += "# This unit carries the family's code; the other units of the family share it.\n";
    t += "# Generated by tools/lut_contents from " + kTablesFile + ", the tables the soft processor uses.\n";
    t += "format = 1\nunit = \"" + unit + "\"\nkind = \"architecture\"\n";
    t += "source = \"" + f.name + ".vhd\"\nentity = \"" + f.name + "\"\n";
    if (f.subprograms > 0) t += "subprograms = " + std::to_string(f.subprograms) + "\n";
    t += "\n";
    std::string sensitivity;
    if (f.dual_output) {
        t += "# o6: the 6-input result; o5: the 5-input result (the lower table).\n";
        t += port("o6", "out") + port("o5", "out");
    } else {
        t += port("o", "out");
    }
    for (int k = 0; k < n; ++k) {
        t += port("i" + std::to_string(k), "in");
        sensitivity += std::string(k ? ", " : "") + "\"i" + std::to_string(k) + "\"";
    }
    auto parameter = [&](const std::string& name, int entries, uint64_t value, const char* comment) {
        t += std::string("# ") + comment + "\n[[parameters]]\nname = \"" + name + "\"\ntype = \"std_logic_vector(" +
             std::to_string(entries - 1) + " downto 0)\"\nvalue = " + hex_literal(value, entries) + "\n\n";
    };
    auto variable = [&](const std::string& name, const std::string& type) {
        t += "[[variables]]\nname = \"" + name + "\"\ntype = \"" + type + "\"\n\n";
    };
    if (f.dual_output) {
        parameter("init_lower", 32, contents & 0xFFFFFFFFull,
                  "Entry k: the outputs for inputs 4 to 0 = k, input 5 = '0'.");
        parameter("init_upper", 32, contents >> 32,
                  "Entry k: the 6-input output for inputs 4 to 0 = k, input 5 = '1'.");
        variable("address", "std_logic_vector(4 downto 0)");
        variable("lower", "std_ulogic");
        variable("upper", "std_ulogic");
    } else {
        parameter("init", table_entries(f), contents,
                  n == 1 ? "Entries 0 and 1: the output for input 0 = '0' and '1'; entries 2 and 3 are not read."
                         : "Entry k: the output for the inputs whose binary value is k (input 0 least significant).");
        if (n > 1) variable("address", "std_logic_vector(" + std::to_string(n - 1) + " downto 0)");
        if (n == 2) variable("index", "integer");
    }
    t += "[[processes]]\nname = \"lookup\"\nwaits = [[" + sensitivity + "]]\n";
    t += f.dual_output ? "drivers = [{ target = \"o5\", port = true }, { target = \"o6\", port = true }]\n"
                       : "drivers = [{ target = \"o\", port = true }]\n";
    return t;
}

// One lookup-table unit and the contents of its table.
struct UnitContents {
    Family family;
    std::string unit;  // dolmin_a_<h1>_<arch>
    bool code_unit;
    uint64_t contents;
};

// Every lookup-table unit with its table from the tables file, in registration order.
inline std::vector<UnitContents> all_units(const std::string& tables_path) {
    const std::map<std::string, uint64_t> tables = read_tables(tables_path);
    std::vector<UnitContents> out;
    for (const Family& f : families()) {
        for (size_t i = 0; i < f.units.size(); ++i) {
            const std::string unit = "dolmin_a_" + f.units[i] + "_" + f.arch;
            const auto it = tables.find(unit);
            if (it == tables.end()) throw std::runtime_error(tables_path + ": no table for unit " + unit);
            out.push_back({f, unit, i == 0, it->second});
        }
    }
    return out;
}

#ifdef NELTO_SOURCE_DIR
// The units with the repository's tables (for the tests).
inline std::vector<UnitContents> all_units() { return all_units(std::string(NELTO_SOURCE_DIR) + "/" + kTablesFile); }
#endif

// Every lookup-table data file, in registration order.
inline std::vector<DataFile> data_files(const std::string& tables_path) {
    std::vector<DataFile> out;
    for (const UnitContents& u : all_units(tables_path))
        out.push_back({u.unit, kDolminDirectory + "a_" + u.unit.substr(std::string("dolmin_a_").size()) + ".didat",
                       data_file_text(u.family, u.unit, u.code_unit, u.contents)});
    return out;
}

#ifdef NELTO_SOURCE_DIR
inline std::vector<DataFile> data_files() { return data_files(std::string(NELTO_SOURCE_DIR) + "/" + kTablesFile); }
#endif

}  // namespace nelto::tools::lut_contents
