// The lookup tables' merge of entries on unknown inputs: for tables of '0' and '1' the output
// is the common value of the entries that the unknown inputs could select; the exact rules show
// in tables with 'L' and 'H' entries and in selects of 'L' and 'H'.
#include <gtest/gtest.h>

#include "lut_test_bench.h"

using namespace lut_test;

namespace {

// The common value of the entries selected by every reading of the unknown inputs as '0' and
// '1', or 'X'. `inputs` is input n - 1 first.
char common_entry(uint64_t contents, const std::string& inputs) {
    const int n = int(inputs.size());
    std::vector<int> unknown;
    int base = 0;
    for (int k = 0; k < n; ++k) {
        const char c = inputs[size_t(n - 1 - k)];
        if (c == '1') base |= 1 << k;
        else if (c != '0') unknown.push_back(k);
    }
    const char first = entry(contents, base);
    for (int m = 1; m < (1 << unknown.size()); ++m) {
        int k = base;
        for (size_t u = 0; u < unknown.size(); ++u)
            if ((m >> u) & 1) k |= 1 << unknown[u];
        if (entry(contents, k) != first) return 'X';
    }
    return first;
}

// Every combination of '0', '1' and an unknown value on n inputs; the unknown value cycles
// through the five metavalues so that each of them appears.
std::vector<std::string> ternary_inputs(int n) {
    static const char unknowns[] = {'X', 'U', 'Z', 'W', '-'};
    std::vector<std::string> all;
    int total = 1;
    for (int k = 0; k < n; ++k) total *= 3;
    for (int v = 0; v < total; ++v) {
        std::string s;
        int rest = v;
        for (int k = 0; k < n; ++k, rest /= 3) s += rest % 3 == 0 ? '0' : rest % 3 == 1 ? '1' : unknowns[(v + k) % 5];
        all.push_back(s);
    }
    return all;
}

TEST(LutMerge, BinaryTablesGiveTheCommonValueOfTheSelectableEntries) {
    for (const char* family : {"lut_1_input", "lut_2_input", "lut_3_input", "lut_4_input", "lut_5_input",
                               "lut_6_input", "lut_6_input_dual_output"}) {
        const auto u = code_unit(family);
        LutCell cell(u);
        for (const auto& inputs : ternary_inputs(cell.inputs())) {
            cell.apply(inputs);
            if (cell.dual()) {
                EXPECT_EQ(cell.output("o6")[0], common_entry(u.contents, inputs)) << family << " " << inputs;
                EXPECT_EQ(cell.output("o5")[0], common_entry(u.contents & 0xFFFFFFFFull, inputs.substr(1)))
                    << family << " " << inputs;
            } else {
                EXPECT_EQ(cell.output()[0], common_entry(u.contents, inputs)) << family << " " << inputs;
            }
        }
    }
}

// Tables of the dual-output unit whose entries 3 are `lower` and `upper`, all others '0'.
std::map<std::string, std::string> dual_entry3(char lower, char upper) {
    return {{"init_lower", table(32, {{3, lower}})}, {"init_upper", table(32, {{3, upper}})}};
}

struct MergeCase {
    const char* family;
    std::map<std::string, std::string> parameters;
    std::string inputs;  // input n - 1 first
    char expected;
    const char* port;
    const char* why;
};

TEST(LutMerge, ExactRules) {
    const MergeCase cases[] = {
        // 'H' is known but reads as 0.
        {"lut_3_input", {{"init", table(8, {{5, '1'}})}}, "H01", '0', "o", "H reads as 0: entry 1"},
        {"lut_3_input", {{"init", table(8, {{5, '1'}})}}, "101", '1', "o", "entry 5"},
        // A table of one value outputs it whatever the inputs.
        {"lut_2_input", {{"init", "1111"}}, "XU", '1', "o", "all entries '1'"},
        {"lut_3_input", {{"init", "11111111"}}, "UXZ", '1', "o", "all entries '1'"},
        {"lut_4_input", {{"init", std::string(16, '1')}}, "XUW-", '1', "o", "all entries '1'"},
        {"lut_5_input", {{"init", std::string(32, '1')}}, "UUUUU", '1', "o", "all entries '1'"},
        {"lut_6_input", {{"init", std::string(64, '1')}}, "X-XUZW", '1', "o", "all entries '1'"},
        {"lut_3_input", {{"init", "LLLLLLLL"}}, "XXX", 'L', "o", "the common level keeps its own value"},
        // lut_4_input, i0 unknown and i1 = '0': the entries that differ only in input 0.
        {"lut_4_input", {{"init", table(16, {{8, '1'}, {9, '1'}, {4, '1'}})}}, "100X", '1', "o", "entries 8, 9 agree"},
        {"lut_4_input", {{"init", table(16, {{8, '1'}, {9, '1'}, {4, '1'}})}}, "010X", 'X', "o", "entries 4, 5 differ"},
        {"lut_4_input", {{"init", table(16, {{8, '1'}, {9, '1'}, {4, '1'}})}}, "10LX", 'X', "o",
         "i1 = 'L' is not '0': the four entries 8 to 11 must agree"},
        {"lut_4_input", {{"init", table(16, {{8, '1'}, {9, '1'}, {10, '1'}, {11, '1'}})}}, "10LX", '1', "o",
         "entries 8 to 11 agree"},
        // lut_3_input, i2 unknown: entries 2 and 6.
        {"lut_3_input", {{"init", table(8, {{2, '1'}, {6, '1'}})}}, "X10", '1', "o", "equal entries"},
        {"lut_3_input", {{"init", table(8, {{2, '0'}, {6, 'L'}})}}, "X10", '0', "o", "'0' with 'L': entry 2"},
        {"lut_3_input", {{"init", table(8, {{2, 'L'}, {6, '0'}})}}, "X10", 'L', "o", "'L' with '0': entry 2"},
        {"lut_3_input", {{"init", table(8, {{2, '1'}, {6, 'H'}})}}, "X10", 'X', "o", "'1' with 'H'"},
        {"lut_3_input", {{"init", table(8, {{2, 'H'}, {6, '1'}})}}, "X10", 'X', "o", "'H' with '1'"},
        {"lut_3_input", {{"init", table(8, {{2, '0'}, {6, '1'}})}}, "X10", 'X', "o", "'0' with '1'"},
        // The same rule across input 2 of lut_5_input (entries 2 and 6) and input 5 of
        // lut_6_input (entries 2 and 34).
        {"lut_5_input", {{"init", table(32, {{2, '0'}, {6, 'L'}}, '1')}}, "00X10", '0', "o", "'0' with 'L'"},
        {"lut_5_input", {{"init", table(32, {{2, '1'}, {6, 'H'}}, '0')}}, "00X10", 'X', "o", "'1' with 'H'"},
        {"lut_6_input", {{"init", table(64, {{2, 'L'}, {34, '0'}}, '1')}}, "X00010", 'L', "o", "'L' with '0'"},
        {"lut_6_input", {{"init", table(64, {{2, 'H'}, {34, '1'}}, '0')}}, "X00010", 'X', "o", "'H' with '1'"},
        // Every input unknown.
        {"lut_3_input", {{"init", "00001111"}}, "XXX", 'X', "o", "four '0' and four '1'"},
        {"lut_3_input", {{"init", "00000000"}}, "XXX", '0', "o", "eight '0'"},
        // lut_4_input, i3 unknown: entries 1, 5, 9 and 13 for (i1, i0) = "01".
        {"lut_4_input", {{"init", table(16, {{1, '1'}, {9, '1'}})}}, "XH01", 'X', "o",
         "i2 = 'H' is not '1': the four entries must agree"},
        {"lut_4_input", {{"init", table(16, {{1, '1'}, {5, '1'}, {9, '1'}, {13, '1'}})}}, "XH01", '1', "o",
         "the four entries agree"},
        {"lut_4_input", {{"init", table(16, {{1, '1'}, {9, '1'}})}}, "X001", '1', "o", "entries 1 and 9 agree"},
        {"lut_4_input", {{"init", table(16, {{1, '1'}, {9, '1'}})}}, "XL01", 'X', "o",
         "i2 = 'L' is not '0': the four entries must agree"},
        {"lut_4_input", {{"init", table(16, {{1, '1'}, {13, '1'}})}}, "X001", 'X', "o", "entries 1 and 9 differ"},
        // lut_1_input has no known test: only '0' and '1' select an entry.
        {"lut_1_input", {{"init", "0010"}}, "H", 'X', "o", "entries 0 and 1 differ"},
        {"lut_1_input", {{"init", "0010"}}, "L", 'X', "o", "entries 0 and 1 differ"},
        {"lut_1_input", {{"init", "0010"}}, "1", '1', "o", "entry 1"},
        {"lut_1_input", {{"init", "0010"}}, "0", '0', "o", "entry 0"},
        {"lut_1_input", {{"init", "1100"}}, "1", '0', "o", "entries 2 and 3 are not read"},
        {"lut_1_input", {{"init", "0011"}}, "U", '1', "o", "equal entries"},
        {"lut_1_input", {{"init", "00LL"}}, "H", 'L', "o", "equal entries, as they are"},
        // lut_2_input, i1 = '0' and i0 unknown: entries 0 and 1.
        {"lut_2_input", {{"init", "0011"}}, "0X", '1', "o", "entries 0 and 1 agree"},
        {"lut_2_input", {{"init", "0010"}}, "0X", 'X', "o", "entries 0 and 1 differ"},
        // lut_2_input compares its four entries as values: '0' and 'L' differ there, while the
        // 4-to-1 merge of the larger tables lets them agree.
        {"lut_2_input", {{"init", "L000"}}, "XX", 'X', "o", "'L' and '0' are different values"},
        {"lut_3_input", {{"init", "0000L000"}}, "XXX", '0', "o", "'L' and '0' are at one level"},
        // lut_6_input_dual_output: input 5 unknown, entry 3 of both tables.
        {"lut_6_input_dual_output", dual_entry3('0', '0'), "X00011", '0', "o6", "both '0'"},
        {"lut_6_input_dual_output", dual_entry3('1', '1'), "X00011", '1', "o6", "both '1'"},
        {"lut_6_input_dual_output", dual_entry3('1', '0'), "X00011", 'X', "o6", "lower and upper differ"},
        {"lut_6_input_dual_output", dual_entry3('1', '0'), "X00011", '1', "o5", "the 5-input output: the entry"},
        {"lut_6_input_dual_output", dual_entry3('1', '0'), "H00011", 'X', "o6", "'H' on input 5 is not '1'"},
        {"lut_6_input_dual_output", dual_entry3('1', '1'), "L00011", '1', "o6", "'L' on input 5: both '1'"},
        {"lut_6_input_dual_output", dual_entry3('1', '0'), "100011", '0', "o6", "input 5 = '1': the upper table"},
        {"lut_6_input_dual_output", dual_entry3('1', '0'), "000011", '1', "o6", "input 5 = '0': the lower table"},
        {"lut_6_input_dual_output", dual_entry3('H', 'H'), "X00011", 'X', "o6", "'H' results are not '1'"},
        {"lut_6_input_dual_output", dual_entry3('H', 'H'), "100011", 'H', "o6", "the upper result as it is"},
    };
    for (const auto& c : cases) {
        LutCell cell(code_unit(c.family), c.parameters);
        EXPECT_EQ(cell.eval(c.inputs, c.port), c.expected) << c.family << " " << c.inputs << ": " << c.why;
    }
}

}  // namespace
