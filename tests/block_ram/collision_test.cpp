// Collisions between the two ports: detection by the time between the ports' enabled edges,
// the same-address and collision-address paths in each branch, the reports, and the units
// whose parameters switch the handling off.
#include <gtest/gtest.h>

#include "block_ram_bench.h"
#include "layout/bram_test_2x2_bad.h"
#include "layout/bram_test_2x2_nc_wf.h"
#include "layout/bram_test_2x2_other_model.h"
#include "layout/bram_test_2x2_wf_rf.h"
#include "layout/bram_test_9x36.h"
#include "test_units.h"

using namespace block_ram_test;

namespace {

// A port's access at one edge: word (2-bit words), data, lane-0 write enable.
struct Access {
    unsigned word;
    std::string data;  // two bits
    bool writes;
};

class Collisions {
public:
    Collisions(void (*init)(), const std::string& unit, std::size_t memory_place) : b(init, unit), memory_(memory_place) {
        b.bench.options().assert_level = 4;
        b.elaborate();
    }

    void prepare(char port, const Access& a) {
        b.address(port, a.word << 1);
        b.set(port, "enable", "1");
        b.set(port, "write_enable", a.writes ? "0001" : "0000");
        b.set(port, "data_in", std::string(30, '0') + a.data);
    }
    // Port `first`'s edge, then port `second`'s `apart` ps later (0: in the same delta cycle).
    void edges(char first, char second, int64_t apart) {
        b.set(first, "clock", "1");
        if (apart > 0) b.bench.run_for(apart);
        b.set(second, "clock", "1");
        b.bench.run_for(5 * ns);
        b.set('a', "clock", "0");
        b.set('b', "clock", "0");
        b.bench.run_for(5 * ns);
    }
    // Writes a word through one port alone, the other port disabled.
    void store(char port, unsigned word, const std::string& data) {
        const char other = port == 'a' ? 'b' : 'a';
        b.set(other, "enable", "0");
        prepare(port, {word, data, true});
        b.edge(std::string(1, port));
        b.set(port, "write_enable", "0000");
        b.bench.run_for(10 * ns);
    }
    std::string memory(unsigned word) const { return memory_word(b.ram_image() + memory_, 8192, 2, int(word)); }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const auto& r : b.bench.reports())
            if (r.severity == severity_error) m.push_back(r.message);
        return m;
    }

    BlockRamBench b;

private:
    std::size_t memory_;
};

Collisions wf_rf() {
    return Collisions(&bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf", layout::bram_test_2x2_wf_rf::var_data_memory);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Port A writes first, port B reads first; the collision is checked and handled.
TEST(Collision, SameWordInOneEdge) {
    struct Case {
        const char* what;
        Access a, b;
        std::string memory, out_a, out_b;
        const char* message;  // a part of the one error report, or nullptr for none
    };
    const Case cases[] = {
        {"both write: the word and both outputs unknown", {5, "01", true}, {5, "10", true}, "XX", "XX", "XX",
         "Both ports wrote the same memory location"},
        {"A (write-first) writes, B reads: B's read is unknown", {5, "01", true}, {5, "00", false}, "01", "01", "XX",
         "Port B read the location at hex. 000a (hex) , which port A was writing"},
        {"A reads, B (read-first) writes: both keep the old word", {5, "00", false}, {5, "10", true}, "10", "11", "11",
         nullptr},
        {"words in different address groups: no collision", {5, "01", true}, {13, "10", true}, "01", "01", "11",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collisions t = wf_rf();
        t.store('a', 5, "11");
        t.store('a', 13, "11");
        t.prepare('a', c.a);
        t.prepare('b', c.b);
        t.edges('a', 'b', 0);
        EXPECT_EQ(t.memory(c.a.word), c.memory);
        EXPECT_EQ(t.b.data_out('a', 2), c.out_a);
        EXPECT_EQ(t.b.data_out('b', 2), c.out_b);
        const auto messages = t.messages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(has(messages[0], c.message)) << messages[0];
            EXPECT_TRUE(has(messages[0], ":bram_top:ram:")) << messages[0];
            EXPECT_TRUE(has(messages[0], " at simulation time ")) << messages[0];
            EXPECT_NE(messages[0].find('\n'), std::string::npos);
        } else {
            EXPECT_TRUE(messages.empty()) << messages[0];
        }
    }
}

TEST(Collision, ClassesByTheTimeBetweenTheEdges) {
    struct Case {
        int64_t apart;
        std::string memory;
        size_t messages;
    };
    // Port B writes 10, port A writes 01 `apart` ps later, same word.
    const Case cases[] = {
        {100, "XX", 1},   // at most 100 ps: handled as simultaneous
        {101, "XX", 1},   // up to 3,000 ps: port A's edge with port B's latched access
        {3000, "XX", 1},
        {3001, "01", 0},  // further apart: two ordinary writes, the later one wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        Collisions t = wf_rf();
        t.store('a', 5, "11");
        t.prepare('a', {5, "01", true});
        t.prepare('b', {5, "10", true});
        t.edges('b', 'a', c.apart);
        EXPECT_EQ(t.memory(5), c.memory);
        EXPECT_EQ(t.messages().size(), c.messages);
    }
}

// Edges 101 to 3,000 ps apart, one port writing the word and the other only reading it: the
// write stands whatever the two write modes, the reader's data is unknown, and one report says
// what happened. Port A is write-first, port B read-first.
TEST(Collision, ReadBesideAWriteWithTheEdgesApart) {
    struct Case {
        const char* what;
        char writer, first;
        std::string data, out_writer;  // the written data; the writer's output (new or old data)
        const char* read_text;
    };
    const Case cases[] = {
        {"A writes after B's read", 'a', 'b', "01", "01", "Port B read the location at hex. 000a (hex) , which port A"},
        {"A writes before B's read", 'a', 'a', "01", "01", "Port B read the location at hex. 000a (hex) , which port A"},
        {"B writes after A's read", 'b', 'a', "10", "11", "Port A read the location at hex. 000a (hex) , which port B"},
        {"B writes before A's read", 'b', 'b', "10", "11", "Port A read the location at hex. 000a (hex) , which port B"},
    };
    for (const int64_t apart : {101, 1000, 3000})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(apart) + " ps apart");
            const char reader = c.writer == 'a' ? 'b' : 'a';
            Collisions t = wf_rf();
            t.store('a', 5, "11");
            t.prepare(c.writer, {5, c.data, true});
            t.prepare(reader, {5, "00", false});
            t.edges(c.first, c.first == 'a' ? 'b' : 'a', apart);
            EXPECT_EQ(t.memory(5), c.data);
            EXPECT_EQ(t.b.data_out(c.writer, 2), c.out_writer);
            EXPECT_EQ(t.b.data_out(reader, 2), "XX");
            const auto messages = t.messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(has(messages[0], c.read_text)) << messages[0];
            EXPECT_TRUE(has(messages[0], "The data read is unknown ('X') and the write stands")) << messages[0];
        }
}

TEST(Collision, NoCollisionWithoutEnableOrWrite) {
    struct Case {
        const char* what;
        std::string enable_b, write_b, write_a;
        std::string memory;
    };
    const Case cases[] = {
        {"port B disabled", "0", "0001", "0001", "01"},
        {"both ports only read", "1", "0000", "0000", "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collisions t = wf_rf();
        t.store('a', 5, "11");
        t.prepare('a', {5, "01", c.write_a == "0001"});
        t.prepare('b', {5, "10", c.write_b == "0001"});
        t.b.set('b', "enable", c.enable_b);
        t.edges('a', 'b', 0);
        EXPECT_EQ(t.memory(5), c.memory);
        EXPECT_TRUE(t.messages().empty());
    }
}

// Words 4 (address 8) and 6 (address 12) differ only in address element 2, which the
// collision-address form of this device model and write mode replaces: one address group.
TEST(Collision, OneAddressGroup) {
    {
        SCOPED_TRACE("both edges: both writes stand, no report");
        Collisions t = wf_rf();
        t.prepare('a', {4, "01", true});
        t.prepare('b', {6, "10", true});
        t.edges('a', 'b', 0);
        EXPECT_EQ(t.memory(4), "01");
        EXPECT_EQ(t.memory(6), "10");
        EXPECT_EQ(t.b.data_out('a', 2), "01");
        EXPECT_TRUE(t.messages().empty());
    }
    {
        SCOPED_TRACE("port A 1 ns after port B: both words unknown, one report");
        Collisions t = wf_rf();
        t.prepare('a', {4, "01", true});
        t.prepare('b', {6, "10", true});
        t.edges('b', 'a', 1000);
        EXPECT_EQ(t.memory(4), "XX");
        EXPECT_EQ(t.memory(6), "XX");
        EXPECT_EQ(t.b.data_out('a', 2), "01");
        const auto messages = t.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(has(messages[0], "Address-group collision in block RAM: :bram_top:ram:")) << messages[0];
        EXPECT_TRUE(has(messages[0], "address 0008, while port B accessed it at address 000c (hex) ")) << messages[0];
    }
}

TEST(Collision, SwitchedOffOrNotHandled) {
    {
        SCOPED_TRACE("collision check NONE: two ordinary writes, port A's first");
        Collisions t(&bram_test_2x2_nc_wf_init, "bram_test_2x2_nc_wf", layout::bram_test_2x2_nc_wf::var_data_memory);
        t.prepare('a', {5, "01", true});
        t.prepare('b', {5, "10", true});
        t.edges('a', 'b', 0);
        EXPECT_EQ(t.memory(5), "10");
        EXPECT_TRUE(t.messages().empty());
    }
    // A device model other than the handled one is refused at the start (a failure); a run
    // told to go on finds collisions and handles none of them.
    const struct {
        void (*init)();
        const char* unit;
        std::size_t memory;
    } refused[] = {
        {&bram_test_2x2_bad_init, "bram_test_2x2_bad", layout::bram_test_2x2_bad::var_data_memory},
        {&bram_test_2x2_other_model_init, "bram_test_2x2_other_model",
         layout::bram_test_2x2_other_model::var_data_memory},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.unit) + ": the collision is found, neither port reads or writes");
        Collisions t(r.init, r.unit, r.memory);
        ASSERT_FALSE(t.b.bench.reports().empty());
        EXPECT_EQ(t.b.bench.reports()[0].severity, severity_failure);
        const std::string before = t.memory(5);
        t.b.set('a', "enable", "0");
        t.prepare('b', {5, "00", false});
        t.b.edge("b");  // port B's output word: word 5
        ASSERT_EQ(t.b.data_out('b', 2), before);
        t.prepare('a', {5, "01", true});
        t.prepare('b', {5, before == "11" ? "00" : "11", true});
        t.edges('a', 'b', 0);
        EXPECT_EQ(t.memory(5), before);
        EXPECT_EQ(t.b.data_out('b', 2), before);  // the unchanged output word, latched again
    }
}

// The wider port (36 bits) does not write its fill past the narrower port's (9 bits) lane-0
// write: its own lanes are not made unknown, and its data write wins.
TEST(Collision, TheWiderPortsGuard) {
    BlockRamBench b(&bram_test_9x36_init, "bram_test_9x36");
    b.bench.options().assert_level = 4;
    b.elaborate();
    b.address('a', (4 * 3 + 2) << 3);  // lane 2 of word 3
    b.address('b', 3 << 5);
    for (char p : {'a', 'b'}) b.set(p, "enable", "1");
    b.set('a', "write_enable", "0001");
    b.set('b', "write_enable", "1111");
    b.set('a', "data_in", BlockRamBench::bits(0xA5, 32));
    b.set('b', "data_in", BlockRamBench::bits(0x11223344, 32));
    b.edge("ab");
    const std::string word = memory_word(b.ram_image() + layout::bram_test_9x36::var_data_memory, 512, 32, 3);
    EXPECT_EQ(word, BlockRamBench::bits(0x11223344, 32));
    size_t errors = 0;
    for (const auto& r : b.bench.reports()) errors += r.severity == severity_error;
    EXPECT_EQ(errors, 1u);
}

}  // namespace
