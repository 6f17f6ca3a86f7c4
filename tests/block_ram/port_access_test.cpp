// Reads and writes through the ports, for every test geometry: whole words, narrow lanes of a
// wider word, byte lanes with their parity bits and their write enables.
#include <gtest/gtest.h>

#include "block_ram_bench.h"
#include "test_units.h"

using namespace block_ram_test;

namespace {

int log2_of(int v) {
    int n = 0;
    while (v > 1) v >>= 1, ++n;
    return n;
}

struct Port {
    char name;
    int data_bits;  // 1, 2, 4, 8, 16 or 32
};

// One access: the port's word `word` (in the port's own words) with its data and parity bits.
class Ports {
public:
    Ports(BlockRamBench& b, Port a, Port bp) : b_(b), a_(a), b_port_(bp) {}

    void write(char port, unsigned word, const std::string& data, const std::string& parity,
               const std::string& enables) {
        select(port, word);
        b_.set(port, "enable", "1");
        b_.set(port, "write_enable", enables);
        b_.set(port, "data_in", std::string(32 - data.size(), '0') + data);
        b_.set(port, "parity_in", std::string(4 - parity.size(), '0') + parity);
        b_.edge(std::string(1, port));
        b_.set(port, "write_enable", "0000");
    }
    // The port's data bits and parity bits after a read of word `word`.
    std::pair<std::string, std::string> read(char port, unsigned word) {
        select(port, word);
        b_.set(port, "enable", "1");
        b_.set(port, "write_enable", "0000");
        b_.edge(std::string(1, port));
        const Port p = port == 'a' ? a_ : b_port_;
        const std::string parity = b_.get("parity_out", port);
        return {b_.data_out(port, p.data_bits), p.data_bits >= 8 ? parity.substr(4 - size_t(p.data_bits / 8)) : ""};
    }

private:
    void select(char port, unsigned word) {
        const Port p = port == 'a' ? a_ : b_port_;
        b_.address(port, word << log2_of(p.data_bits));
    }
    BlockRamBench& b_;
    Port a_, b_port_;
};

std::string hex_bits(unsigned v, int width) { return BlockRamBench::bits(v, width); }

struct Case {
    const char* what;
    void (*init)();
    const char* unit;
    Port a, b;
    // First write, then a second write, then the read on the other port.
    char first_port;
    unsigned first_word;
    std::string first_data, first_parity, first_enables;
    char second_port;
    unsigned second_word;
    std::string second_data, second_parity, second_enables;
    char read_port;
    unsigned read_word;
    std::string data, parity;
};

TEST(PortAccess, WritesAndReadsByGeometry) {
    const std::string z32(32, '0');
    const Case cases[] = {
        {"2 x 2: a whole word", &bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf", {'a', 2}, {'b', 2},
         'a', 5, "01", "", "0001", 'a', 5, "10", "", "0001", 'b', 5, "10", ""},
        {"2 x 2: write enables 3 to 1 do nothing", &bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf", {'a', 2}, {'b', 2},
         'b', 9, "11", "", "0001", 'a', 9, "00", "", "1110", 'a', 9, "11", ""},
        {"36 x 36: a word and its parity", &bram_test_36x36_init, "bram_test_36x36", {'a', 32}, {'b', 32},
         'a', 7, hex_bits(0x12345678, 32), "1010", "1111", 'a', 8, z32, "0000", "1111", 'b', 7,
         hex_bits(0x12345678, 32), "1010"},
        {"36 x 36: lanes 0 and 2 only", &bram_test_36x36_init, "bram_test_36x36", {'a', 32}, {'b', 32},
         'a', 7, z32, "0000", "1111", 'a', 7, std::string(32, '1'), "1111", "0101", 'b', 7, hex_bits(0x00FF00FF, 32),
         "0101"},
        {"9 x 36: a byte lane with its parity", &bram_test_9x36_init, "bram_test_9x36", {'a', 8}, {'b', 32},
         'b', 3, z32, "0000", "1111", 'a', 4 * 3 + 2, hex_bits(0xA5, 8), "1", "0001", 'b', 3, hex_bits(0x00A50000, 32),
         "0100"},
        {"9 x 36: a byte lane read by the narrow port", &bram_test_9x36_init, "bram_test_9x36", {'a', 8}, {'b', 32},
         'b', 3, hex_bits(0x11223344, 32), "1001", "1111", 'b', 4, z32, "0000", "1111", 'a', 4 * 3 + 1,
         hex_bits(0x33, 8), "0"},
        {"18 x 36: the upper half", &bram_test_18x36_init, "bram_test_18x36", {'a', 16}, {'b', 32},
         'b', 3, z32, "0000", "1111", 'a', 2 * 3 + 1, hex_bits(0xBEEF, 16), "11", "0011", 'b', 3,
         hex_bits(0xBEEF0000, 32), "1100"},
        {"18 x 36: one byte of a half", &bram_test_18x36_init, "bram_test_18x36", {'a', 16}, {'b', 32},
         'b', 3, z32, "0000", "1111", 'a', 2 * 3, hex_bits(0xBEEF, 16), "11", "0010", 'b', 3,
         hex_bits(0x0000BE00, 32), "0010"},
        {"1 x 36: one bit of a word", &bram_test_1x36_init, "bram_test_1x36", {'a', 1}, {'b', 32},
         'b', 3, z32, "0000", "1111", 'a', 32 * 3 + 17, "1", "", "0001", 'b', 3, hex_bits(0x00020000, 32), "0000"},
        {"1 x 36: the narrow port reads a bit", &bram_test_1x36_init, "bram_test_1x36", {'a', 1}, {'b', 32},
         'b', 3, hex_bits(0x44, 32), "0000", "1111", 'b', 4, z32, "0000", "1111", 'a', 32 * 3 + 2, "1", ""},
        {"4 x 9: a nibble, no parity", &bram_test_4x9_init, "bram_test_4x9", {'a', 4}, {'b', 8},
         'b', 5, "00000000", "1", "0001", 'a', 2 * 5 + 1, "1100", "", "0001", 'b', 5, "11000000", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BlockRamBench b(c.init, c.unit);
        b.elaborate();
        Ports ports(b, c.a, c.b);
        ports.write(c.first_port, c.first_word, c.first_data, c.first_parity, c.first_enables);
        ports.write(c.second_port, c.second_word, c.second_data, c.second_parity, c.second_enables);
        const auto [data, parity] = ports.read(c.read_port, c.read_word);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(parity, c.parity);
        EXPECT_TRUE(b.bench.reports().empty());
    }
}

// Address elements other than '1' select as '0'; elements below the port's low bit are ignored.
TEST(PortAccess, AddressElementsThatAreNotOne) {
    BlockRamBench b(&bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf");
    b.elaborate();
    Ports ports(b, {'a', 2}, {'b', 2});
    ports.write('a', 4, "11", "", "0001");  // word 4: address 00000000001000
    const std::pair<const char*, const char*> addresses[] = {
        {"0000000000100X", "bit 0 is not used"}, {"000000000010X1", "'X' reads as '0'"},
        {"00000000001UH0", "'U' and 'H' read as '0'"}, {"ZZZZZZZZZZ1WL0", "'Z', 'W' and 'L' read as '0'"}};
    for (const auto& [address, what] : addresses) {
        SCOPED_TRACE(what);
        b.set('b', "address", address);
        b.set('b', "enable", "1");
        b.edge("b");
        EXPECT_EQ(b.data_out('b', 2), "11");
        b.set('b', "address", "00000000000000");
        b.edge("b");
    }
}

}  // namespace
