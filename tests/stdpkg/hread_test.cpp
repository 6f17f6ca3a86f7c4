// HREAD with GOOD of std_logic_textio, on well-formed and malformed text.
#include <gtest/gtest.h>

#include "platform/stdpkg/std_logic_textio.h"
#include "textio_lines.h"

using namespace stdpkg_test;

TEST(Hread, WellFormedAndMalformedLines) {
    const struct {
        const char* line;  // nullptr: a null line
        int32_t width;
        bool good;
        const char* value;  // "" for '0' in every element
        const char* rest;
        int errors;
    } cases[] = {
        {"1A", 8, true, "00011010", "", 0},
        {"  \t\r1a zz", 8, true, "00011010", " zz", 0},  // leading blanks, lower case
        {"fF", 4, true, "1111", "F", 0},                   // one digit per 4-element word
        {"@00000010", 32, false, "", "00000010", 0},      // '@' is no digit; it is consumed
        {"0000001G", 32, false, "", "", 0},               // a bad digit among the rest
        {"G1", 8, false, "", "1", 0},                     // a bad first digit
        {"12", 12, false, "", "2", 0},                    // too few digits: the rest is not read
        {" 5", 8, false, "", "", 0},
        {"DEADbeef", 32, true, "11011110101011011011111011101111", "", 0},
        {"12", 6, false, "", "12", 0},                    // length not a multiple of 4: nothing read
        {"12", 0, false, "", "12", 0},
        {"", 4, false, "", "", 1},                        // nothing left: the character READ fails
        {"   \t", 4, false, "", "", 1},                   // only blanks: the same, once
        {nullptr, 4, false, "", "(null)", 1},
        {"-1", 4, false, "", "1", 0},
        {"x", 4, false, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line ? c.line : "(null)") + " width " + std::to_string(c.width));
        ReportCapture reports;
        access_object line{};
        if (c.line) write_string(&line, c.line);
        Slv value(std::string(size_t(c.width), '1'));  // HREAD overwrites it on every path
        uint8_t good = 7;
        ieee_std_logic_textio_hread_good(nullptr, nullptr, &line, value.data.data(), value.b(), &good);
        EXPECT_EQ(good, c.good ? 1 : 0);
        const std::string expected = *c.value ? std::string(c.value) : std::string(size_t(c.width), '0');
        EXPECT_EQ(logic_text(value.p(), c.width), expected);
        EXPECT_EQ(line_text(&line), c.rest);
        EXPECT_EQ(reports.count(severity_error), c.errors);
        qni_access_variable_delete(&line);
    }
}

TEST(Hread, ReadsWordsOneAfterAnotherFromOneLine) {
    access_object line{};
    write_string(&line, "0123 A");
    std::string words;
    Slv word("0000");
    uint8_t good = 0;
    for (int i = 0; i < 5; ++i) {
        ieee_std_logic_textio_hread_good(nullptr, nullptr, &line, word.data.data(), word.b(), &good);
        ASSERT_TRUE(good) << i;
        words += logic_text(word.p(), 4) + " ";
    }
    EXPECT_EQ(words, "0000 0001 0010 0011 1010 ");
    EXPECT_EQ(line_text(&line), "");
    qni_access_variable_delete(&line);
}
