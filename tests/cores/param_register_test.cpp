// param_register: the priority of the asynchronous and synchronous controls and the X-merges, on
// a 4-bit test unit whose controls all follow their ports; the design's specialisations (power-up
// value, the wired control, the output delay); and the parameter check's reports.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core_model_bench.h"
#include "fixture_units.h"

using namespace core_test;
namespace reg = nelto::cores::param_register;

namespace {

namespace L = layout::fixture_register;
using core_test::fixtures::kRegisterProcesses;
using core_test::fixtures::kRegisterSubprograms;

// The fixture register elaborated as top: q_int holds 0101 (loaded at an enabled edge with every
// control inactive), d is 0101, the clock is '0'. Its power-up and asynchronous init value is
// 1001, its synchronous init value 0110.
struct RegisterBench : CoreBench {
    // The default text is the fixture as stored; tests that need other initial values or generics
    // pass an edited copy, since the unit must be added before it is elaborated, and the
    // constructor does both in that order.
    explicit RegisterBench(const std::string& text = read_text("tests/fixtures/cores/fixture_register.didat")) {
        bench.add_unit(text, kRegisterProcesses.entries, kRegisterSubprograms.entries);
        bench.elaborate("fixture_register");
    }
    // One nanosecond is enough for every delta of a change to run, so q_int already shows the
    // result; the delayed port q may need longer, as the output delay test shows.
    void settle() { bench.run_for(1 * ns); }
    // Loads a value the ordinary way: every control is '0' and the enable '1', then a full 0 to 1
    // to 0 clock cycle. For example, load("0101") leaves q_int 0101, d 0101 and the clock at '0',
    // which is the starting point run_case relies on.
    void load(const std::string& value) {
        for (const char* c : {"aclr", "aset", "ainit", "sclr", "sset", "sinit"}) bench.set(c, "0");
        bench.set("ce", "1");
        bench.set("d", value);
        bench.set("clk", "0");
        settle();
        bench.set("clk", "1");
        settle();
        bench.set("clk", "0");
        settle();
    }
    // Reads the internal register, not the delayed port q, so results do not depend on the output
    // delay.
    std::string q_int() const { return bench.get("q_int"); }
};

// One case: the controls and d are set while the clock stands at `from` (reached first with every
// control inactive and d equal to q_int, so that reaching it changes nothing), then the clock
// goes to `to` (no change of the clock when empty).
struct Case {
    // Printed by PrintTo and turned into the test's name, so each case needs a distinct name.
    const char* name;
    // The defaults are every control inactive with the enable '1'; a case changes only the
    // controls it is about.
    const char *aclr = "0", *aset = "0", *ainit = "0", *sclr = "0", *sset = "0", *sinit = "0", *ce = "1";
    const char* from = "0";
    const char* to = "1";
    // The empty default matches no 4-element register value, so a case that leaves this unset
    // fails.
    const char* expected = "";
};
// Makes gtest print a failing case by its name rather than by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A fresh bench for each case keeps the cases independent. The clock reaches `from` while d still
// equals q_int, so even a move to 'X' merges equal values and keeps 0101. Worked example for
// "clock enable X merges q and d": q_int 0101 and d 0011 agree only in their outer bits, so the
// merge gives 0XX1.
std::string run_case(const Case& c) {
    RegisterBench r;
    r.load("0101");
    r.bench.set("clk", c.from);
    r.settle();
    r.bench.set("d", "0011");
    const std::pair<const char*, const char*> controls[] = {{"aclr", c.aclr},   {"aset", c.aset}, {"ainit", c.ainit},
                                                            {"sclr", c.sclr},   {"sset", c.sset}, {"sinit", c.sinit},
                                                            {"ce", c.ce}};
    // The asynchronous controls act during the settle that follows, before any clock change.
    for (const auto& [port, value] : controls) r.bench.set(port, value);
    r.settle();
    // An empty `to` checks the asynchronous controls alone, with the clock held at `from`.
    if (*c.to) {
        r.bench.set("clk", c.to);
        r.settle();
    }
    return r.q_int();
}

// q_int is 0101 and d 0011 before the transition; ainit_value 1001, sinit_value 0110.
const Case kCases[] = {
    {.name = "rising edge loads d", .expected = "0011"},
    {.name = "clock enable 0 holds", .ce = "0", .expected = "0101"},
    {.name = "clock enable X merges q and d", .ce = "X", .expected = "0XX1"},
    {.name = "clock enable H is not 1", .ce = "H", .expected = "0101"},
    {.name = "synchronous clear", .sclr = "1", .expected = "0000"},
    {.name = "synchronous clear without the enable", .sclr = "1", .ce = "0", .expected = "0000"},
    {.name = "synchronous set", .sset = "1", .expected = "1111"},
    {.name = "synchronous init", .sinit = "1", .expected = "0110"},
    {.name = "clear wins over set", .sclr = "1", .sset = "1", .expected = "0000"},
    {.name = "clear wins over init", .sclr = "1", .sinit = "1", .expected = "0000"},
    {.name = "set wins over init", .sset = "1", .sinit = "1", .expected = "1111"},
    {.name = "clear X with set: conflict", .sclr = "X", .sset = "1", .expected = "XXXX"},
    {.name = "conflict stops the init", .sclr = "X", .sset = "1", .sinit = "1", .expected = "XXXX"},
    {.name = "clear X merges the load", .sclr = "X", .expected = "00XX"},
    {.name = "set X merges the load", .sset = "X", .expected = "XX11"},
    {.name = "init X merges the load", .sinit = "X", .expected = "0X1X"},
    {.name = "clear L is not 1", .sclr = "L", .expected = "0011"},
    {.name = "0 to X merges", .from = "0", .to = "X", .expected = "0XX1"},
    {.name = "X to 1 merges", .from = "X", .to = "1", .expected = "0XX1"},
    {.name = "X to 0 holds", .from = "X", .to = "0", .expected = "0101"},
    {.name = "0 to H holds", .from = "0", .to = "H", .expected = "0101"},
    {.name = "H to 1 holds", .from = "H", .to = "1", .expected = "0101"},
    {.name = "0 to X without the enable holds", .ce = "0", .from = "0", .to = "X", .expected = "0101"},
    {.name = "0 to X with clear", .sclr = "1", .from = "0", .to = "X", .expected = "0X0X"},
    {.name = "0 to X with set", .sset = "1", .from = "0", .to = "X", .expected = "X1X1"},
    {.name = "0 to X with init", .sinit = "1", .from = "0", .to = "X", .expected = "01XX"},
    {.name = "0 to X with clear X and set", .sclr = "X", .sset = "1", .from = "0", .to = "X", .expected = "XXXX"},
    {.name = "asynchronous clear", .aclr = "1", .to = "", .expected = "0000"},
    {.name = "asynchronous set", .aset = "1", .to = "", .expected = "1111"},
    {.name = "asynchronous init", .ainit = "1", .to = "", .expected = "1001"},
    {.name = "asynchronous clear wins over set", .aclr = "1", .aset = "1", .to = "", .expected = "0000"},
    {.name = "asynchronous clear wins over init", .aclr = "1", .ainit = "1", .to = "", .expected = "0000"},
    {.name = "asynchronous set wins over init", .aset = "1", .ainit = "1", .to = "", .expected = "1111"},
    {.name = "asynchronous clear wins over the clock", .aclr = "1", .expected = "0000"},
    {.name = "asynchronous init wins over the clock", .ainit = "1", .sclr = "1", .expected = "1001"},
    {.name = "clear X with set", .aclr = "X", .aset = "1", .to = "", .expected = "XXXX"},
    {.name = "clear X with set X", .aclr = "X", .aset = "X", .to = "", .expected = "XXXX"},
    {.name = "clear X alone merges", .aclr = "X", .to = "", .expected = "0X0X"},
    {.name = "set X alone merges", .aset = "X", .to = "", .expected = "X1X1"},
    {.name = "init X merges", .ainit = "X", .to = "", .expected = "XX01"},
    {.name = "clear X after a rising edge", .aclr = "X", .expected = "00XX"},
    {.name = "asynchronous clear H is not 1", .aclr = "H", .to = "", .expected = "0101"},
};

class ControlPriority : public ::testing::TestWithParam<Case> {};

TEST_P(ControlPriority, GivesTheRegisterValue) { EXPECT_EQ(run_case(GetParam()), GetParam().expected); }

// case_name turns each readable case name into a name gtest accepts as a test name.
INSTANTIATE_TEST_SUITE_P(Register, ControlPriority, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return case_name(info.param.name); });

// While both controls are '1', the clear wins and gives 0000. Releasing both in the same step
// leaves the register at XXXX.
TEST(Register, ClearAndSetReleasedTogetherGiveX) {
    RegisterBench r;
    r.load("0101");
    r.bench.set("aclr", "1");
    r.bench.set("aset", "1");
    r.settle();
    EXPECT_EQ(r.q_int(), "0000");
    r.bench.set("aclr", "0");
    r.bench.set("aset", "0");
    r.settle();
    EXPECT_EQ(r.q_int(), "XXXX");
}

// When only one of the two is released, the other still holds and decides the value: releasing the
// clear leaves the set (1111), releasing the set leaves the clear (0000).
TEST(Register, OnlyOneOfClearAndSetReleasedGivesNoX) {
    {
        RegisterBench r;
        r.bench.set("aclr", "1");
        r.bench.set("aset", "1");
        r.settle();
        r.bench.set("aclr", "0");
        r.settle();
        EXPECT_EQ(r.q_int(), "1111");
    }
    {
        RegisterBench r;
        r.bench.set("aclr", "1");
        r.bench.set("aset", "1");
        r.settle();
        r.bench.set("aset", "0");
        r.settle();
        EXPECT_EQ(r.q_int(), "0000");
    }
}

// The clock stays at '0' after load, so d changes with no edge and q_int keeps 0101.
TEST(Register, ADataChangeWithoutAClockEdgeChangesNothing) {
    RegisterBench r;
    r.load("0101");
    r.bench.set("d", "1110");
    r.settle();
    EXPECT_EQ(r.q_int(), "0101");
}

TEST(Register, FirstActivationTakesThePowerUpValueWhateverTheControls) {
    // The clear's internal signal starts at '1': the first activation still loads the power-up
    // value, and the clear's release a delta later changes nothing.
    std::string text = read_text("tests/fixtures/cores/fixture_register.didat");
    // The match has to be exact. If the fixture's text differs, find returns npos and
    // std::string::replace throws std::out_of_range, so the test fails loudly instead of running
    // on an unedited fixture.
    const std::string from = "{ name = \"aclr_int\", type = \"std_logic\", initial = \"0\" }";
    text.replace(text.find(from), from.size(), "{ name = \"aclr_int\", type = \"std_logic\", initial = \"1\" }");
    RegisterBench r(text);
    r.settle();
    EXPECT_EQ(r.q_int(), "1001");
    EXPECT_EQ(r.bench.get("q"), "1001");
}

// Timeline: the clear holds for 2 ns, then the set drives q_int to 1111 for only 500 ps. Over the
// next 6 x 250 = 1500 ps, q stays 0000, so that pulse never reaches q. A set held afterwards does
// not show on q at 999 ps but does by 1001 ps.
TEST(Register, OutputFollowsAfterTheDelayAndRejectsShorterPulses) {
    RegisterBench r;
    r.bench.set("aclr", "1");
    r.bench.run_for(2 * ns);
    EXPECT_EQ(r.bench.get("q"), "0000");
    // q_int is 1111 for 500 ps only.
    r.bench.set("aclr", "0");
    r.bench.set("aset", "1");
    r.bench.run_for(500 * ps);
    EXPECT_EQ(r.q_int(), "1111");
    r.bench.set("aset", "0");
    r.bench.set("aclr", "1");
    for (int step = 0; step < 6; ++step) {
        r.bench.run_for(250 * ps);
        EXPECT_EQ(r.bench.get("q"), "0000") << "at step " << step;
    }
    // A value held longer than the delay reaches q exactly the delay later.
    r.bench.set("aclr", "0");
    r.bench.set("aset", "1");
    r.bench.run_for(999 * ps);
    EXPECT_EQ(r.bench.get("q"), "0000");
    r.bench.run_for(2 * ps);
    EXPECT_EQ(r.bench.get("q"), "1111");
}

// ---- the design's specialisations ----

TEST(Register, DesignUnitsStartAtTheirPowerUpValueAndFollowTheirWiredControl) {
    // Counter 2: with its ce port '0', a cycle still loads d, because the enable is driven '1'
    // inside. Its sclr port is followed, so the next cycle clears the register.
    CoreModelBench c;
    c.elaborate("tamrelcorelib_a_1923907456_3212880686");  // counter 2: sclr wired
    c.set("d", "1010101010101010");
    c.set("ce", "0");
    c.bench.run_for(1 * ns);
    EXPECT_EQ(c.get("q_int"), std::string(16, '0'));
    c.cycle();  // the clock enable is driven '1' inside: its port is not followed
    EXPECT_EQ(c.get("q_int"), "1010101010101010");
    c.set("sclr", "1");
    c.cycle();
    EXPECT_EQ(c.get("q_int"), std::string(16, '0'));

    // Adder/subtractor 1 is the reverse case: with ce '0', the sclr port at '1' changes nothing.
    // Setting ce to '1' then loads d, and q shows it too.
    CoreModelBench a;
    a.elaborate("tamrelcorelib_a_2061725686_3212880686");  // adder/subtractor 1: ce wired
    a.set("d", "0000000011111111");
    a.set("ce", "0");
    a.set("sclr", "1");  // not followed: the clear stays '0' inside
    a.cycle();
    EXPECT_EQ(a.get("q_int"), std::string(16, '0'));
    a.set("ce", "1");
    a.cycle();
    EXPECT_EQ(a.get("q_int"), "0000000011111111");
    EXPECT_EQ(a.get("q"), "0000000011111111");
}

// ---- check_register_params ----

struct CheckCase {
    const char* name;
    // Each value replaces the text after "value = " in that generic's entry, exactly as it would
    // be written in the data file.
    std::vector<std::pair<std::string, std::string>> values;  // generic, new value (data-file text)
    // Check numbers run from 1 to 7. They are listed in the order the reports are expected, since
    // the comparison goes index by index.
    std::vector<std::pair<int, int>> reports;                 // check number, severity
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Some rules give two reports. For example, width 0 and width 259 each make check 3's failure and
// also check 6's warning, while width 258 makes only the warning.
const CheckCase kChecks[] = {
    {"design values pass", {}, {}},
    {"placement", {{"c_enable_rlocs", "1"}}, {{1, severity_warning}}},
    {"sync priority 0", {{"c_sync_priority", "0"}}, {{2, severity_failure}}},
    {"width 0", {{"c_width", "0"}}, {{3, severity_failure}, {6, severity_warning}}},
    {"width 258", {{"c_width", "258"}}, {{6, severity_warning}}},
    {"width 259", {{"c_width", "259"}}, {{3, severity_failure}, {6, severity_warning}}},
    {"ainit with aclr", {{"c_has_aclr", "1"}}, {{4, severity_failure}}},
    {"ainit with aset", {{"c_has_aset", "1"}}, {{4, severity_failure}}},
    {"sinit with sclr", {{"c_has_ainit", "0"}, {"c_has_sinit", "1"}, {"c_has_sclr", "1"}},
     {{5, severity_failure}}},
    {"ainit 2", {{"c_has_ainit", "2"}}, {{6, severity_warning}}},
    {"sinit with a short value", {{"c_has_ainit", "0"}, {"c_has_sinit", "1"}, {"c_sinit_val", "\"011\""}},
     {{7, severity_warning}}},
};

// The fixture with c_has_ainit = 1 (its init values have its width) and the given values.
std::string check_variant(const CheckCase& c) {
    // c_has_ainit is set to 1 first, so a case's own values override it. "sinit with sclr" uses
    // this to set it back to 0.
    std::string text = read_text("tests/fixtures/cores/fixture_register.didat");
    auto set = [&](const std::string& name, const std::string& value) {
        const std::string key = "{ name = \"" + name + "\", type = \"";
        const auto at = text.find(key);
        // 8 is the length of "value = "; the search starts at this generic's entry, so it finds
        // that entry's value.
        const auto value_at = text.find("value = ", at) + 8;
        const auto end = text.find(" }", value_at);
        text.replace(value_at, end - value_at, value);
        // A value of 3 characters needs the declared type narrowed to match. 14 is the length of
        // "string(1 to 4)", searched from this entry onward.
        if (name == "c_sinit_val") text.replace(text.find("string(1 to 4)", at), 14, "string(1 to 3)");
    };
    set("c_has_ainit", "1");
    for (const auto& [name, value] : c.values) set(name, value);
    return text;
}

class RegisterCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RegisterCheck, ReportsExactlyItsRules) {
    // Elaborating the variant runs the parameter check, and take_reports collects what that check
    // reported.
    RegisterBench r(check_variant(GetParam()));
    std::vector<std::pair<int, std::string>> expected;
    for (const auto& [k, severity] : GetParam().reports)
        expected.emplace_back(severity, std::string(reg::kCheckLength[k - 1], '?'));
    const auto got = r.take_reports();
    // First the number of reports must match. Then each report's severity is compared, and its
    // message must equal the check_k constant in the unit's image, read with its fixed length.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        const int k = GetParam().reports[i].first;
        EXPECT_EQ(got[i].first, expected[i].first) << "check " << k;
        // image("") is the elaborated top's image. The lambda maps check k to that constant's
        // offset in the fixture layout.
        const char* text = r.bench.image("") + [&] {
            const std::size_t offsets[] = {L::const_check_1, L::const_check_2, L::const_check_3, L::const_check_4,
                                           L::const_check_5, L::const_check_6, L::const_check_7};
            return offsets[k - 1];
        }();
        EXPECT_EQ(got[i].second, std::string(text, size_t(reg::kCheckLength[k - 1]))) << "check " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return case_name(info.param.name); });

// Every listed design unit's data file must declare check_1 to check_7 with string types of
// exactly the lengths in kCheckLength.
TEST(Register, CheckTextsHaveTheirLengthsInEveryUnit) {
    // A text of another length in a data file would be cut or overrun: the types fix the lengths.
    for (const char* unit : {"tamrelcorelib_a_0233392810_3212880686", "tamrelcorelib_a_1923907456_3212880686",
                             "tamrelcorelib_a_2061725686_3212880686", "tamrelcorelib_a_2650720609_3212880686"}) {
        const std::string text = read_text(data_file(unit));
        for (int k = 1; k <= 7; ++k) {
            const std::string key = "{ name = \"check_" + std::to_string(k) + "\", type = \"string(1 to " +
                                    std::to_string(reg::kCheckLength[k - 1]) + ")\"";
            EXPECT_NE(text.find(key), std::string::npos) << unit << " check " << k;
        }
    }
}

}  // namespace
