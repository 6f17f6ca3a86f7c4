// Signal references as the data-file reader reads them: the short forms ("a", "a(3)") read
// without the general scanner must read exactly as the scanner reads the same reference spelled
// with spaces, and malformed ones fail as before.
#include <gtest/gtest.h>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {
namespace {

std::string shown(const SignalRef& ref) {
    std::string s = ref.package + "|" + ref.name + "|" + std::to_string(ref.line);
    if (ref.slice)
        s += "|" + std::to_string(ref.slice->left) + "," + std::to_string(ref.slice->right) + "," +
             std::to_string(ref.slice->direction);
    return s;
}

std::string read(std::string_view text) {
    try {
        return shown(parse_signal_ref(text, "f.didat", 7, "p"));
    } catch (const DataFileError& e) {
        return std::string("error ") + e.what();
    }
}

TEST(SignalRef, ShortFormsReadAsTheScannerReadsThemSpelledOut) {
    const struct {
        const char* plain;
        const char* spaced;  // the scanner's way through
        const char* expected;
    } cases[] = {
        {"Clk", " clk ", "|clk|7"},
        {"io_wdata(0)", "io_wdata( 0 )", "|io_wdata|7|0,0,0"},
        {"bus(31)", "bus (31)", "|bus|7|31,31,0"},
        {"bus(123456789)", "bus( 123456789)", "|bus|7|123456789,123456789,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.plain), c.expected) << c.plain;
        EXPECT_EQ(read(c.spaced), c.expected) << c.spaced;
    }
}

TEST(SignalRef, OtherFormsGoThroughTheScanner) {
    EXPECT_EQ(read("d(7 downto 4)"), "|d|7|7,4,-1");
    EXPECT_EQ(read("pkg.s(2)"), "pkg|s|7|2,2,1");
    EXPECT_EQ(read("d(-1)"), "|d|7|-1,-1,0");
    EXPECT_EQ(read("d(03)"), "|d|7|3,3,0");
    for (const char* bad : {"d(", "d()", "d(3", "d(3)x", "d((3))", "(3)", "d(9999999999)", "d__x(1)"})
        EXPECT_EQ(read(bad).rfind("error f.didat:7: 'p': bad signal reference", 0), 0u) << bad << ": " << read(bad);
}

}  // namespace
}  // namespace nelto::engine::data_file_detail
