// The output double-data-rate register through the engine: parameter decoding and its failure
// reports, both clocks in the synchronous and asynchronous set/reset styles, the alignment
// option, exact control values, the global reset and the inertial output delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables.h"
#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

extern "C" {
void dolmin_a_3321449454_0621957688_p_0(char*);
void dolmin_a_3321449454_0621957688_p_1(char*);
void dolmin_a_3321449454_0621957688_p_2(char*);
void dolmin_a_3321449454_0621957688_p_3(char*);
void dolmin_a_3321449454_0621957688_p_4(char*);
void dolmin_a_3321449454_0621957688_p_5(char*);
void dolmin_a_3321449454_0621957688_p_6(char*);
void dolmin_a_3321449454_0621957688_p_7(char*);
void dolmin_a_3321449454_0621957688_p_8(char*);
void dolmin_a_3321449454_0621957688_p_9(char*);
void dolmin_a_3321449454_0621957688_p_10(char*);
}

namespace {

using namespace cell_test;

constexpr const char* kUnit = "dolmin_a_3321449454_0621957688";
constexpr int64_t kOutputDelay = 100;  // the unit's output delay

// The report of a parameter value: 41 characters of fixed texts, the 25-character heading, the
// parameter's name, the 6-character unit name, the 4-character value, '.' and a line feed, and
// the 41- and 16-character expected-value texts.
constexpr std::size_t kAlignmentReportLength = 25 + 41 + 15 + 6 + 4 + 2 + 41 + 16;
constexpr std::size_t kSrStyleReportLength = 25 + 41 + 8 + 6 + 4 + 2 + 41 + 16;

struct DdrSetup {
    std::string alignment = "NONE";
    std::string sr_style = "SYNC";
    int reset_type = 0;  // the code's initial value; it stays when sr_style is not accepted
    char global_reset = '0';
    char init = '0';
    bool is_default() const {
        return alignment == "NONE" && sr_style == "SYNC" && reset_type == 0 && global_reset == '0' && init == '0';
    }
};

// The register's own data file with other parameter values and initial values.
std::string variant_text(const DdrSetup& s) {
    std::string text = data_file_text(kUnit);
    replace_once(text, "unit = \"dolmin_a_3321449454_0621957688\"", "unit = \"fx_ddr\"");
    replace_once(text, "value = \"NONE\"", "value = \"" + s.alignment + "\"");
    replace_once(text, "value = \"SYNC\"", "value = \"" + s.sr_style + "\"");
    replace_once(text, "name = \"reset_type_code\"\ntype = \"integer\"\ninitial = 0",
                 "name = \"reset_type_code\"\ntype = \"integer\"\ninitial = " + std::to_string(s.reset_type));
    replace_once(text, "name = \"gsr_source\"\ntype = \"std_ulogic\"\ninitial = \"0\"",
                 std::string("name = \"gsr_source\"\ntype = \"std_ulogic\"\ninitial = \"") + s.global_reset + "\"");
    replace_once(text, "name = \"init\"\ntype = \"bit\"\nvalue = \"0\"",
                 std::string("name = \"init\"\ntype = \"bit\"\nvalue = \"") + s.init + "\"");
    return text;
}

const auto& variant_processes() {
    static const auto table = qni::make_process_table(
        &dolmin_a_3321449454_0621957688_p_0, &dolmin_a_3321449454_0621957688_p_1, &dolmin_a_3321449454_0621957688_p_2,
        &dolmin_a_3321449454_0621957688_p_3, &dolmin_a_3321449454_0621957688_p_4, &dolmin_a_3321449454_0621957688_p_5,
        &dolmin_a_3321449454_0621957688_p_6, &dolmin_a_3321449454_0621957688_p_7, &dolmin_a_3321449454_0621957688_p_8,
        &dolmin_a_3321449454_0621957688_p_9, &dolmin_a_3321449454_0621957688_p_10);
    return table;
}

// The register as top: clocks low, enable '1', data, reset and set '0'.
class Ddr : public CellBench {
public:
    explicit Ddr(const DdrSetup& setup = {}) {
        options().assert_level = 4;  // parameter failures do not end these runs
        register_unit(&dolmin_p_3222816464_init);
        if (setup.is_default()) {
            register_unit(&dolmin_a_3321449454_0621957688_init);
            start(kUnit);
        } else {
            add_unit(variant_text(setup), variant_processes().entries);
            start("fx_ddr");
        }
        for (const char* port : {"c0", "c1", "d0", "d1", "r", "s"}) set(port, '0');
        set("ce", '1');
        run_for(1 * ns);
    }
    // A rising edge of "c0" or "c1", the output delay, and the clock back low.
    void rise(const char* clock) {
        set(clock, '1');
        run_for(kOutputDelay);
        set(clock, '0');
        run_for(1 * ns);
    }
    void settle() { run_for(1 * ns); }
    char q() const { return value("q"); }
};

DdrSetup synchronous_aligned() {
    DdrSetup s;
    s.alignment = "C0C1";  // not accepted: the alignment code stays 0
    return s;
}
DdrSetup asynchronous(const std::string& alignment = "NONE") {
    DdrSetup s;
    s.alignment = alignment;
    s.sr_style = "ASYN";  // not accepted: the code keeps its initial value
    s.reset_type = 1;
    return s;
}

TEST(DdrDecodeTest, ParametersBecomeCodesOrFailureReports) {
    struct Case {
        std::string alignment, sr_style;
        const char* alignment_code;
        const char* reset_type_code;
        std::vector<std::pair<std::size_t, std::string>> reports;  // length, parameter name
    };
    const Case cases[] = {
        {"NONE", "SYNC", "1", "2", {}},
        {"none", "sync", "1", "2", {}},
        {"None", "SYNC", "0", "2", {{kAlignmentReportLength, "clock_alignment"}}},
        {"NONE", "ASYN", "1", "0", {{kSrStyleReportLength, "sr_style"}}},
        {"C0C1", "Sync", "0", "0", {{kAlignmentReportLength, "clock_alignment"}, {kSrStyleReportLength, "sr_style"}}},
    };
    for (const auto& c : cases) {
        DdrSetup setup;
        setup.alignment = c.alignment;
        setup.sr_style = c.sr_style;
        Ddr ddr(setup);
        ddr.rise("c0");
        EXPECT_EQ(ddr.get("alignment_code"), c.alignment_code) << c.alignment;
        EXPECT_EQ(ddr.get("reset_type_code"), c.reset_type_code) << c.sr_style;
        ASSERT_EQ(ddr.reports().size(), c.reports.size()) << c.alignment << " " << c.sr_style;
        for (size_t k = 0; k < c.reports.size(); ++k) {
            const auto& report = ddr.reports()[k];
            const std::string value = k == 0 && c.reports[k].second == "clock_alignment" ? c.alignment : c.sr_style;
            EXPECT_EQ(report.severity, 3);
            EXPECT_EQ(report.time, 0);
            EXPECT_EQ(report.message.size(), c.reports[k].first) << report.message;
            EXPECT_NE(report.message.find(c.reports[k].second), std::string::npos) << report.message;
            EXPECT_NE(report.message.find(value), std::string::npos) << report.message;
        }
    }
}

TEST(DdrTest, FirstActivationLoadsTheInitialValue) {
    for (char init : {'0', '1'}) {
        DdrSetup setup;
        setup.init = init;
        Ddr ddr(setup);
        EXPECT_EQ(ddr.q(), init);
    }
}

// Clock 0 outputs D0, clock 1 outputs D1, each after the output delay.
TEST(DdrTest, BothClocksOutputTheirDataAfterTheOutputDelay) {
    for (const DdrSetup& setup : {DdrSetup{}, asynchronous()}) {
        Ddr ddr(setup);
        ddr.set("d0", '1');
        ddr.settle();
        ddr.set("c0", '1');
        ddr.run_for(kOutputDelay - 1);
        EXPECT_EQ(ddr.q(), '0');
        ddr.run_for(1);
        EXPECT_EQ(ddr.q(), '1');
        ddr.set("c0", '0');
        ddr.settle();
        ddr.rise("c1");
        EXPECT_EQ(ddr.q(), '0');
        ddr.set("d1", 'X');
        ddr.settle();
        ddr.rise("c1");
        EXPECT_EQ(ddr.q(), 'X');  // data is stored as it is
    }
}

// Aligned clocks: clock 1 outputs the D1 captured at the last clock 0 edge.
TEST(DdrTest, AlignedClockOneOutputsTheCapturedData) {
    for (const DdrSetup& setup : {synchronous_aligned(), asynchronous("C0C1")}) {
        Ddr ddr(setup);
        ddr.set("d1", '1');
        ddr.settle();
        ddr.rise("c0");
        EXPECT_EQ(ddr.q(), '0');
        ddr.set("d1", '0');
        ddr.settle();
        ddr.rise("c1");
        EXPECT_EQ(ddr.q(), '1');
    }
}

TEST(DdrTest, SynchronousResetActsAtTheClocksOnly) {
    Ddr ddr(synchronous_aligned());
    ddr.set("d0", '1');
    ddr.set("d1", '1');
    ddr.settle();
    ddr.rise("c0");
    ASSERT_EQ(ddr.q(), '1');
    ddr.set("r", '1');
    ddr.settle();
    EXPECT_EQ(ddr.q(), '1');  // no edge yet
    ddr.rise("c1");
    EXPECT_EQ(ddr.q(), '0');  // clock 1 resets the output state only
    ddr.set("r", '0');
    ddr.settle();
    ddr.rise("c1");
    EXPECT_EQ(ddr.q(), '1');  // the held state survived
    ddr.set("r", '1');
    ddr.settle();
    ddr.rise("c0");
    ddr.set("r", '0');
    ddr.settle();
    ddr.rise("c1");
    EXPECT_EQ(ddr.q(), '0');  // clock 0 reset both states
}

TEST(DdrTest, AsynchronousSetAndResetActWithoutAClock) {
    Ddr ddr(asynchronous());
    ddr.set("s", '1');
    ddr.run_for(kOutputDelay);
    EXPECT_EQ(ddr.q(), '1');
    ddr.set("r", '1');
    ddr.run_for(kOutputDelay);
    EXPECT_EQ(ddr.q(), '0');  // reset wins over set
    ddr.set("r", '0');
    ddr.run_for(kOutputDelay);
    EXPECT_EQ(ddr.q(), '1');
}

// With the state '1' and D0 'X', an edge of clock 0 under each value of one control shows what
// acted: reset gives '0', set '1', a clock load 'X', a frozen state keeps its value. '0' and
// 'L' are inactive; only '1' acts; every other value on reset or set freezes the state.
TEST(DdrTest, ControlsActAtExactValuesInBothStyles) {
    struct Control {
        const char* port;
        char start;   // the state before the edge
        char active;  // the state when the control is '1'
        char frozen;  // the state for values other than '1', '0' and 'L'
    };
    const Control controls[] = {{"r", '1', '0', '1'}, {"s", '0', '1', '0'}, {"ce", '0', 'X', '0'}};
    for (const DdrSetup& setup : {DdrSetup{}, asynchronous()}) {
        for (const auto& c : controls) {
            for (char v : kNineValues) {
                Ddr ddr(setup);
                ddr.set("d0", c.start);
                ddr.settle();
                ddr.rise("c0");
                ddr.set("d0", 'X');
                ddr.set(c.port, v);
                ddr.settle();
                ddr.rise("c0");
                const bool is_enable = std::string_view(c.port) == "ce";
                const char expected = v == '1'                                  ? c.active
                                      : !is_enable && (v == '0' || v == 'L') ? 'X'
                                                                               : c.frozen;
                EXPECT_EQ(ddr.q(), expected) << c.port << "=" << v << (setup.reset_type == 1 ? " async" : " sync");
            }
        }
    }
}

TEST(DdrTest, OnlyAStandardRisingEdgeClocks) {
    for (char from : kNineValues) {
        for (char to : kNineValues) {
            if (from == to) continue;
            Ddr ddr;
            ddr.set("c0", from);
            ddr.settle();
            ddr.set("d0", '1');
            ddr.settle();
            ddr.set("c0", to);
            ddr.run_for(kOutputDelay);
            const bool rising = (from == '0' || from == 'L') && (to == '1' || to == 'H');
            EXPECT_EQ(ddr.q(), rising ? '1' : '0') << from << " -> " << to;
        }
    }
}

TEST(DdrTest, GlobalResetHoldsTheInitialValue) {
    DdrSetup setup;
    setup.global_reset = '1';
    setup.init = '1';
    Ddr ddr(setup);
    ddr.set("d0", '0');
    ddr.settle();
    ddr.rise("c0");
    ddr.rise("c1");
    EXPECT_EQ(ddr.q(), '1');
}

// A pulse of the internal output shorter than the output delay never reaches Q.
TEST(DdrTest, PulsesShorterThanTheOutputDelayAreRejected) {
    Ddr ddr;
    ddr.set("d0", '1');
    ddr.settle();
    ddr.set("c0", '1');
    ddr.run_for(50);
    ddr.set("c1", '1');  // outputs D1 = '0' 50 ps after clock 0 output D0 = '1'
    for (int k = 0; k < 4; ++k) {
        ddr.run_for(kOutputDelay / 2);
        EXPECT_EQ(ddr.q(), '0') << k;
    }
    EXPECT_EQ(ddr.value("q_int"), '0');
}

}  // namespace
