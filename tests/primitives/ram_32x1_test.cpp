// The 32 by 1 dual-port RAM through the engine: per-word writes 100 ps after a clean write-clock
// edge, the exact write-enable and edge values, unknown address bits counting as '0', and both
// read ports following addresses and writes with zero delay.
#include <gtest/gtest.h>

#include <string>

#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

namespace {

using namespace cell_test;

class Ram : public CellBench {
public:
    Ram()
        : CellBench({&dolmin_p_3222816464_init, &dolmin_a_0863692722_2147434028_init},
                    "dolmin_a_0863692722_2147434028") {
        set("wclk", '0');
        set("we", '0');
        set("d", '0');
        write_address(0);
        read_address(0);
        run_for(1 * ns);
    }
    // Address bits 4 down to 0 of the write port ("a") or the second read port ("dpra").
    void address(const std::string& port, std::string_view bits) {
        for (int i = 0; i < 5; ++i) set(port + std::to_string(4 - i), bits[size_t(i)]);
    }
    static std::string bits_of(int word) {
        std::string bits;
        for (int b = 4; b >= 0; --b) bits += (word >> b) & 1 ? '1' : '0';
        return bits;
    }
    void write_address(int word) { address("a", bits_of(word)); }
    void read_address(int word) { address("dpra", bits_of(word)); }
    // Writes d into the word at the write address: a clean edge with WE = '1', then 100 ps.
    void write(char d) {
        set("d", d);
        set("we", '1');
        set("wclk", '1');
        run_for(100 * ps);
        set("wclk", '0');
        set("we", '0');
        run_for(1 * ns);
    }
    void write(int word, char d) {
        write_address(word);
        write(d);
    }
    // Word k is element 32 - k of the memory string (leftmost is mem(32)).
    char word(int k) const { return get("mem").at(size_t(32 - k)); }
};

TEST(RamTest, EveryWordIsWrittenAndReadThroughBothPorts) {
    Ram ram;
    const std::string data = "10110011100011110000101101001X1H";
    for (int k = 0; k < 32; ++k) ram.write(k, data[size_t(k)]);
    for (int k = 0; k < 32; ++k) {
        ram.write_address(k);
        ram.read_address(31 - k);
        ram.run_for(0);
        EXPECT_EQ(ram.value("spo"), data[size_t(k)]) << "word " << k;
        EXPECT_EQ(ram.value("dpo"), data[size_t(31 - k)]) << "word " << 31 - k;
    }
    EXPECT_EQ(ram.get("mem").at(0), '0');  // mem(32) keeps its initial value
}

TEST(RamTest, OnlyACleanRisingEdgeWithEnableExactlyOneWrites) {
    for (char from : kNineValues) {
        for (char to : kNineValues) {
            if (from == to) continue;
            Ram ram;
            ram.write_address(7);
            ram.set("wclk", from);
            ram.run_for(1 * ns);
            ram.set("d", '1');
            ram.set("we", '1');
            ram.run_for(1 * ns);
            ram.set("wclk", to);
            ram.run_for(200 * ps);
            EXPECT_EQ(ram.word(7), from == '0' && to == '1' ? '1' : '0') << from << " -> " << to;
        }
    }
    for (char we : kNineValues) {
        Ram ram;
        ram.write_address(7);
        ram.set("d", '1');
        ram.set("we", we);
        ram.run_for(1 * ns);
        ram.set("wclk", '1');
        ram.run_for(200 * ps);
        EXPECT_EQ(ram.word(7), we == '1' ? '1' : '0') << "we=" << we;
    }
}

// Address bits 4..0 = '1', v, '0', '1', '1': every v other than '1' counts as '0' (word 19).
TEST(RamTest, UnknownAddressBitsCountAsZeroForWritesAndReads) {
    for (char v : kNineValues) {
        Ram ram;
        const std::string bits = std::string("1") + v + "011";
        ram.address("a", bits);
        ram.write('1');
        const int word = v == '1' ? 27 : 19;
        EXPECT_EQ(ram.word(word), '1') << "bit 3 = " << v;
        EXPECT_EQ(ram.value("spo"), '1') << "bit 3 = " << v;
        ram.address("dpra", bits);
        ram.run_for(0);
        EXPECT_EQ(ram.value("dpo"), '1') << "bit 3 = " << v;
    }
}

TEST(RamTest, WriteLandsAfter100psAndBothPortsFollowInTheSameStep) {
    Ram ram;
    ram.write_address(12);
    ram.read_address(12);
    ram.set("d", '1');
    ram.set("we", '1');
    ram.run_for(1 * ns);
    ram.set("wclk", '1');
    ram.run_for(99 * ps);
    EXPECT_EQ(ram.word(12), '0');
    EXPECT_EQ(ram.value("spo"), '0');
    EXPECT_EQ(ram.value("dpo"), '0');
    ram.run_for(1 * ps);
    EXPECT_EQ(ram.word(12), '1');
    EXPECT_EQ(ram.value("spo"), '1');
    EXPECT_EQ(ram.value("dpo"), '1');
}

// Two edges 50 ps apart: to the same word only the later data lands; to different words both do.
TEST(RamTest, NearbyWritesRejectOnTheSameWordOnly) {
    struct Case {
        int first_word, second_word;
        char first_expected, second_expected;
    };
    const Case cases[] = {{5, 5, 'X', 'X'}, {5, 6, '1', 'X'}};
    for (const auto& c : cases) {
        Ram ram;
        ram.set("we", '1');
        ram.write_address(c.first_word);
        ram.set("d", '1');
        ram.run_for(1 * ns);
        ram.set("wclk", '1');
        ram.run_for(20 * ps);
        ram.set("wclk", '0');
        ram.write_address(c.second_word);
        ram.set("d", 'X');
        ram.run_for(30 * ps);
        ram.set("wclk", '1');
        ram.run_for(50 * ps);
        EXPECT_EQ(ram.word(c.first_word), c.first_word == c.second_word ? '0' : '1');
        ram.run_for(1 * ns);
        EXPECT_EQ(ram.word(c.first_word), c.first_expected) << c.first_word << ", " << c.second_word;
        EXPECT_EQ(ram.word(c.second_word), c.second_expected) << c.first_word << ", " << c.second_word;
    }
}

}  // namespace
