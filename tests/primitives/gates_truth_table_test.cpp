// Gates, buffers, multiplexers and constant drivers against their nine-valued truth tables,
// computed here from the IEEE 1164 operator tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "primitives/registrations_a.h"
#include "support/model_bench.h"

namespace {

int code(char c) { return int(std::string_view("UX01ZWLH-").find(c)); }

// The IEEE 1164 tables, rows and columns in the order U X 0 1 Z W L H -.
const char* const kAnd[9] = {"UU0UUU0UU", "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX",
                             "UX0XXX0XX", "000000000", "UX01XX01X", "UX0XXX0XX"};
const char* const kOr[9] = {"UUU1UUU1U", "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X",
                            "UXX1XXX1X", "UX01XX01X", "111111111", "UXX1XXX1X"};
const char* const kXor[9] = {"UUUUUUUUU", "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX",
                             "UXXXXXXXX", "UX01XX01X", "UX10XX10X", "UXXXXXXXX"};
constexpr std::string_view kNot = "UX10XX10X";
constexpr std::string_view kToX01 = "XX01XX01X";

char And(char a, char b) { return kAnd[code(a)][code(b)]; }
char Or(char a, char b) { return kOr[code(a)][code(b)]; }
char Xor(char a, char b) { return kXor[code(a)][code(b)]; }
char Not(char a) { return kNot[size_t(code(a))]; }
char X01(char a) { return kToX01[size_t(code(a))]; }

using Formula = std::function<char(const std::string&)>;  // inputs in port order

struct GateCase {
    const char* unit;
    void (*init)();
    std::vector<std::string> inputs;  // port names in order
    Formula formula;
};

const std::string kNine = "UX01ZWLH-";

// Every combination of the nine values on n inputs, input 0 varying fastest.
std::vector<std::string> all_combinations(size_t n) {
    std::vector<std::string> out(1, std::string());
    for (size_t k = 0; k < n; ++k) {
        std::vector<std::string> next;
        for (const auto& prefix : out)
            for (char v : kNine) next.push_back(prefix + v);
        out = std::move(next);
    }
    for (auto& s : out) s = std::string(s.rbegin(), s.rend());
    return out;
}

// Runs the unit as the top and checks its output for every combination of input values.
void check_truth_table(const GateCase& g) {
    nelto::testbench::ModelBench bench;
    bench.register_unit(g.init);
    bench.elaborate(g.unit);
    std::string current(g.inputs.size(), '?');
    for (const auto& values : all_combinations(g.inputs.size())) {
        bench.run_for(1);  // a new time step for each combination
        const int64_t now = bench.now();
        for (size_t k = 0; k < values.size(); ++k)
            if (values[k] != current[k]) bench.set(g.inputs[k], std::string(1, values[k]));
        current = values;
        bench.run_for(0);  // zero delay: the output follows within the same time
        ASSERT_EQ(bench.get("o")[0], g.formula(values)) << g.unit << " inputs " << values;
        ASSERT_EQ(bench.now(), now);
    }
    EXPECT_FALSE(bench.stopped());
    EXPECT_TRUE(bench.reports().empty());
}

TEST(Gates, TruthTables) {
    const std::vector<std::string> one{"i0"}, two{"i0", "i1"}, three{"i0", "i1", "i2"};
    const GateCase cases[] = {
        {"dolmin_a_1490675510_1976025627", &dolmin_a_1490675510_1976025627_init, one,
         [](const std::string& i) { return X01(i[0]); }},
        {"dolmin_a_3870564484_3219970547", &dolmin_a_3870564484_3219970547_init, one,
         [](const std::string& i) { return X01(i[0]); }},
        {"dolmin_a_3055263662_1392679692", &dolmin_a_3055263662_1392679692_init, one,
         [](const std::string& i) { return Not(X01(i[0])); }},
        {"dolmin_a_2661327437_0605893366", &dolmin_a_2661327437_0605893366_init, two,
         [](const std::string& i) { return And(i[0], i[1]); }},
        {"dolmin_a_3702704980_1602505438", &dolmin_a_3702704980_1602505438_init, two,
         [](const std::string& i) { return And(i[0], i[1]); }},
        {"dolmin_a_2312877582_0635394241", &dolmin_a_2312877582_0635394241_init, three,
         [](const std::string& i) { return And(And(i[0], i[1]), i[2]); }},
        {"dolmin_a_1801614988_1818890047", &dolmin_a_1801614988_1818890047_init, two,
         [](const std::string& i) { return And(Not(i[0]), i[1]); }},
        {"dolmin_a_2867636556_1359619727", &dolmin_a_2867636556_1359619727_init, three,
         [](const std::string& i) { return And(And(Not(i[0]), i[1]), i[2]); }},
        {"dolmin_a_1823427465_3721267009", &dolmin_a_1823427465_3721267009_init, {"i0", "i1", "i2", "i3", "i4"},
         [](const std::string& i) { return And(And(And(And(Not(i[0]), Not(i[1])), Not(i[2])), i[3]), i[4]); }},
        {"dolmin_a_0680745308_3966425309", &dolmin_a_0680745308_3966425309_init, two,
         [](const std::string& i) { return Not(And(i[0], i[1])); }},
        {"dolmin_a_3762448000_2971575191", &dolmin_a_3762448000_2971575191_init, two,
         [](const std::string& i) { return Or(i[0], i[1]); }},
        {"dolmin_a_3484885994_2523279426", &dolmin_a_3484885994_2523279426_init, two,
         [](const std::string& i) { return Xor(i[0], i[1]); }},
        {"dolmin_a_3828308815_1222000726", &dolmin_a_3828308815_1222000726_init, two,
         [](const std::string& i) { return Xor(i[0], i[1]); }},
        {"dolmin_a_2782630213_1361109519", &dolmin_a_2782630213_1361109519_init, two,
         [](const std::string& i) { return Not(Xor(i[0], i[1])); }},
        // Multiplexers: first data, second data, select; the select compared exactly.
        {"dolmin_a_2233298088_0124092600", &dolmin_a_2233298088_0124092600_init, {"i0", "i1", "s"},
         [](const std::string& i) { return i[2] == '0' ? i[0] : i[1]; }},
        {"dolmin_a_2456189163_0111667855", &dolmin_a_2456189163_0111667855_init, {"i0", "i1", "s"},
         [](const std::string& i) { return i[2] == '0' ? i[0] : i[1]; }},
        {"dolmin_a_3163574381_0086195937", &dolmin_a_3163574381_0086195937_init, {"i0", "i1", "s"},
         [](const std::string& i) { return i[2] == '1' ? i[1] : i[0]; }},
        {"dolmin_a_3193750915_0385652344", &dolmin_a_3193750915_0385652344_init, {"i0", "i1", "s"},
         [](const std::string& i) { return i[2] == '0' ? i[1] : i[0]; }},
    };
    for (const auto& g : cases) check_truth_table(g);
}

// The edge cases by name, as a reader would check them.
TEST(Gates, NamedEdgeCases) {
    EXPECT_EQ(std::string(1, X01('U')) + Not(X01('L')) + Not(X01('H')), "X10");  // inverter
    EXPECT_EQ(And('0', 'U'), '0');
    EXPECT_EQ(And('1', 'U'), 'U');
    // and5_inv3 is '1' only for i0..i2 in {0, L} and i3, i4 in {1, H}.
    int ones = 0;
    for (const auto& v : all_combinations(5)) {
        const char o = And(And(And(And(Not(v[0]), Not(v[1])), Not(v[2])), v[3]), v[4]);
        if (o != '1') continue;
        ++ones;
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(v[size_t(k)] == '0' || v[size_t(k)] == 'L') << v;
        for (int k = 3; k < 5; ++k) EXPECT_TRUE(v[size_t(k)] == '1' || v[size_t(k)] == 'H') << v;
    }
    EXPECT_EQ(ones, 32);
}

TEST(Gates, ConstantDriversHoldTheirValueFromTheFirstDeltaCycle) {
    const std::pair<void (*)(), std::pair<const char*, const char*>> cases[] = {
        {&dolmin_a_2562466605_1496654361_init, {"dolmin_a_2562466605_1496654361", "1"}},
        {&dolmin_a_1717296735_4086321779_init, {"dolmin_a_1717296735_4086321779", "0"}},
    };
    for (const auto& [init, unit] : cases) {
        nelto::testbench::ModelBench bench;
        bench.register_unit(init);
        bench.elaborate(unit.first);
        EXPECT_EQ(bench.get("o"), "U");
        bench.run_for(0);
        EXPECT_EQ(bench.get("o"), unit.second);
        bench.run_for(1000 * nelto::testbench::ns);
        EXPECT_EQ(bench.get("o"), unit.second);
    }
}

// and2_gate and and2_gate_inertial side by side on the same inputs: the same values, at the
// same time, through any sequence of input changes.
TEST(Gates, InertialAndGateFollowsThePlainOne) {
    nelto::testbench::ModelBench bench;
    bench.register_unit(&dolmin_a_2661327437_0605893366_init);
    bench.register_unit(&dolmin_a_3702704980_1602505438_init);
    bench.add_unit(R"(
format = 1
unit = "and_pair"
kind = "architecture"
source = "and_pair.vhd"
[[signals]]
name = "a"
type = "std_logic"
[[signals]]
name = "b"
type = "std_logic"
[[signals]]
name = "plain"
type = "std_logic"
[[signals]]
name = "inertial"
type = "std_logic"
[[instances]]
name = "u_plain"
unit = "dolmin_a_2661327437_0605893366"
ports = { o = "plain", i0 = "a", i1 = "b" }
[[instances]]
name = "u_inertial"
unit = "dolmin_a_3702704980_1602505438"
ports = { o = "inertial", i0 = "a", i1 = "b" }
)");
    bench.elaborate("and_pair");
    const char* steps[] = {"11", "10", "1U", "H1", "0X", "LH", "11", "W1"};
    for (const char* s : steps) {
        bench.run_for(1);
        bench.set("a", std::string(1, s[0]));
        bench.set("b", std::string(1, s[1]));
        bench.run_for(0);
        EXPECT_EQ(bench.get("plain"), bench.get("inertial")) << s;
        EXPECT_EQ(bench.get("plain")[0], And(s[0], s[1])) << s;
    }
}

}  // namespace
