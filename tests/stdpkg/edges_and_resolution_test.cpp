// rising_edge and falling_edge called from processes on a whole signal and on single elements of
// a vector signal, and std_logic resolution of real nets with several drivers.
#include <gtest/gtest.h>

#include "engine/package_images.h"
#include "engine/tables.h"
#include "platform/stdpkg/std_logic_1164.h"
#include "probe_units.h"
#include "support/model_bench.h"

using nelto::testbench::ModelBench;
using nelto::testbench::ns;
using namespace stdpkg_probe;

namespace {

// ---- edges ----------------------------------------------------------------------------------

constexpr const char* kEdgeUnit = R"toml(format = 1
unit = "edge_probe"
kind = "architecture"
source = "edge_probe.vhd"

[[ports]]
name = "clk"
mode = "in"
type = "std_logic"

[[ports]]
name = "bus"
mode = "in"
type = "std_logic_vector(3 downto 0)"

[[processes]]
name = "watch_clk"
waits = [["clk"]]
drivers = []

[[processes]]
name = "watch_bus"
waits = [["bus"]]
drivers = []
)toml";

// What a watching process saw at its last run: per element 'R' (rising_edge), 'F'
// (falling_edge) or '-'.
struct Seen {
    int runs = 0;
    std::string edges;
};
Seen clk_seen, bus_seen;

char edge_of(signal_record* s, int32_t element) {
    const bool rising = ieee_std_logic_1164_rising_edge(IEEE_P_2592010699, s, element, element);
    const bool falling = ieee_std_logic_1164_falling_edge(IEEE_P_2592010699, s, element, element);
    return rising && falling ? '?' : rising ? 'R' : falling ? 'F' : '-';
}

void watch_clk(char* image) {
    ++clk_seen.runs;
    clk_seen.edges = std::string(1, edge_of(signal(image, "edge_probe", "clk"), 0));
    arm(image, "edge_probe", "watch_clk");
}

void watch_bus(char* image) {
    ++bus_seen.runs;
    bus_seen.edges.clear();
    for (int32_t element = 0; element < 4; ++element)
        bus_seen.edges += edge_of(signal(image, "edge_probe", "bus"), element);  // byte offset = element
    arm(image, "edge_probe", "watch_bus");
}

const auto kEdgeProcesses = qni::make_process_table(&watch_clk, &watch_bus);

class Edges : public ::testing::Test {
protected:
    void SetUp() override {
        bench.add_unit(kEdgeUnit, kEdgeProcesses.entries);
        bench.elaborate("edge_probe");
        bench.run_for(1 * ns);
    }
    // Drives `signal` to `from`, then to `to`; returns what the watcher saw at the second change.
    Seen transition(const char* signal, const char* from, const char* to, Seen& seen) {
        bench.set(signal, from);
        bench.run_for(1 * ns);
        seen = Seen{};
        bench.set(signal, to);
        bench.run_for(1 * ns);
        return seen;
    }
    ModelBench bench;
};

// ---- resolution -----------------------------------------------------------------------------

constexpr const char* kResolutionUnit = R"toml(format = 1
unit = "resolution_probe"
kind = "architecture"
source = "resolution_probe.vhd"

[[ports]]
name = "go"
mode = "in"
type = "bit"

[[signals]]
name = "net"
type = "std_logic"

[[signals]]
name = "bus"
type = "std_logic_vector(1 downto 0)"

[[processes]]
name = "drive_a"
waits = [["go"]]
drivers = [{ target = "net" }, { target = "bus" }]

[[processes]]
name = "drive_b"
waits = [["go"]]
drivers = [{ target = "net" }, { target = "bus" }]
)toml";

// What each process drives at its next run: "n bb", the net's value then the bus's.
std::string drive[2];

uint8_t code(char c) { return uint8_t(std::string("UX01ZWLH-").find(c)); }

void drive_from(char* image, int which) {
    const std::string name = which == 0 ? "drive_a" : "drive_b";
    const std::string& values = drive[which];
    driver_record* net = driver(image, "resolution_probe", name + "_net");
    static_cast<uint8_t*>(net->transaction->value_buffer)[0] = code(values[0]);
    qni_driver_first_trans_fast(net);
    driver_record* bus = driver(image, "resolution_probe", name + "_bus");
    for (int i = 0; i < 2; ++i) static_cast<uint8_t*>(bus->transaction->value_buffer)[i] = code(values[size_t(2 + i)]);
    qni_driver_first_trans_fast(bus);
    arm(image, "resolution_probe", name);
}
void drive_a(char* image) { drive_from(image, 0); }
void drive_b(char* image) { drive_from(image, 1); }

const auto kResolutionProcesses = qni::make_process_table(&drive_a, &drive_b);

}  // namespace

TEST_F(Edges, WholeSignal) {
    const struct {
        const char* from;
        const char* to;
        const char* seen;  // "" when the process does not run (no event)
    } cases[] = {
        {"0", "1", "R"}, {"L", "H", "R"}, {"0", "H", "R"}, {"L", "1", "R"},  // To_X01 '0' -> '1'
        {"1", "0", "F"}, {"H", "L", "F"}, {"1", "L", "F"}, {"H", "0", "F"},  // To_X01 '1' -> '0'
        {"X", "1", "-"}, {"U", "1", "-"}, {"Z", "1", "-"}, {"W", "H", "-"},  // no '0' before
        {"-", "1", "-"}, {"X", "0", "-"}, {"Z", "0", "-"},                   // no '1' before
        {"0", "X", "-"}, {"0", "Z", "-"}, {"1", "U", "-"}, {"1", "W", "-"},  // no '1' / '0' after
        {"1", "H", "-"}, {"L", "0", "-"},                                    // events, no edge
        {"1", "1", ""},  {"L", "L", ""},                                     // no event
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Seen seen = transition("clk", c.from, c.to, clk_seen);
        EXPECT_EQ(seen.runs, *c.seen ? 1 : 0);
        EXPECT_EQ(seen.edges, c.seen);
    }
}

TEST_F(Edges, OneElementOfAVectorSignal) {
    const struct {
        const char* from;
        const char* to;
        const char* seen;  // per element, leftmost (bus(3)) first
    } cases[] = {
        {"0000", "1000", "R---"},  // only the changed element has an edge
        {"1000", "1100", "-R--"},  // bus(3) rose before, but has no event now
        {"0000", "0001", "---R"},
        {"1111", "1011", "-F--"},
        {"0L1H", "1HX0", "RR-F"},
        {"LHLH", "HLHL", "RFRF"},
        {"UXZW", "1111", "----"},
        {"0000", "0X00", "----"},
        {"1010", "1010", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Seen seen = transition("bus", c.from, c.to, bus_seen);
        EXPECT_EQ(seen.runs, *c.seen ? 1 : 0);
        EXPECT_EQ(seen.edges, c.seen);
    }
}

TEST(EdgesAtStart, TheFirstRunSeesNoEdge) {
    // Every process runs once at the start, without an event.
    ModelBench bench;
    clk_seen = Seen{};
    bench.add_unit(kEdgeUnit, kEdgeProcesses.entries);
    bench.elaborate("edge_probe");
    bench.run_for(1 * ns);
    EXPECT_EQ(clk_seen.runs, 1);
    EXPECT_EQ(clk_seen.edges, "-");
}

TEST(Resolution, NetsWithSeveralDriversFoldThroughTheStandardTable) {
    ModelBench bench;
    bench.add_unit(kResolutionUnit, kResolutionProcesses.entries);
    drive[0] = drive[1] = "ZZZZ";
    bench.elaborate("resolution_probe");
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("net"), "Z");

    const struct {
        const char* a;  // "n bb" of drive_a
        const char* b;  // of drive_b
        const char* net;
        const char* bus;
    } cases[] = {
        {"0 Z1", "Z Z1", "0", "Z1"}, {"1 01", "0 10", "X", "XX"}, {"H LH", "L HL", "W", "WW"},
        {"1 H0", "H 1L", "1", "10"}, {"U 0Z", "0 U-", "U", "UX"}, {"W LZ", "L ZZ", "W", "LZ"},
        {"- H-", "Z Z1", "X", "HX"}, {"L 0W", "Z L0", "L", "00"},
    };
    std::string go = "0";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " with " + c.b);
        drive[0] = c.a;
        drive[1] = c.b;
        go = go == "0" ? "1" : "0";
        bench.set("go", go);
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get("net"), c.net);
        EXPECT_EQ(bench.get("bus"), c.bus);
    }

    // A third driver (the test bench's) joins the fold.
    drive[0] = "L ZZ";
    drive[1] = "Z ZZ";
    bench.set("go", go == "0" ? "1" : "0");
    bench.set("net", "H");
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("net"), "W");
}
