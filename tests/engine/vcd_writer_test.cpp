#include "platform/engine/recording/vcd_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/recording/glob.h"

namespace nelto::engine {
namespace {

std::string without_date_line(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.rfind("$date", 0) != 0) out += line + '\n';
    }
    return out;
}

template <typename T>
std::vector<uint8_t> bytes_of(T value) {
    std::vector<uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// A small design with every kind of variable, an alias, a name that needs cleaning
// and an empty vector, dumped over three time steps.
std::string write_sample() {
    std::ostringstream out;
    VcdWriter vcd(out);
    vcd.header("nelto_sim 0.1.0");
    vcd.push_scope("sim_top");
    std::string clk = vcd.declare("clk", VcdKind::logic, 1);
    std::string bus = vcd.declare("data bus", VcdKind::logic_vector, 4);
    std::string bit = vcd.declare("done", VcdKind::bit, 1);
    std::string bits = vcd.declare("mode", VcdKind::bit_vector, 3);
    std::string flag = vcd.declare("ready", VcdKind::boolean, 1);
    std::string count = vcd.declare("count", VcdKind::integer, 32);
    std::string ratio = vcd.declare("ratio", VcdKind::real, 64);
    std::string period = vcd.declare("period", VcdKind::time, 64);
    std::string state = vcd.declare("state", VcdKind::enumeration, 8);
    std::string letter = vcd.declare("letter", VcdKind::character, 8);
    std::string empty = vcd.declare("nothing", VcdKind::logic_vector, 0);
    vcd.push_scope("uut");
    vcd.declare("clk_in", VcdKind::logic, 1, clk);
    vcd.pop_scope();
    vcd.pop_scope();
    vcd.end_definitions();

    vcd.begin_initial_dump();
    vcd.change(clk, VcdKind::logic, 1, std::vector<uint8_t>{0}.data());
    vcd.change(bus, VcdKind::logic_vector, 4, std::vector<uint8_t>{0, 1, 4, 8}.data());
    vcd.change(bit, VcdKind::bit, 1, std::vector<uint8_t>{0}.data());
    vcd.change(bits, VcdKind::bit_vector, 3, std::vector<uint8_t>{1, 0, 1}.data());
    vcd.change(flag, VcdKind::boolean, 1, std::vector<uint8_t>{1}.data());
    vcd.change(count, VcdKind::integer, 32, bytes_of(int32_t(0)).data());
    vcd.change(ratio, VcdKind::real, 64, bytes_of(0.1).data());
    vcd.change(period, VcdKind::time, 64, bytes_of(int64_t(10'000)).data());
    vcd.change(state, VcdKind::enumeration, 8, std::vector<uint8_t>{0}.data());
    vcd.change(letter, VcdKind::character, 8, std::vector<uint8_t>{'A'}.data());
    vcd.change(empty, VcdKind::logic_vector, 0, nullptr);
    vcd.end_initial_dump();

    vcd.set_time(0);  // already written by the initial dump
    vcd.change(clk, VcdKind::logic, 1, std::vector<uint8_t>{2}.data());
    vcd.set_time(5000);
    vcd.set_time(5000);
    vcd.change(clk, VcdKind::logic, 1, std::vector<uint8_t>{3}.data());
    vcd.change(bus, VcdKind::logic_vector, 4, std::vector<uint8_t>{2, 3, 5, 6}.data());
    vcd.change(count, VcdKind::integer, 32, bytes_of(int32_t(5)).data());
    vcd.change(state, VcdKind::enumeration, 8, std::vector<uint8_t>{3}.data());
    vcd.set_time(10'000);
    vcd.change(clk, VcdKind::logic, 1, std::vector<uint8_t>{7}.data());
    vcd.change(bus, VcdKind::logic_vector, 4, std::vector<uint8_t>{8, 7, 9, 200}.data());  // out of range: x
    vcd.change(bit, VcdKind::bit, 1, std::vector<uint8_t>{1}.data());
    vcd.change(flag, VcdKind::boolean, 1, std::vector<uint8_t>{0}.data());
    vcd.change(count, VcdKind::integer, 32, bytes_of(int32_t(-2)).data());
    vcd.change(ratio, VcdKind::real, 64, bytes_of(-1.5e300).data());
    vcd.change(period, VcdKind::time, 64, bytes_of(int64_t(-1)).data());
    return out.str();
}

TEST(VcdWriter, MatchesGoldenFile) {
    std::string text = write_sample();
    EXPECT_EQ(text.rfind("$date ", 0), 0u);
    std::ifstream golden(NELTO_SOURCE_DIR "/tests/fixtures/vcd/writer_golden.vcd");
    ASSERT_TRUE(golden) << "missing golden file";
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(without_date_line(text), without_date_line(expected.str()));
}

TEST(VcdWriter, IdentifiersAreShortestFirstAndUnique) {
    std::ostringstream out;
    VcdWriter vcd(out);
    std::set<std::string> seen;
    std::vector<std::string> ids;
    for (int i = 0; i < 94 * 95 + 2; ++i) {
        ids.push_back(vcd.declare("v", VcdKind::bit, 1));
        EXPECT_TRUE(seen.insert(ids.back()).second) << ids.back();
        for (char c : ids.back()) ASSERT_TRUE(c >= 33 && c <= 126);
    }
    EXPECT_EQ(ids[0], "!");
    EXPECT_EQ(ids[93], "~");
    EXPECT_EQ(ids[94].size(), 2u);
    EXPECT_EQ(ids[94 * 95 - 1].size(), 2u);
    EXPECT_EQ(ids[94 * 95].size(), 3u);
}

TEST(VcdWriter, ClosesOpenScopesAndRejectsAnUnbalancedPop) {
    std::ostringstream out;
    VcdWriter vcd(out);
    vcd.push_scope("a");
    vcd.push_scope("b");
    vcd.end_definitions();
    EXPECT_EQ(out.str(), "$scope module a $end\n$scope module b $end\n$upscope $end\n$upscope $end\n"
                         "$enddefinitions $end\n");
    EXPECT_THROW(vcd.pop_scope(), std::logic_error);
}

TEST(Glob, Matches) {
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"*", ":sim_top:uut/clk", true},
        {"*clk", ":sim_top:uut:clk", true},
        {":sim_top:*", ":sim_top:uut:clk", true},
        {":sim_top:*:clk", ":sim_top:a:b:clk", true},
        {"*clk", ":sim_top:clk_in", false},
        {"clk", "CLK", false},
        {"c?k", "clk", true},
        {"c?k", "ck", false},
        {"c??", "clk_", false},
        {"d[0-3]", "d2", true},
        {"d[0-3]", "d4", false},
        {"d[!0-3]", "d4", true},
        {"d[!0-3]", "d2", false},
        {"[abc]x", "bx", true},
        {"[]]", "]", true},
        {"[!]]", "a", true},
        {"[a-]", "-", true},
        {"a[b", "a[b", true},
        {"a[b", "ab", false},
        {"*[xy]", "aay", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"**a", "a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(glob_match(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    // Many stars over a long text: must finish quickly, not backtrack exponentially.
    std::string long_text(100'000, 'a');
    EXPECT_FALSE(glob_match("*a*a*a*a*a*a*b", long_text));
    EXPECT_TRUE(glob_match("*a*a*a*a*a*a*", long_text));
}

}  // namespace
}  // namespace nelto::engine
