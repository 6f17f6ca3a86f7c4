// The combinational macros of nelto_top: truth tables over the nine values where the macro
// defines them, and exact-value selects and enables.
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

struct Row {
    const char* inputs;
    const char* output;
};

struct Macro {
    const char* name;
    void (*init)();
    const char* unit;
    const char* output;
    std::vector<Row> rows;  // applied in order: a row may rely on the output the one before left
};

const Macro kMacros[] = {
    {"or8_gate",
     &work_a_1522134025_3167295771_init,
     "work_a_1522134025_3167295771",
     "o",
     {{"i0=0 i1=0 i2=0 i3=0 i4=0 i5=0 i6=0 i7=0", "0"},
      {"i7=1", "1"},
      {"i0=X", "1"},
      {"i7=0", "X"},
      {"i0=U", "U"},
      {"i0=Z", "X"},
      {"i0=L i7=H", "1"},
      {"i7=L", "0"},
      {"i3=W", "X"},
      {"i4=1", "1"}}},
    {"cmp4_equal",
     &work_a_4268007405_3953744122_init,
     "work_a_4268007405_3953744122",
     "eq",
     {{"a0=0 a1=1 a2=0 a3=1 b0=0 b1=1 b2=0 b3=1", "1"},
      {"b3=0", "0"},
      {"a3=X b3=X", "1"},  // the values themselves are compared
      {"a0=L", "0"},       // 'L' is not '0'
      {"b0=L", "1"},
      {"a1=U b1=Z", "0"}}},
    {"mux2",
     &work_a_1897974371_3675511173_init,
     "work_a_1897974371_3675511173",
     "o",
     {{"i0=0 i1=1 s=0", "0"},
      {"s=1", "1"},
      {"s=X i1=0", "1"},  // any other select keeps the output
      {"s=H", "1"},
      {"s=L i0=0", "1"},
      {"s=0", "0"},
      {"i0=Z", "Z"}}},
    {"mux2_enable",
     &work_a_1510314683_3696764700_init,
     "work_a_1510314683_3696764700",
     "o",
     {{"e=1 i0=1 i1=0 s=0", "1"},
      {"e=0", "0"},
      {"e=X", "1"},  // only exactly '0' disables
      {"e=L s=1", "0"},
      {"s=X i1=1", "0"},
      {"s=1", "1"},
      {"e=0 s=X", "0"}}},
    {"mux4_enable",
     &work_a_3544701067_1818588492_init,
     "work_a_3544701067_1818588492",
     "o",
     {{"e=1 i0=0 i1=1 i2=1 i3=0 s1=0 s0=0", "0"},
      {"s0=1", "1"},
      {"s1=1 s0=0", "1"},
      {"s0=1", "0"},
      {"s1=0 s0=1", "1"},
      {"s1=X", "1"},  // a select matching no choice keeps the output
      {"s1=0 s0=H i0=0 i1=0", "1"},
      {"s0=0", "0"},
      {"e=0", "0"},
      {"e=H s0=1 i1=1", "1"}}},
};

class CombinationalMacro : public ::testing::TestWithParam<Macro> {};

TEST_P(CombinationalMacro, FollowsItsTable) {
    const Macro& m = GetParam();
    ModelBench bench;
    bench.register_unit(m.init);
    bench.elaborate(m.unit);
    for (const Row& r : m.rows) {
        apply_inputs(bench, r.inputs);
        EXPECT_EQ(bench.get(m.output), r.output) << r.inputs;
    }
}

INSTANTIATE_TEST_SUITE_P(NeltoTop, CombinationalMacro, ::testing::ValuesIn(kMacros),
                         [](const auto& info) { return std::string(info.param.name); });

class Cmp4Magnitude : public ::testing::Test {
protected:
    void SetUp() override {
        bench.register_unit(&work_a_3395722630_2785245955_init);
        bench.elaborate("work_a_3395722630_2785245955");
    }
    // a3 and b3 are the most significant bits; returns gt and lt.
    std::string compare(const char* a, const char* b) {
        for (int k = 0; k < 4; ++k) {
            bench.set("a" + std::to_string(3 - k), std::string(1, a[k]));
            bench.set("b" + std::to_string(3 - k), std::string(1, b[k]));
        }
        bench.run_for(1 * ns);
        return bench.get("gt") + bench.get("lt");
    }
    ModelBench bench;
};

TEST_F(Cmp4Magnitude, ComparesEveryPairOfUnsignedNumbers) {
    auto bits = [](int v) {
        std::string s;
        for (int b = 3; b >= 0; --b) s += (v >> b) & 1 ? '1' : '0';
        return s;
    };
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            EXPECT_EQ(compare(bits(a).c_str(), bits(b).c_str()), std::string(a > b ? "1" : "0") + (a < b ? "1" : "0"))
                << a << " vs " << b;
}

TEST_F(Cmp4Magnitude, MetavaluesAreLeftToTheUnsignedComparisons) {
    EXPECT_EQ(compare("HLLL", "0111"), "10");  // 'H' and 'L' read as '1' and '0'
    EXPECT_EQ(compare("X000", "0000"), "00");  // a metavalue operand compares as all 'X'
    EXPECT_EQ(compare("0000", "000U"), "00");
    EXPECT_EQ(compare("Z111", "-000"), "00");
}

}  // namespace
}  // namespace nelto::design::test
