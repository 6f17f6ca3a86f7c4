// READ of a CHARACTER and of a STRING from a line.
#include <gtest/gtest.h>

#include "textio_lines.h"

using namespace stdpkg_test;

TEST(TextioRead, StringWithGood) {
    const struct {
        const char* line;  // nullptr: a null line
        int32_t width;
        bool good;
        const char* value;  // what the string holds afterwards (it starts as '#' characters)
        const char* rest;
    } cases[] = {
        {"0110 tail", 4, true, "0110", " tail"},
        {"ab", 2, true, "ab", ""},
        {"ab", 3, false, "###", "ab"},
        {"", 1, false, "#", ""},
        {nullptr, 2, false, "##", "(null)"},
        {"xyz", 0, true, "", "xyz"},
        {"  lead", 3, true, "  l", "ead"},  // no blanks are skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(null)");
        access_object line{};
        if (c.line) write_string(&line, c.line);
        std::vector<uint8_t> value(size_t(c.width), '#');
        const vector_bounds bounds{c.width, 1, -1, c.width};
        uint8_t good = 7;
        std_textio_read13(nullptr, nullptr, &line, value.data(), &bounds, &good);
        EXPECT_EQ(good, c.good ? 1 : 0);
        EXPECT_EQ(char_text(value.data(), c.width), c.value);
        EXPECT_EQ(line_text(&line), c.rest);
        qni_access_variable_delete(&line);
    }
}

TEST(TextioRead, CharacterFromAnExhaustedLineIsAnError) {
    ReportCapture reports;
    access_object line{};
    write_string(&line, "@");
    uint8_t c = 0;
    std_textio_read8(nullptr, nullptr, &line, &c);
    EXPECT_EQ(c, '@');
    EXPECT_TRUE(reports.reports.empty());
    std_textio_read8(nullptr, nullptr, &line, &c);  // empty line
    EXPECT_EQ(c, '@');
    qni_access_variable_delete(&line);
    std_textio_read8(nullptr, nullptr, &line, &c);  // null line
    EXPECT_EQ(reports.count(severity_error), 2);
    EXPECT_TRUE(reports.mentions("READ(CHARACTER)"));
}
