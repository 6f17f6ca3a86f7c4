// The support package's message builders: what each writes, in which order, with which
// severity, and that nothing is left allocated.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/qni_services.h"
#include "primitives/support/primitive_support_package.h"
#include "support_test_values.h"

using namespace support_test;
using nelto::testbench::ns;

namespace {

// The nine strings of a parameter-value message.
struct ParameterTexts {
    Str heading{""}, parameter{""}, unit{""}, instance{""}, value{""}, value_unit{""}, expected_text{""},
        expected_values{""}, closing{""};
};

class SupportMessages : public ::testing::Test {
protected:
    SupportBench s;
    char* image() { return s.image; }
    const std::vector<nelto::engine::Report>& reports() { return s.bench.reports(); }

    void report_string(const ParameterTexts& t, uint8_t severity) {
        dolmin_p_3222816464_sub_3472237771_279109243(
            image(), nullptr, t.heading.p(), t.heading.b(), t.parameter.p(), t.parameter.b(), t.unit.p(), t.unit.b(),
            t.instance.p(), t.instance.b(), t.value.p(), t.value.b(), t.value_unit.p(), t.value_unit.b(),
            t.expected_text.p(), t.expected_text.b(), t.expected_values.p(), t.expected_values.b(), t.closing.p(),
            t.closing.b(), severity);
    }
    std::string only_message() {
        EXPECT_EQ(reports().size(), 1u);
        return reports().empty() ? std::string() : reports().back().message;
    }
};

TEST_F(SupportMessages, ParameterValueStringWithOnlyAValueIs47CharactersAtTheCallersSeverity) {
    ParameterTexts t;
    t.value = Str("ABCD");
    for (uint8_t severity = 0; severity <= 3; ++severity) {
        s.bench.clear_reports();
        report_string(t, severity);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].severity, severity);
        EXPECT_EQ(reports()[0].message.size(), 47u);
        EXPECT_EQ(reports()[0].message.substr(41), "ABCD.\n");
    }
}

TEST_F(SupportMessages, ParameterValueStringPiecesInOrder) {
    ParameterTexts t;
    t.heading = Str("HEAD:");
    t.parameter = Str("WRITE_MODE_A");
    t.unit = Str("RAMB16");
    t.instance = Str("u1");
    t.value = Str("SOMETIMES");
    t.value_unit = Str("ns");
    t.expected_text = Str("Legal values: ");
    t.expected_values = Str("1 or 2");
    t.closing = Str(" [end]");
    report_string(t, 3);
    EXPECT_EQ(only_message(),
              "HEAD: The parameter WRITE_MODE_A of RAMB16 instance u1 has value: SOMETIMESns.\n"
              "Legal values: 1 or 2ns [end]");
}

TEST_F(SupportMessages, ParameterValueBuildersWriteTheirValueTypes) {
    const Str heading("H"), name("P"), unit(""), instance(""), value_unit(""), expected("E="), values("v"), closing("");
    auto common_end = [&](const std::string& value, const std::string& expected_values) {
        return "H The parameter P of  instance  has value: " + value + ".\nE=" + expected_values;
    };
    dolmin_p_3222816464_sub_2797092198_279109243(image(), nullptr, heading.p(), heading.b(), name.p(), name.b(),
                                                 unit.p(), unit.b(), instance.p(), instance.b(), -15, value_unit.p(),
                                                 value_unit.b(), expected.p(), expected.b(), 2048, closing.p(),
                                                 closing.b(), 2);
    EXPECT_EQ(only_message(), common_end("-15", "2048"));
    s.bench.clear_reports();
    dolmin_p_3222816464_sub_2926893151_279109243(image(), nullptr, heading.p(), heading.b(), name.p(), name.b(),
                                                 unit.p(), unit.b(), instance.p(), instance.b(), 1, value_unit.p(),
                                                 value_unit.b(), expected.p(), expected.b(), values.p(), values.b(),
                                                 closing.p(), closing.b(), 1);
    std::string boolean_message = only_message();  // the image's letter case is text I/O's business
    for (char& c : boolean_message) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(boolean_message, "h the parameter p of  instance  has value: true.\ne=v");
    s.bench.clear_reports();
    dolmin_p_3222816464_sub_2788155168_279109243(image(), nullptr, heading.p(), heading.b(), name.p(), name.b(),
                                                 unit.p(), unit.b(), instance.p(), instance.b(), 42, value_unit.p(),
                                                 value_unit.b(), expected.p(), expected.b(), values.p(), values.b(),
                                                 closing.p(), closing.b(), 2);
    EXPECT_EQ(only_message(), common_end("42", "v"));
    EXPECT_EQ(reports()[0].severity, 2);
    s.bench.clear_reports();
    dolmin_p_3222816464_sub_2550509707_279109243(image(), nullptr, heading.p(), heading.b(), name.p(), name.b(),
                                                 unit.p(), unit.b(), instance.p(), instance.b(), 2.5, value_unit.p(),
                                                 value_unit.b(), expected.p(), expected.b(), values.p(), values.b(),
                                                 closing.p(), closing.b(), 0);
    EXPECT_EQ(only_message(), common_end("2.5", "v"));  // REAL'IMAGE, as other simulators write it
}

TEST_F(SupportMessages, TimeAddressMessageWritesTheTimeAndTheAddressesOfItsKind) {
    // A design with nothing to do lets the time advance.
    s.bench.add_unit("format = 1\nunit = \"idle_top\"\nkind = \"architecture\"\nsource = \"idle.vhd\"\n");
    s.bench.elaborate("idle_top");
    s.bench.run_for(7 * ns);
    const Str memory("RAMB16"), instance("u_ram"), what("collision");
    const Slv address1("11000000000001");  // 14 elements: four digits, the top one padded
    const Slv address2("1010");
    struct Case {
        uint8_t kind;
        std::vector<std::string> present, absent;
        size_t fixed;  // characters of fixed text
    };
    const Case cases[] = {
        {0, {"3001 (hex)"}, {" a (hex)"}, 2 + 20 + 1 + 33 + 7 + 68 + 91},
        {1, {" a (hex)"}, {"3001"}, 2 + 20 + 1 + 33 + 7 + 68 + 91},
        {2, {"3001 (hex)", " a (hex)"}, {}, 2 + 20 + 1 + 95 + 53 + 7 + 31 + 7 + 23},
    };
    for (const auto& c : cases) {
        s.bench.clear_reports();
        dolmin_p_3222816464_sub_3573479399_279109243(image(), nullptr, memory.p(), memory.b(), instance.p(),
                                                     instance.b(), what.p(), what.b(), c.kind, address1.p(),
                                                     address1.b(), address2.p(), address2.b(), 1);
        const std::string m = only_message();
        EXPECT_EQ(reports()[0].severity, 1);
        EXPECT_EQ(m.rfind("RAMB16u_ram: collision", 0), 0u) << m;
        EXPECT_NE(m.find(" 7 ns.\n"), std::string::npos) << m;
        const size_t hex = c.kind == 0 ? 4 : c.kind == 1 ? 1 : 5;
        EXPECT_EQ(m.size(), 6 + 5 + 9 + std::string("7 ns").size() + 1 + c.fixed + hex) << int(c.kind);
        for (const auto& p : c.present) EXPECT_NE(m.find(p), std::string::npos) << int(c.kind) << " " << p;
        for (const auto& a : c.absent) EXPECT_EQ(m.find(a), std::string::npos) << int(c.kind) << " " << a;
    }
}

TEST_F(SupportMessages, StringValueMessageReportsNothingAtOnePicosecond) {
    const Str text("anything");
    dolmin_p_3222816464_sub_415948829_279109243(image(), nullptr, text.p(), text.b());
    EXPECT_TRUE(reports().empty());
}

}  // namespace
