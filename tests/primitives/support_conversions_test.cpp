// The support package's conversions, called directly with the package image.
#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/core/failure.h"
#include "primitives/support/primitive_support_package.h"
#include "support_test_values.h"

using namespace support_test;
using nelto::engine::RunAborted;

namespace {

class SupportConversions : public ::testing::Test {
protected:
    SupportBench s;
    char* image() { return s.image; }
    const std::vector<nelto::engine::Report>& reports() { return s.bench.reports(); }
};

TEST_F(SupportConversions, VectorToNatural) {
    struct Case {
        std::string bits;
        bool ascending;
        int32_t expected;
    };
    const Case cases[] = {
        {"", false, 0},
        {"10H", false, 4},   // 'H' counts as 0
        {"10H", true, 1},    // ascending: index 0 (leftmost) is the least significant
        {"1X1", false, 5},   // unknowns count as 0, no check
        {"LHLH", false, 0},
        {"0101", false, 5},
        {"1000", true, 1},
        {std::string(32, '1'), false, -1},
        {std::string(33, '1'), false, -1},  // the highest element is shifted out
        {"1" + std::string(31, '0'), false, INT32_MIN},
        {"1" + std::string(32, '0'), false, 0},
    };
    for (const auto& c : cases) {
        const Slv v(c.bits, c.ascending);
        EXPECT_EQ(dolmin_p_3222816464_sub_3182959421_279109243(image(), v.p(), v.b()), c.expected)
            << c.bits << (c.ascending ? " ascending" : " descending");
    }
    // Every length up to 40 elements of every kind of value, both directions: '1' alone counts.
    const std::string values = "01HLXZU-W1";
    for (size_t length = 1; length <= 40; ++length)
        for (bool ascending : {false, true}) {
            std::string bits;
            for (size_t i = 0; i < length; ++i) bits += values[(i * 7 + length) % values.size()];
            uint32_t expected = 0;  // from the highest index: the leftmost (descending) or rightmost
            for (size_t i = 0; i < length; ++i)
                expected = expected * 2u + (bits[ascending ? length - 1 - i : i] == '1' ? 1u : 0u);
            const Slv v(bits, ascending);
            EXPECT_EQ(dolmin_p_3222816464_sub_3182959421_279109243(image(), v.p(), v.b()), int32_t(expected))
                << bits << (ascending ? " ascending" : " descending");
        }
    // Any index range, not only one ending at 0: (10 downto 8) = "110" is 6.
    const uint8_t v[] = {QNI_1, QNI_1, QNI_0};
    const vector_bounds b{10, 8, -1, 3};
    EXPECT_EQ(nelto::primitives::support::vector_to_natural(v, &b), 6);
    // Bounds whose length runs past their range: the engine's index check fails at the first
    // index outside it, from the highest down.
    const uint8_t six[6] = {QNI_1, QNI_0, QNI_1, QNI_0, QNI_1, QNI_0};
    const struct {
        vector_bounds bounds;
        const char* index;
    } faults[] = {{{3, 0, -1, 6}, "index -1 "}, {{0, 3, 1, 6}, "index -1 "}, {{0, 3, -1, 2}, "index 0 "}};
    for (const auto& f : faults) {
        const size_t before = reports().size();
        EXPECT_THROW(dolmin_p_3222816464_sub_3182959421_279109243(image(), six, &f.bounds), RunAborted) << f.index;
        ASSERT_EQ(reports().size(), before + 1) << f.index;
        EXPECT_NE(reports().back().message.find(f.index), std::string::npos) << reports().back().message;
    }
}

TEST_F(SupportConversions, IsBinaryVector) {
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"0110", true}, {"0L", false}, {"H1", false}, {"01U", false}, {"-", false}, {"X000", false},
    };
    for (const auto& [bits, expected] : cases) {
        const Slv v(bits);
        EXPECT_EQ(dolmin_p_3222816464_sub_2053111517_279109243(image(), v.p(), v.b()), expected ? 1 : 0) << bits;
    }
}

TEST_F(SupportConversions, VectorToBitString) {
    struct Case {
        std::string bits;
        bool ascending;
        std::string expected;
    };
    const Case cases[] = {
        {"Z1LU", false, "X1XU"},
        {"01", true, "10"},  // highest index leftmost
        {"WH-X0", false, "XXXX0"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        const Slv v(c.bits, c.ascending);
        vector_bounds out{};
        const uint8_t* text = dolmin_p_3222816464_sub_3034208508_279109243(image(), &out, v.p(), v.b());
        const auto n = int32_t(c.bits.size());
        EXPECT_EQ(char_text(text, out.length), c.expected) << c.bits;
        EXPECT_TRUE(same_bounds(out, vector_bounds{n, 1, -1, n})) << c.bits;
    }
}

TEST_F(SupportConversions, VectorToHexStringSized) {
    using namespace std::string_literals;
    struct Case {
        std::string bits;
        int32_t n;
        std::string expected;
    };
    const Case cases[] = {
        {"101011", 2, "2b"},
        {"101011", 3, "\0"s "2b"},
        {"00011X10", 2, "1\0"s},  // a nibble with 'X' leaves its character NUL
        {"LHLH", 1, "\0"s},       // 'L' and 'H' match no pattern
        {"11111111", 2, "ff"},
        {"1001", 1, "9"},
        {"X1010", 2, "\0"s "a"},  // the padded top nibble "000X" matches nothing
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        const Slv v(c.bits);
        vector_bounds out{};
        const uint8_t* text = dolmin_p_3222816464_sub_3342225202_279109243(image(), &out, v.p(), v.b(), c.n);
        EXPECT_EQ(char_text(text, out.length), c.expected) << c.bits;
        EXPECT_TRUE(same_bounds(out, vector_bounds{c.n, 1, -1, c.n})) << c.bits;
    }
}

TEST_F(SupportConversions, VectorToHexStringOutsideItsContractFailsAnEngineCheck) {
    const Slv too_long("101011");
    const Slv ascending("10101111", true);
    vector_bounds out{};
    EXPECT_THROW(dolmin_p_3222816464_sub_3342225202_279109243(image(), &out, too_long.p(), too_long.b(), 1),
                 RunAborted);
    EXPECT_THROW(dolmin_p_3222816464_sub_3342225202_279109243(image(), &out, ascending.p(), ascending.b(), 2),
                 RunAborted);
}

TEST_F(SupportConversions, HexStringToVector) {
    struct Case {
        std::string text;  // the string, leftmost character first
        std::string expected;
        int warnings;
    };
    const Case cases[] = {
        {"0000001F", "00000000000000000000000000011111", 0},
        {"0000001f", "00000000000000000000000000011111", 0},
        {"89abCDEf", "10001001101010111100110111101111", 0},
        {"0000g000", "0000000000000000XXXX000000000000", 1},
        {"BEEF", "1011111011101111", 0},
        {"gh1k", "XXXXXXXX0001XXXX", 3},
    };
    for (const auto& c : cases) {
        s.bench.clear_reports();
        vector_bounds out{};
        const auto* text = reinterpret_cast<const uint8_t*>(c.text.data());
        const uint8_t* v = c.text.size() == 8 ? dolmin_p_3222816464_sub_2103338703_279109243(image(), &out, text)
                                              : dolmin_p_3222816464_sub_2103271057_279109243(image(), &out, text);
        const auto n = int32_t(c.expected.size());
        EXPECT_EQ(logic_text(v, out.length), c.expected) << c.text;
        EXPECT_TRUE(same_bounds(out, vector_bounds{n - 1, 0, -1, n})) << c.text;
        ASSERT_EQ(int(reports().size()), c.warnings) << c.text;
        for (const auto& r : reports()) {
            EXPECT_EQ(r.severity, severity_warning);
            EXPECT_EQ(r.message.size(), 37u);
        }
    }
    // Each bad character has its own warning, the rightmost first, the character last.
    ASSERT_EQ(reports().size(), 3u);
    EXPECT_EQ(reports()[0].message.back(), 'k');
    EXPECT_EQ(reports()[1].message.back(), 'h');
    EXPECT_EQ(reports()[2].message.back(), 'g');
}

TEST_F(SupportConversions, VectorsToIndices) {
    const std::pair<std::string, int32_t> four[] = {
        {"1111", 15}, {"0000", 0}, {"0101", 5}, {"H111", 16}, {"L000", 16}, {"X000", 16}, {"0U00", 16},
    };
    for (const auto& [bits, expected] : four)
        EXPECT_EQ(dolmin_p_3222816464_sub_973038639_279109243(image(), Slv(bits).p()), expected) << bits;
    const std::pair<std::string, int32_t> five[] = {
        {"11111", 31}, {"00001", 1}, {"10000", 16}, {"1X000", 32}, {"0000H", 32},
    };
    for (const auto& [bits, expected] : five)
        EXPECT_EQ(dolmin_p_3222816464_sub_973039728_279109243(image(), Slv(bits).p()), expected) << bits;
}

TEST_F(SupportConversions, WordBitOverlap) {
    struct Case {
        int32_t address_a, address_b, width_a, width_b;
        bool overlap;
        int32_t low, high, a_low, a_high, b_low, b_high;
    };
    const Case cases[] = {
        {3, 1, 4, 16, false, 0, 0, 0, 0, 0, 0},  // bits 12-15 and 16-31
        {5, 1, 4, 16, true, 20, 23, 0, 3, 4, 7},
        {0, 0, 16, 4, true, 0, 3, 0, 3, 0, 3},    // same start
        {1, 3, 8, 4, true, 12, 15, 4, 7, 0, 3},   // same end
        {1, 0, 2, 8, true, 2, 3, 0, 1, 2, 3},
        {0, 1, 32, 16, true, 16, 31, 16, 31, 0, 15},
    };
    for (const auto& c : cases) {
        constexpr int32_t kUntouched = -777;
        uint8_t overlap = 2;
        int32_t out[6] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
        dolmin_p_3222816464_sub_3249963962_279109243(image(), nullptr, c.address_a, c.address_b, c.width_a, c.width_b,
                                                     &overlap, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
        EXPECT_EQ(overlap, c.overlap ? 1 : 0);
        const int32_t expected[6] = {c.low, c.high, c.a_low, c.a_high, c.b_low, c.b_high};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(out[k], c.overlap ? expected[k] : kUntouched)
                << "output " << k << " of " << c.address_a << "," << c.address_b;
    }
}

TEST_F(SupportConversions, WarnAndFillX) {
    const Slv address("1U0");
    Slv target("01HZ", true);
    dolmin_p_3222816464_sub_172108543_279109243(image(), nullptr, address.p(), address.b(), target.p(), target.b());
    EXPECT_EQ(target.text(), "XXXX");
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].severity, severity_warning);
    EXPECT_EQ(reports()[0].message.size(), 54u + 3u);
    EXPECT_NE(reports()[0].message.find("1U0"), std::string::npos);
}

TEST_F(SupportConversions, ModeStringXFill) {
    struct Case {
        std::string mode;
        int32_t low, high;
        int reports;
        size_t length;       // of the report
        std::string target;  // afterwards, (7 downto 0)
    };
    const Str name1("ram"), name2("write"), name3("u7");
    const Slv address("10X1");
    const Case cases[] = {
        {"ALL_X", 2, 5, 1, 103 + 3 + 2 + 4, "01XXXX01"},
        {"ALL_X", 5, 2, 1, 103 + 3 + 2 + 4, "01010101"},  // low > high: no fill
        {"ALL_Y", 2, 5, 0, 0, "01010101"},                // differs in its last character
        {"all_x", 2, 5, 0, 0, "01010101"},                // case-sensitive
        {"ALL_XX", 2, 5, 0, 0, "01010101"},
        {"WARN", 2, 5, 1, 93 + 4 + 3 + 5 + 2, "01010101"},
        {"WAR", 2, 5, 0, 0, "01010101"},
        {"", 2, 5, 0, 0, "01010101"},
    };
    for (const auto& c : cases) {
        s.bench.clear_reports();
        Slv target("01010101");
        const Str mode(c.mode);
        dolmin_p_3222816464_sub_684226450_279109243(image(), nullptr, address.p(), address.b(), c.low, c.high,
                                                    mode.p(), mode.b(), name1.p(), name1.b(), name2.p(), name2.b(),
                                                    name3.p(), name3.b(), target.p(), target.b());
        EXPECT_EQ(target.text(), c.target) << c.mode;
        ASSERT_EQ(int(reports().size()), c.reports) << c.mode;
        if (c.reports) {
            EXPECT_EQ(reports()[0].severity, severity_warning);
            EXPECT_EQ(reports()[0].message.size(), c.length) << c.mode;
            EXPECT_NE(reports()[0].message.find("10X1"), std::string::npos);
            EXPECT_EQ(reports()[0].message.find("write") != std::string::npos, c.mode == "WARN");
        }
    }
    // A fill outside the target's range fails the engine's index check.
    Slv target("0000");
    const Str mode("ALL_X");
    EXPECT_THROW(dolmin_p_3222816464_sub_684226450_279109243(image(), nullptr, address.p(), address.b(), 2, 4,
                                                             mode.p(), mode.b(), name1.p(), name1.b(), name2.p(),
                                                             name2.b(), name3.p(), name3.b(), target.p(), target.b()),
                 RunAborted);
}

}  // namespace
