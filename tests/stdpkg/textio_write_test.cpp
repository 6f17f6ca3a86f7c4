// The texts of std.textio's WRITE procedures and the line they build.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

#include "engine/qni_services.h"
#include "platform/stdpkg/text_format.h"
#include "textio_lines.h"

using namespace stdpkg_test;

namespace {

constexpr uint8_t right = 0, left = 1;

std::string line_string(access_object& line) {
    if (qni_access_variable_is_null(&line)) return {};
    const access_value* v = qni_access_variable_all(&line);
    return char_text(v->data, v->bounds->length);
}

}  // namespace

TEST(TextioWrite, EachValueKindWithJustificationAndField) {
    const auto bv = bits("1010");
    const vector_bounds bv_bounds{3, 0, -1, 4};
    const struct {
        const char* what;
        std::function<void(access_object*)> write;
        std::string expected;
    } cases[] = {
        {"string", [](access_object* l) { write_string(l, "abc"); }, "abc"},
        {"string right in 6", [](access_object* l) { write_string(l, "abc", right, 6); }, "   abc"},
        {"string left in 6", [](access_object* l) { write_string(l, "abc", left, 6); }, "abc   "},
        {"string longer than its field", [](access_object* l) { write_string(l, "abcdef", right, 2); }, "abcdef"},
        {"empty string", [](access_object* l) { write_string(l, ""); }, ""},
        {"character", [](access_object* l) { std_textio_write4(nullptr, nullptr, l, 'x', left, 3); }, "x  "},
        {"line feed", [](access_object* l) { std_textio_write4(nullptr, nullptr, l, 10, right, 0); }, "\n"},
        {"integer", [](access_object* l) { std_textio_write5(nullptr, nullptr, l, 42, right, 5); }, "   42"},
        {"lowest integer", [](access_object* l) { std_textio_write5(nullptr, nullptr, l, INT32_MIN, right, 0); },
         "-2147483648"},
        {"boolean true", [](access_object* l) { std_textio_write3(nullptr, nullptr, l, 1, right, 0); }, "TRUE"},
        {"boolean false", [](access_object* l) { std_textio_write3(nullptr, nullptr, l, 0, left, 7); }, "FALSE  "},
        {"bit vector", [&](access_object* l) { std_textio_write2(nullptr, nullptr, l, bv.data(), &bv_bounds, 0, 0); },
         "1010"},
        {"real as its image", [](access_object* l) { std_textio_write6(nullptr, nullptr, l, 3.5, 0, 0, 0); }, "3.5"},
        {"small real", [](access_object* l) { std_textio_write6(nullptr, nullptr, l, 1e-23, 0, 0, 0); },
         "1.0e-23"},
        {"real image in a field", [](access_object* l) { std_textio_write6(nullptr, nullptr, l, 2.0, 0, 6, 0); },
         "   2.0"},
        {"real with digits", [](access_object* l) { std_textio_write6(nullptr, nullptr, l, -0.125, 0, 8, 3); },
         "  -0.125"},
        // 309 digits before the point and 300 after: no text is cut short.
        {"lowest real with 300 digits",
         [](access_object* l) { std_textio_write6(nullptr, nullptr, l, -1.7976931348623157e308, 0, 0, 300); },
         "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817"
         "154045895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850"
         "845513394230458323690322294816580855933212334827479782620414472316873817718091929988125040402618412485"
         "8368." + std::string(300, '0')},
        {"time in ns", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 5000, 0, 0, 1000); }, "5 ns"},
        {"fractional ns", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 5500, 0, 0, 1000); },
         "5.5 ns"},
        {"one ps in ns", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 1, 0, 0, 1000); }, "0.001 ns"},
        {"negative time", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, -1500000, 0, 0, 1000000); },
         "-1.5 us"},
        {"zero time", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 0, 1, 6, 1000); }, "0 ns  "},
        {"time in ps", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 123, 0, 0, 1); }, "123 ps"},
        {"time in minutes", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, 90000000000000, 0, 0, 60000000000000); },
         "1.5 min"},
        {"lowest time", [](access_object* l) { std_textio_write8(nullptr, nullptr, l, INT64_MIN, 0, 0, 1); },
         "-9223372036854775808 ps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        access_object line{};
        c.write(&line);
        EXPECT_EQ(line_string(line), c.expected);
        qni_access_variable_delete(&line);
    }
}

TEST(TextioWrite, WritesAppendToTheLine) {
    access_object line{};
    write_string(&line, "at ");
    std_textio_write8(nullptr, nullptr, &line, 20000, 0, 0, 1000);
    std_textio_write4(nullptr, nullptr, &line, ':', 0, 0);
    std_textio_write5(nullptr, nullptr, &line, -7, 0, 3);
    EXPECT_EQ(line_string(line), "at 20 ns: -7");
    // Many small writes outgrow the first block; the text stays whole.
    std::string expected = line_string(line);
    for (int i = 0; i < 5000; ++i) {
        std_textio_write4(nullptr, nullptr, &line, uint8_t('a' + i % 26), 0, 0);
        expected += char('a' + i % 26);
    }
    EXPECT_EQ(line_string(line), expected);
    qni_access_variable_delete(&line);
}

TEST(TextioWrite, TimeWithAnUnknownUnitIsAnError) {
    ReportCapture reports;
    access_object line{};
    for (int64_t unit : {int64_t(0), int64_t(7), int64_t(-1000)}) {
        std_textio_write8(nullptr, nullptr, &line, 5000, 0, 0, unit);
    }
    EXPECT_EQ(reports.count(severity_error), 3);
    EXPECT_TRUE(reports.mentions("is not a unit of TIME"));
    EXPECT_TRUE(qni_access_variable_is_null(&line));
}

// DIGITS 0 writes REAL'IMAGE: the fewest digits that read back as the same value, always with a
// digit after the point, in exponent form only for very small and very large magnitudes.
TEST(TextioWrite, RealImage) {
    const struct {
        double value;
        const char* image;
    } cases[] = {
        {3.5, "3.5"},
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-2.25, "-2.25"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1.0e-5"},
        {2.5e-7, "2.5e-7"},
        {1e16, "10000000000000000.0"},
        {1e17, "1.0e+17"},
        {-6.02214076e23, "-6.02214076e+23"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5.0e-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nelto::stdpkg::real_text(c.value, 0), c.image);
        EXPECT_EQ(std::strtod(nelto::stdpkg::real_text(c.value, 0).c_str(), nullptr), c.value) << c.image;
    }
}
