// The memory-initialisation file reader and writer of core_utility_package on temporary files:
// the last line, short lines, CRLF line ends, files that cannot be opened, refused sizes, and a
// round trip.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core_test_values.h"
#include "platform/engine/core/engine_state.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/core_utility/utility_internal.h"

using namespace core_test;
namespace cu = nelto::cores::core_utility;
namespace T = nelto::cores::core_utility_detail::text_length;
namespace L = layout::tamrelcorelib_p_1837083571;
namespace fs = std::filesystem;
using nelto::engine::RunAborted;

namespace {

using Reports = std::vector<std::pair<int, std::string>>;

class MemInitFile : public ::testing::Test {
protected:
    CoreBench c;
    fs::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("nelto_mem_init_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        nelto::engine::engine().options.data_root = dir.string();  // files read lie below the data root
    }
    void TearDown() override { fs::remove_all(dir); }

    char* image() { return c.utility(); }
    std::string text(std::size_t offset, int32_t length) { return std::string(image() + offset, size_t(length)); }

    std::string file_with(const std::string& name, const std::string& content) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The reader's result as text, leftmost element (the last word's first character) first.
    std::string read(const std::string& path, int32_t limit, int32_t width, int32_t depth, vector_bounds* bounds = nullptr) {
        const Str name(path);
        vector_bounds b{};
        const uint8_t* v = cu::read_mem_init_file(image(), &b, name.p(), name.b(), limit, width, depth);
        if (bounds) *bounds = b;
        return logic_text(v, b.length);
    }
    uint8_t write(const std::string& path, int32_t depth, int32_t width, const Slv& data) {
        const Str name(path);
        return cu::write_mem_init_file(image(), name.p(), name.b(), depth, width, data.p(), data.b());
    }
};

TEST_F(MemInitFile, ReaderTakesLineKAsWordK) {
    struct Case {
        const char* what;
        std::string content;
        int32_t limit, width, depth;
        std::string expected;  // words depth - 1 down to 0
    };
    const Case cases[] = {
        {"three lines for four words", "00000001\n00000010\n10000000\n", 4, 8, 4,
         "00000000" "10000000" "00000010" "00000001"},
        {"the last line without its line end", "0001\n0010", 4, 4, 2, "0010" "0001"},
        {"more lines than words", "0001\n0010\n0100\n1000\n", 4, 4, 2, "0010" "0001"},
        {"a limit below the depth", "0001\n0010\n0100\n1000\n1111\n1111\n1111\n", 4, 4, 6,
         "0000" "0000" "1000" "0100" "0010" "0001"},
        {"characters after the width", "1111 more text\n", 1, 4, 1, "1111"},
        {"only '1' is one", "10x1\n1Z1H\n", 2, 4, 2, "1010" "1001"},
        {"CRLF line ends", "1010\r\n0101\r\n", 2, 4, 2, "0101" "1010"},
        {"an empty file", "", 3, 4, 3, "000000000000"},
        {"a negative limit reads nothing", "1111\n", -1, 4, 1, "0000"},
    };
    for (const auto& k : cases) {
        const std::string path = file_with("words.txt", k.content);
        vector_bounds b{};
        EXPECT_EQ(read(path, k.limit, k.width, k.depth, &b), k.expected) << k.what;
        EXPECT_TRUE(same_bounds(b, {k.width * k.depth - 1, 0, -1, k.width * k.depth})) << k.what;
        EXPECT_TRUE(c.take_reports().empty()) << k.what;
    }
}

TEST_F(MemInitFile, ShortLinesAreFailuresAndKeepWhatTheReadLeft) {
    const std::string short_line = text(L::const_mem_read_failure, T::mem_read_failure);
    struct Case {
        const char* what;
        std::string content;
        std::string expected;
        int failures;
    };
    const Case cases[] = {
        // The string keeps the line before; a first short line leaves NUL characters: '0'.
        {"after a full line", "1100\n101\n", "1100" "1100", 1},
        {"the first line", "101\n1001\n", "1001" "0000", 1},
        {"a CR is not a character of the line", "1100\r\n111\r\n", "1100" "1100", 1},
        {"an empty line", "1100\n\n", "1100" "1100", 1},
    };
    for (const auto& k : cases) {
        const std::string path = file_with("short.txt", k.content);
        EXPECT_EQ(read(path, 2, 4, 2), k.expected) << k.what;
        EXPECT_EQ(c.take_reports(), Reports(size_t(k.failures), {severity_failure, short_line + path})) << k.what;
    }
}

TEST_F(MemInitFile, ReaderOfAFileThatCannotBeOpened) {
    const std::string path = (dir / "missing.txt").string();
    vector_bounds b{};
    EXPECT_EQ(read(path, 4, 4, 2, &b), "00000000");
    EXPECT_TRUE(same_bounds(b, {7, 0, -1, 8}));
    EXPECT_EQ(c.take_reports(), Reports({{severity_failure, text(L::const_mem_open_failure, T::mem_open_failure) + path}}));
}

TEST_F(MemInitFile, RefusedSizes) {
    const std::string path = file_with("words.txt", "1111\n");
    const Reports refused{{severity_failure, text(L::const_mem_size_failure, T::mem_size_failure)}};
    const std::tuple<int32_t, int32_t> sizes[] = {{4, 0}, {0, 1}, {-1, 4}, {4, -2}, {65536, 65536}, {INT32_MIN, -1}};
    for (const auto& [width, depth] : sizes) {
        vector_bounds b{};
        EXPECT_EQ(read(path, 4, width, depth, &b), "") << width << " x " << depth;
        EXPECT_TRUE(same_bounds(b, {-1, 0, -1, 0}));
        EXPECT_EQ(c.take_reports(), refused) << width << " x " << depth;
    }
    const std::string out = (dir / "out.txt").string();
    const Reports note{{severity_note, text(L::const_mem_write_note, T::mem_write_note) + out}};
    EXPECT_EQ(write(out, 0, 4, Slv("")), 0);
    EXPECT_EQ(c.take_reports(), Reports({note[0], refused[0]}));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(MemInitFile, WriterLayout) {
    const std::string path = (dir / "out.txt").string();
    const std::string note = text(L::const_mem_write_note, T::mem_write_note) + path;
    // Data of two words for a depth of 3: the '0' fill follows the data's rightmost element, and
    // the first line holds the padded data's last word.
    EXPECT_EQ(write(path, 3, 4, Slv("10100011")), 1);
    EXPECT_EQ(contents(path), "0000\n0011\n1010\n");
    EXPECT_EQ(c.take_reports(), Reports({{severity_note, note}}));
    // Data indexed (depth x width - 1 downto 0): line k holds word k.
    EXPECT_EQ(write(path, 2, 3, Slv("110001")), 1);
    EXPECT_EQ(contents(path), "001\n110\n");
    c.take_reports();
    // No data at all: every word '0'.
    EXPECT_EQ(write(path, 1, 4, Slv("")), 1);
    EXPECT_EQ(contents(path), "0000\n");
    c.take_reports();
    // Metavalues are written as '0', each with an error report.
    EXPECT_EQ(write(path, 1, 4, Slv("1XH0")), 1);
    EXPECT_EQ(contents(path), "1000\n");
    const auto error = std::make_pair(int(severity_error), text(L::const_logic_to_bits_error, T::logic_to_bits_error));
    EXPECT_EQ(c.take_reports(), Reports({{severity_note, note}, error, error}));
}

TEST_F(MemInitFile, WriterOfAFileThatCannotBeOpenedReportsNoSuccess) {
    const std::string path = (dir / "no_such_directory" / "out.txt").string();
    EXPECT_EQ(write(path, 1, 4, Slv("1010")), 0);
    EXPECT_EQ(c.take_reports(),
              Reports({{severity_note, text(L::const_mem_write_note, T::mem_write_note) + path},
                       {severity_failure, text(L::const_mem_write_open_failure, T::mem_write_open_failure)}}));
}

TEST_F(MemInitFile, WriterDataLongerThanTheMemoryEndsTheRun) {
    const std::string path = (dir / "out.txt").string();
    EXPECT_THROW(write(path, 1, 4, Slv("10101")), RunAborted);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(MemInitFile, RoundTrip) {
    const std::string path = (dir / "round.txt").string();
    const std::string data = "1011" "0000" "1111" "0110" "1001";  // words 4 down to 0
    ASSERT_EQ(write(path, 5, 4, Slv(data)), 1);
    EXPECT_EQ(read(path, 5, 4, 5), data);
    EXPECT_EQ(read(path, 3, 4, 5), "0000" "0000" "1111" "0110" "1001");  // the limit: words 0 to 2
}

}  // namespace
