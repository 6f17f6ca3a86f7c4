// The multiplier model: its product against a reference over corner and random operands through
// the design's wrapper, the operands' signedness, the clock enable and the clear (on the test
// unit whose clear follows a port), the output slice, metavalues, its three subprograms and its
// elaboration calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "core_model_bench.h"
#include "fixture_units.h"
#include "layout/tamrelcorelib_a_2196066563_3212880686.h"

using namespace core_test;

namespace {

constexpr const char* kUnit = "tamrelcorelib_a_2196066563_3212880686";
constexpr const char* kWrapper = "work_a_3115452562_3754129144";

// The design's product: a unsigned, b two's complement, the low 16 bits.
std::string reference(int a, int b) { return bits(uint64_t(uint16_t(uint8_t(a) * int(int8_t(uint8_t(b))))), 16); }

// The wrapper elaborated as top, clock '0', enable '1'.
struct MultiplierBench : CoreModelBench {
    MultiplierBench() = default;
    void start() {
        elaborate(kWrapper);
        set("clk", "0");
        set("ce", "1");
        bench.run_for(1 * ns);
    }
    void operands(int a, int b) {
        set("a", bits(uint8_t(a), 8));
        set("b", bits(uint8_t(b), 8));
    }
};

TEST(Multiplier, ProductMatchesTheReferenceOverCornerAndRandomOperands) {
    MultiplierBench m;
    m.start();
    const int corners[] = {-128, 0, 127, 255, 1, -1};
    for (int a : corners) {
        for (int b : corners) {
            m.operands(a, b);
            m.cycle();
            EXPECT_EQ(m.get("p"), reference(a, b)) << "a " << a << ", b " << b;
        }
    }
    std::mt19937 random(12);
    for (int k = 0; k < 200; ++k) {
        const int a = int(random() % 256), b = int(random() % 256);
        m.operands(a, b);
        m.cycle();
        ASSERT_EQ(m.get("p"), reference(a, b)) << "a " << a << ", b " << b;
    }
}

// a is unsigned (its extension is the image's '0'), b signed (extended by its own sign): 255 x -1
// is -255, 255 x -128 is x"8080". With the extension constant '1', a reads as a - 256.
TEST(Multiplier, OperandSignedness) {
    struct Row {
        const char* extension;
        int a, b;
        const char* product;
    };
    for (const Row& r : {Row{"0", 255, -1, "1111111100000001"}, Row{"0", 255, -128, "1000000010000000"},
                         Row{"0", 128, 2, "0000000100000000"}, Row{"1", 128, 2, "1111111100000000"},
                         Row{"1", 5, 1, "1111111100000101"}}) {
        MultiplierBench m;
        m.set_value(kUnit, "a_extension", std::string("\"") + r.extension + "\"");
        m.start();
        m.operands(r.a, r.b);
        m.cycle();
        EXPECT_EQ(m.get("p"), r.product) << "extension " << r.extension << ", " << r.a << " x " << r.b;
    }
}

// The register loads only at a rising edge with the enable exactly '1'; the output follows the
// edge within the same time.
TEST(Multiplier, ClockEnableAndEdges) {
    MultiplierBench m;
    m.start();
    m.operands(3, 5);
    m.cycle();
    ASSERT_EQ(m.get("p"), reference(3, 5));
    m.operands(7, 9);
    m.bench.run_for(2 * ns);
    m.set("clk", "0");
    m.bench.run_for(2 * ns);
    EXPECT_EQ(m.get("p"), reference(3, 5)) << "changed without a rising edge";
    m.set("clk", "1");
    m.bench.run_for(1 * ps);  // no delay anywhere: the edge's own time step
    EXPECT_EQ(m.get("p"), reference(7, 9)) << "not at the edge";
    m.set("clk", "0");
    m.bench.run_for(5 * ns);
    EXPECT_EQ(m.get("p"), reference(7, 9)) << "changed at a falling edge";
    for (const char* enable : {"0", "X", "H", "U", "L"}) {
        m.set("ce", enable);
        m.operands(11, 13);
        m.cycle();
        EXPECT_EQ(m.get("p"), reference(7, 9)) << "loaded with the enable at " << enable;
    }
    m.set("ce", "1");
    m.cycle();
    EXPECT_EQ(m.get("p"), reference(11, 13));
}

// An operand element that is neither '0' nor '1' makes the next registered product all 'X'.
TEST(Multiplier, MetavalueOperandGivesAnUnknownProduct) {
    for (const char* a : {"0000U001", "X0000000", "000000Z0"}) {
        MultiplierBench m;
        m.start();
        m.set("a", a);
        m.set("b", "00000011");
        m.cycle();
        EXPECT_EQ(m.get("p"), std::string(16, 'X')) << a;
    }
}

// The output slice: product_out is the slice_width-element field of the register whose low bit is
// slice_low (sign-extended), and the port shows bits output_left down to output_left - 15 of it.
// Before the first enabled edge the port shows the register's initial value.
TEST(Multiplier, OutputSliceAndInitialValue) {
    const std::string initial = std::string(108, '0') + "1010" + "0110100110010011";  // bits 19..0 set
    struct Row {
        const char *width, *low, *left;
        std::string shown;
    };
    for (const Row& r : {Row{"16", "0", "15", "0110100110010011"}, Row{"16", "4", "15", "1010011010011001"},
                         Row{"20", "0", "15", "1010011010011001"}, Row{"16", "0", "31", std::string(16, '0')},
                         Row{"16", "4", "31", std::string(16, '1')}, Row{"16", "0", "23", "0000000001101001"}}) {
        MultiplierBench m;
        m.replace(kUnit, "{ name = \"product_reg\", type = \"std_logic_vector(127 downto 0)\", initial = \"" +
                             std::string(128, '0') + "\" }",
                  "{ name = \"product_reg\", type = \"std_logic_vector(127 downto 0)\", initial = \"" + initial + "\" }");
        m.set_value(kUnit, "slice_width", r.width);
        m.set_value(kUnit, "slice_low", r.low);
        m.set_value(kUnit, "output_left", r.left);
        m.start();
        EXPECT_EQ(m.get("p"), r.shown) << "slice_width " << r.width << ", slice_low " << r.low << ", output_left "
                                       << r.left;
    }
}

// A slice outside the register ends the run with a failed index check, not a read beyond it.
TEST(Multiplier, SliceOutsideTheProductFailsTheIndexCheck) {
    for (const auto& [name, value] : {std::pair{"slice_low", "113"}, std::pair{"output_left", "128"},
                                      std::pair{"output_left", "14"}, std::pair{"slice_width", "2147483647"}}) {
        MultiplierBench m;
        m.set_value(kUnit, name, value);
        m.elaborate(kWrapper);
        m.bench.run_for(1 * ns);
        EXPECT_TRUE(m.bench.stopped()) << name << " " << value;
    }
}

// The test unit's clear follows its port ce; its enable is ce_int's initial value. The clear
// loads zeros before the enable, and acts only at '1'.
TEST(Multiplier, ClearHasPriorityAndActsOnlyAtOne) {
    struct Row {
        const char *enable, *clear;
        bool loads, clears;
    };
    for (const Row& r : {Row{"1", "0", true, false}, Row{"1", "1", false, true}, Row{"0", "1", false, true},
                         Row{"1", "H", true, false}, Row{"1", "X", true, false}, Row{"X", "0", false, false},
                         Row{"H", "0", false, false}}) {
        CoreBench c;
        std::string variant = read_text("tests/fixtures/cores/fixture_multiplier.didat");
        const auto replace = [&](const std::string& name, const std::string& type, const std::string& from,
                                 const std::string& to) {
            const std::string head = "{ name = \"" + name + "\", type = \"" + type + "\", initial = \"";
            variant.replace(variant.find(head + from + "\" }"), head.size() + from.size(), head + to);
        };
        replace("ce_int", "std_logic", "1", r.enable);
        // The register starts at all '1', so that a clear and a held value differ.
        replace("product_reg", "std_logic_vector(127 downto 0)", std::string(128, '0'), std::string(128, '1'));
        c.bench.add_unit(variant, fixtures::kMultiplierProcesses.entries, fixtures::kMultiplierSubprograms.entries);
        c.bench.elaborate("fixture_multiplier");
        // First an edge with the clear '0': the register loads 9 x 7 where the enable is '1'.
        c.bench.set("clk", "0");
        c.bench.set("ce", "0");
        c.bench.set("a", bits(9, 8));
        c.bench.set("b", bits(7, 8));
        c.bench.run_for(5 * ns);
        c.bench.set("clk", "1");
        c.bench.run_for(5 * ns);
        const std::string before = c.bench.get("p");
        c.bench.set("clk", "0");
        c.bench.set("ce", r.clear);
        c.bench.set("a", bits(10, 8));
        c.bench.run_for(5 * ns);
        c.bench.set("clk", "1");
        c.bench.run_for(5 * ns);
        const std::string after = c.bench.get("p");
        const std::string expected = r.clears ? std::string(16, '0') : r.loads ? reference(10, 7) : before;
        EXPECT_EQ(after, expected) << "enable " << r.enable << ", clear " << r.clear;
    }
}

// The three subprograms, called through the unit's table.
TEST(Multiplier, LatencyStageCount) {
    CoreModelBench c;
    const auto f = subprogram<int32_t (*)(char*, int32_t)>(kUnit, 0);
    constexpr int32_t base = 1 << 30;
    const std::pair<int32_t, int32_t> rows[] = {{0, 0},        {1, 1},        {30, 30},        {-3, -3},
                                                {base, 0},     {base + 5, 2}, {base + 7, 3},   {base + (1 << 29), 1},
                                                {INT32_MAX, 30}};
    for (const auto& [code, stages] : rows) EXPECT_EQ(f(nullptr, code), stages) << code;
}

TEST(Multiplier, LowOnesVector48) {
    CoreModelBench c;
    const auto f = subprogram<uint8_t* (*)(char*, vector_bounds*, int32_t, int32_t)>(kUnit, 1);
    const std::pair<int32_t, std::string> rows[] = {
        {4, std::string(45, '0') + "111"},  {0, std::string(48, '0')},      {1, std::string(48, '0')},
        {48, "0" + std::string(47, '1')}, {49, std::string(48, '1')},     {-1, std::string(48, '1')},
        {INT32_MIN, std::string(48, '1')}};
    for (const auto& [n, expected] : rows) {
        for (int32_t x : {0, 17}) {
            vector_bounds b{};
            const uint8_t* v = f(nullptr, &b, x, n);
            EXPECT_TRUE(same_bounds(b, vector_bounds{47, 0, -1, 48}));
            EXPECT_EQ(logic_text(v, 48), expected) << "n " << n << ", x " << x;
        }
    }
}

TEST(Multiplier, IsSingleOneString) {
    CoreModelBench c;
    const auto f = subprogram<uint8_t (*)(char*, const uint8_t*, const vector_bounds*, int32_t)>(kUnit, 2);
    constexpr int32_t kUnsigned = 1, kSigned = 0;
    struct Row {
        const char* text;
        int32_t kind;
        bool single;
    };
    for (const Row& r : {Row{"00100", kUnsigned, true}, Row{"00110", kUnsigned, false},
                         Row{"00000", kUnsigned, false}, Row{"1", kUnsigned, true}, Row{"", kUnsigned, false},
                         Row{"10000", kUnsigned, true}, Row{"0a1", kUnsigned, false}, Row{"00100", kSigned, false},
                         Row{"00100", 2, false}}) {
        const Str s(r.text);
        EXPECT_EQ(f(nullptr, s.p(), s.b(), r.kind), r.single) << r.text << " kind " << r.kind;
    }
}

// The elaboration calls land in the unit's constants: the configuration with its one register,
// one registered stage, no rounding ones below the slice, b's value not a power-of-two constant.
TEST(Multiplier, ElaborationCallsComputeTheUnitsConstants) {
    namespace L = layout::tamrelcorelib_a_2196066563_3212880686;
    CoreModelBench c;
    c.elaborate(kWrapper);
    EXPECT_TRUE(c.reports().empty());
    char* image = c.bench.image("core");
    mult_config config;
    std::memcpy(&config, image + L::const_config, sizeof config);
    EXPECT_EQ(config.a_width, 8);
    EXPECT_EQ(config.a_type, 1);
    EXPECT_EQ(config.b_type, 0);
    EXPECT_EQ(config.latency, 1);
    EXPECT_EQ(config.mult_kind, 1);
    EXPECT_EQ(nelto::cores::models::at<int32_t>(image, L::const_stage_count), 1);
    EXPECT_EQ(logic_text(reinterpret_cast<const uint8_t*>(image + L::const_round_constant), 48), std::string(48, '0'));
    EXPECT_EQ(nelto::cores::models::at<uint8_t>(image, L::const_b_value_is_power_of_two), 0);
}

// A wrong operand type makes exactly the configuration's report and stops the run before time 0.
TEST(Multiplier, AWrongOperandTypeStopsTheRunBeforeTimeZero) {
    CoreModelBench c;
    c.set_value(kUnit, "c_a_type", "3");
    qni_register_tops(kWrapper);
    char program[] = "nelto_sim";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(qni_run_simulation(1, argv), 1);
    ASSERT_EQ(c.reports().size(), 1u);
    EXPECT_EQ(c.reports()[0].severity, severity_failure);
    EXPECT_EQ(c.reports()[0].path, ":multiplier_8x8:core:");
    EXPECT_EQ(c.reports()[0].message, "Operand A type must be the signed or the unsigned operand code");
    EXPECT_EQ(nelto::engine::engine().kernel.stats.process_calls, 0u);
}

}  // namespace
