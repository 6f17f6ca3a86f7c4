// The simulation kernel through small fixture units whose processes run test scripts.
#include <gtest/gtest.h>

#include "engine/vhdl_integer.h"
#include "fixtures/script_unit.h"
#include "platform/engine/core/diagnostics.h"

using namespace fixture;
using nelto::engine::LayoutItem;
using nelto::testbench::ns;
using nelto::testbench::RunEnd;
using nelto::testbench::TestBench;

namespace {

class Kernel : public ::testing::Test {
protected:
    void SetUp() override { clear_scripts(); }
    void TearDown() override { clear_scripts(); }
    TestBench bench;
};

// One unit, one process (slot 0) waiting on `a`, driving `y` and `z`.
const char* kGate = R"d(format = 1
unit = "fx_gate"
kind = "architecture"
source = "fx_gate.vhd"
[[ports]]
name = "a"
mode = "in"
type = "std_logic"
initial = "0"
[[ports]]
name = "y"
mode = "out"
type = "std_logic"
initial = "0"
[[ports]]
name = "z"
mode = "out"
type = "std_logic"
initial = "0"
[[processes]]
name = "p0"
waits = [["a"]]
drivers = [{ target = "y", port = true }, { target = "z", port = true }]
)d";

uint8_t current(signal_record* s) { return *static_cast<uint8_t*>(s->value); }

TEST_F(Kernel, ZeroDelayAssignmentIsSeenOnlyInTheNextDelta) {
    bench.add_unit(R"d(format = 1
unit = "fx_delta"
kind = "architecture"
source = "fx_delta.vhd"
[[signals]]
name = "s"
type = "std_logic"
initial = "0"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "s" }]
)d",
                   process_table_of(1));
    std::vector<std::pair<uint64_t, uint8_t>> seen;
    scripts[0] = [&](char* image) {
        auto* s = signal(image, "fx_delta", "s");
        auto* p = process(image, "fx_delta", "p0");
        seen.push_back({bench.delta(), current(s)});
        if (p->resume_point == 0) {
            put(driver(image, "fx_delta", "p0_s"), {logic('1')});
            qni_driver_first_trans_fast(driver(image, "fx_delta", "p0_s"));
            seen.push_back({bench.delta(), current(s)});  // still the old value
            p->resume_point = 1;
            qni_process_wait(p, 0);
        }
    };
    bench.elaborate("fx_delta");
    EXPECT_EQ(bench.run_until_quiet(), RunEnd::quiet);
    std::vector<std::pair<uint64_t, uint8_t>> expected = {{0, logic('0')}, {0, logic('0')}, {1, logic('1')}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Kernel, InertialDelayRejectsShortPulsesTransportKeepsThem) {
    bench.add_unit(kGate, process_table_of(1));
    scripts[0] = [](char* image) {
        uint8_t a = current(signal(image, "fx_gate", "a"));
        auto* y = driver(image, "fx_gate", "p0_y");
        put(y, {a});
        qni_driver_first_trans_delta(y, 0, 1, 10 * ns);
        qni_driver_intertial_reject(y, 10 * ns, 10 * ns);
        auto* z = driver(image, "fx_gate", "p0_z");
        put(z, {a});
        qni_driver_first_trans_delta(z, 0, 1, 10 * ns);
        wait(image, "fx_gate", "p0_0")->armed = 1;
    };
    bench.elaborate("fx_gate");
    struct Step {
        int64_t at;
        const char* a;
    };
    // A 5 ns pulse (rejected by the inertial path), then a 10 ns pulse (kept by both).
    std::vector<Step> steps = {{20 * ns, "1"}, {25 * ns, "0"}, {50 * ns, "1"}, {60 * ns, "0"}};
    std::string y_trace, z_trace;
    for (int64_t t = 0, i = 0; t <= 80 * ns; t += 1 * ns) {
        if (size_t(i) < steps.size() && steps[size_t(i)].at == t) bench.set("a", steps[size_t(i++)].a);
        bench.run_for(1 * ns);
        y_trace += bench.get("y");
        z_trace += bench.get("z");
    }
    // Sample k is the value after time k+1 ns.
    EXPECT_EQ(y_trace.substr(28, 8), "00000000") << y_trace;
    EXPECT_EQ(z_trace.substr(29, 7), "1111100") << z_trace;
    EXPECT_EQ(y_trace.substr(59, 11), "11111111110") << y_trace;
    EXPECT_EQ(z_trace.substr(59, 11), "11111111110") << z_trace;
}

TEST_F(Kernel, InertialRejectionKeepsAPendingTransactionOfTheSameValue) {
    bench.add_unit(kGate, process_table_of(1));
    int calls = 0;
    scripts[0] = [&](char* image) {
        if (calls++ > 0) return;
        auto* y = driver(image, "fx_gate", "p0_y");
        // y <= '1' after 10 ns; then, inertially, y <= '1' after 12 ns: the first one carries
        // the same value right before the new one and survives.
        put(y, {logic('1')});
        qni_driver_first_trans_delta(y, 0, 1, 10 * ns);
        put(y, {logic('1')});
        qni_driver_subsequent_trans_delta(y, 0, 1, 11 * ns);
        put(y, {logic('1')});
        qni_driver_first_trans_delta(y, 0, 1, 12 * ns);
        qni_driver_intertial_reject(y, 12 * ns, 12 * ns);
    };
    bench.elaborate("fx_gate");
    bench.run_for(10 * ns + 1);
    EXPECT_EQ(bench.get("y"), "1");
}

TEST_F(Kernel, ElementAndSliceTransactionsChangeOnlyTheirElements) {
    bench.add_unit(R"d(format = 1
unit = "fx_vec"
kind = "architecture"
source = "fx_vec.vhd"
[[signals]]
name = "v"
type = "std_logic_vector(7 downto 0)"
initial = "00000000"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "v" }]
)d",
                   process_table_of(1));
    scripts[0] = [](char* image) {
        auto* d = driver(image, "fx_vec", "p0_v");
        put(d, {logic('1')});
        qni_driver_first_trans_delta(d, 3, 1, 0);  // element at position 3: index 4
        put(d, logic_bytes("XZ"));
        qni_driver_first_trans_delta(d, 6, 2, 5 * ns);  // positions 6..7: indices 1 downto 0
        put(d, {});
        qni_driver_first_trans_delta(d, 8, 0, 0);  // a null slice one past the end
    };
    bench.elaborate("fx_vec");
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("v"), "00010000");
    bench.run_for(5 * ns);
    EXPECT_EQ(bench.get("v"), "000100XZ");
}

// A driver of one element of a vector: a delayed assignment takes its value from the buffer's
// start, a zero-delay one from the element's place in the buffer (laid out as the whole
// signal); the other elements keep theirs, and a value equal to the driving one changes nothing.
TEST_F(Kernel, ADriverOfOneElementAssignsItFromTheBufferAsLaidOut) {
    bench.add_unit(R"d(format = 1
unit = "fx_bit"
kind = "architecture"
source = "fx_bit.vhd"
[[signals]]
name = "v"
type = "std_logic_vector(7 downto 0)"
initial = "00000000"
[[signals]]
name = "w"
type = "std_logic_vector(0 to 3)"
initial = "0000"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "v(4)" }, { target = "w(2)" }]
)d",
                   process_table_of(1));
    static int call = 0;
    call = 0;
    scripts[0] = [](char* image) {
        auto* v = driver(image, "fx_bit", "p0_v_4_4");
        auto* w = driver(image, "fx_bit", "p0_w_2_2");
        auto* p = process(image, "fx_bit", "p0");
        const char* v_values = "1X0";  // position 3 (index 4), at 2, 5 and 8 ns
        const char* w_values = "H1Z";  // position 2, at once
        if (call < 3) {
            put(v, logic_bytes(std::string(1, v_values[call]) + "U"));
            qni_driver_first_trans_delta(v, 3, 1, 2 * ns);
            put(w, logic_bytes(std::string("UU") + w_values[call] + "U"));
            qni_driver_first_trans_fast(w);
            qni_process_wait(p, 3 * ns);
        }
        ++call;
    };
    bench.elaborate("fx_bit");
    const struct {
        int64_t until;
        const char* v;
        const char* w;
    } steps[] = {
        {1000, "00000000", "00H0"}, {2500, "00010000", "00H0"}, {4000, "00010000", "0010"},
        {5500, "000X0000", "0010"}, {7000, "000X0000", "00Z0"}, {8500, "00000000", "00Z0"},
    };
    int64_t now = 0;
    for (const auto& step : steps) {
        bench.run_for(step.until - now);
        now = step.until;
        EXPECT_EQ(bench.get("v"), step.v) << "at " << now << " ps";
        EXPECT_EQ(bench.get("w"), step.w) << "at " << now << " ps";
    }
}

// A wide vector's driver compares a delayed slice with its driving values when nothing is
// pending: unchanged elements take no transaction, changed ones (on both sides of an 8-byte
// boundary, at an offset into the vector) change at their time, and a later assignment while
// one is pending still replaces it or is rejected.
TEST_F(Kernel, DelayedSlicesOfAWideVectorChangeOnlyWhatDiffers) {
    bench.add_unit(R"d(format = 1
unit = "fx_wide"
kind = "architecture"
source = "fx_wide.vhd"
[[signals]]
name = "v"
type = "std_logic_vector(19 downto 0)"
initial = "00000000000000000000"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "v" }]
)d",
                   process_table_of(1));
    static int call = 0;
    call = 0;
    scripts[0] = [](char* image) {
        auto* d = driver(image, "fx_wide", "p0_v");
        auto* p = process(image, "fx_wide", "p0");
        if (call == 0) {
            // Positions 3 .. 14: positions 5 and 12 become '1', the rest stay '0'.
            put(d, logic_bytes("001000000100"));
            qni_driver_first_trans_delta(d, 3, 12, 2 * ns);
        } else if (call == 1) {
            // Nothing pending again: position 5 back to '0', 13 to 'X', the others as they are.
            put(d, logic_bytes("0000000001X0"));
            qni_driver_first_trans_delta(d, 3, 12, 3 * ns);
        } else if (call == 2) {
            // '1' due at 10 ns, replaced by the value the element has, due at 9 ns: nothing
            // stays pending.
            put(d, logic_bytes("1"));
            qni_driver_first_trans_delta(d, 19, 1, 4 * ns);
            put(d, logic_bytes("0"));
            qni_driver_first_trans_delta(d, 19, 1, 3 * ns);
        } else if (call == 3) {
            put(d, logic_bytes("1"));
            qni_driver_first_trans_delta(d, 19, 1, 1 * ns);
        } else if (call == 4) {
            // Inertial: '1' due at 14 ns, then 'X' due at 17 ns with 5 ns rejection drops the '1'.
            put(d, logic_bytes("1"));
            qni_driver_first_trans_delta(d, 0, 1, 2 * ns);
            qni_driver_intertial_reject(d, 2 * ns, 2 * ns);
            put(d, logic_bytes("X"));
            qni_driver_first_trans_delta(d, 0, 1, 5 * ns);
            qni_driver_intertial_reject(d, 5 * ns, 5 * ns);
        }
        ++call;
        qni_process_wait(p, 3 * ns);
    };
    bench.elaborate("fx_wide");
    const struct {
        int64_t until;
        const char* value;
    } steps[] = {
        {1000, "00000000000000000000"},  {2500, "00000100000010000000"},  {5500, "00000100000010000000"},
        {6500, "0000000000001X000000"},  {9500, "0000000000001X000000"},  {10500, "0000000000001X000001"},
        {15000, "0000000000001X000001"}, {17500, "X000000000001X000001"},
    };
    int64_t now = 0;
    for (const auto& step : steps) {
        bench.run_for(step.until - now);
        now = step.until;
        EXPECT_EQ(bench.get("v"), step.value) << "at " << now << " ps";
    }
}

TEST_F(Kernel, SeveralDriversFoldThroughTheResolutionFunction) {
    register_resolution_package(bench);
    bench.add_unit(R"d(format = 1
unit = "fx_bus"
kind = "architecture"
source = "fx_bus.vhd"
[[signals]]
name = "r"
type = "std_logic"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "r" }]
[[processes]]
name = "p1"
waits = []
drivers = [{ target = "r" }]
)d",
                   process_table_of(2));
    struct Case {
        char first, second, expected;
    };
    const std::vector<Case> cases = {{'0', 'Z', '0'}, {'1', 'H', '1'}, {'0', '1', 'X'},
                                     {'L', 'H', 'W'}, {'Z', 'Z', 'Z'}, {'U', '1', 'U'}};
    // Each process drives its column of the table, one row per nanosecond.
    auto script = [&](int column, const char* driver_name) {
        return [&cases, column, driver_name, row = size_t(0)](char* image) mutable {
            if (row == cases.size()) return;
            auto* d = driver(image, "fx_bus", driver_name);
            const Case& c = cases[row++];
            put(d, {logic(column == 0 ? c.first : c.second)});
            qni_driver_first_trans_fast(d);
            qni_process_wait(process(image, "fx_bus", column == 0 ? "p0" : "p1"), 1 * ns);
        };
    };
    scripts[0] = script(0, "p0_r");
    scripts[1] = script(1, "p1_r");
    bench.elaborate("fx_bus");
    EXPECT_EQ(bench.get("r"), "U");  // two drivers starting at 'U'
    for (const Case& c : cases) {
        bench.run_for(&c == &cases[0] ? 0 : 1 * ns);
        EXPECT_EQ(bench.get("r"), std::string(1, c.expected)) << c.first << " with " << c.second;
    }
}


// A unit with one resumable process (slot 0) and a signal it can wait on.
const char* kWaiter = R"d(format = 1
unit = "fx_wait"
kind = "architecture"
source = "fx_wait.vhd"
[[ports]]
name = "a"
mode = "in"
type = "std_logic"
initial = "0"
[[signals]]
name = "count"
type = "integer"
initial = 0
[[processes]]
name = "p0"
waits = [["a"], ["a"]]
drivers = [{ target = "count" }]
)d";

TEST_F(Kernel, WaitsOnSignalsConditionsTimeAndForever) {
    bench.add_unit(kWaiter, process_table_of(1));
    std::vector<std::string> trace;
    scripts[0] = [&](char* image) {
        auto* p = process(image, "fx_wait", "p0");
        auto* on_a = wait(image, "fx_wait", "p0_0");
        auto* until_one = wait(image, "fx_wait", "p0_1");
        uint8_t a = current(signal(image, "fx_wait", "a"));
        switch (p->resume_point) {
            case 0:  // wait on a;
                trace.push_back("start");
                on_a->armed = 1;
                p->resume_point = 1;
                return;
            case 1:  // wait until a = '1';
                on_a->armed = 0;
                trace.push_back("event@" + std::to_string(bench.now() / ns));
                until_one->armed = 1;
                p->resume_point = 2;
                return;
            case 2:
                if (a != logic('1')) {
                    trace.push_back("not yet@" + std::to_string(bench.now() / ns));
                    until_one->armed = 1;
                    return;
                }
                until_one->armed = 0;
                trace.push_back("one@" + std::to_string(bench.now() / ns));
                qni_process_wait(p, 7 * ns);  // wait for 7 ns;
                p->resume_point = 3;
                return;
            case 3:
                trace.push_back("timeout@" + std::to_string(bench.now() / ns));
                p->resume_point = 0;  // wait;
                return;
        }
    };
    bench.elaborate("fx_wait");
    bench.run_for(5 * ns);
    bench.set("a", "L");  // an event, but not '1'
    bench.run_for(5 * ns);
    bench.set("a", "0");
    bench.run_for(5 * ns);
    bench.set("a", "1");
    bench.run_for(20 * ns);
    bench.set("a", "0");  // the process has reached wait; and never runs again
    bench.run_for(20 * ns);
    std::vector<std::string> expected = {"start", "event@5", "not yet@10", "one@15", "timeout@22"};
    EXPECT_EQ(trace, expected);
}

// A process with one wait entry that makes its own events (s goes '1' at 5 ns and '0' at
// 12 ns) and suspends each time at the same wait: on s (the entry armed), for a time, or both.
// Events on s wake it only while it waits on s; a stale time-out wakes it never; an event and
// a time-out in one cycle run it once.
TEST_F(Kernel, AProcessResumesOnlyForTheWaitItIsSuspendedAt) {
    struct Case {
        const char* wait;
        bool on_s;
        int64_t timeout;  // 0: none
        std::vector<int64_t> calls;
    };
    const std::vector<Case> cases = {
        {"wait for 10 ns", false, 10 * ns, {0, 10 * ns, 20 * ns}},
        {"wait on s for 10 ns", true, 10 * ns, {0, 5 * ns, 12 * ns, 22 * ns}},
        {"wait on s for 5 ns", true, 5 * ns, {0, 5 * ns, 10 * ns, 12 * ns, 17 * ns, 22 * ns}},
        {"wait on s", true, 0, {0, 5 * ns, 12 * ns}},
    };
    for (const Case& c : cases) {
        TestBench local;
        clear_scripts();
        local.add_unit(R"d(format = 1
unit = "fx_echo"
kind = "architecture"
source = "fx_echo.vhd"
[[signals]]
name = "s"
type = "std_logic"
initial = "0"
[[processes]]
name = "p0"
waits = [["s"]]
drivers = [{ target = "s" }]
)d",
                       process_table_of(1));
        std::vector<int64_t> calls;
        scripts[0] = [&](char* image) {
            if (calls.empty()) {  // s <= '1' after 5 ns, '0' after 12 ns;
                auto* d = driver(image, "fx_echo", "p0_s");
                put(d, {logic('1')});
                qni_driver_first_trans_delta(d, 0, 1, 5 * ns);
                put(d, {logic('0')});
                qni_driver_subsequent_trans_delta(d, 0, 1, 12 * ns);
            }
            calls.push_back(local.now());
            if (c.on_s) wait(image, "fx_echo", "p0_0")->armed = 1;
            if (c.timeout) qni_process_wait(process(image, "fx_echo", "p0"), c.timeout);
        };
        local.elaborate("fx_echo");
        local.run_for(25 * ns);
        EXPECT_EQ(calls, c.calls) << c.wait;
    }
}

TEST_F(Kernel, RunStopsAtTheStopTimeAndContinuesFromThere) {
    bench.add_unit(kWaiter, process_table_of(1));
    std::vector<int64_t> wakes;
    scripts[0] = [&](char* image) {
        wakes.push_back(bench.now());
        qni_process_wait(process(image, "fx_wait", "p0"), 10 * ns);
    };
    bench.elaborate("fx_wait");
    EXPECT_EQ(bench.run_for(25 * ns), RunEnd::reached_time);
    EXPECT_EQ(bench.now(), 25 * ns);
    EXPECT_EQ(wakes, (std::vector<int64_t>{0, 10 * ns, 20 * ns}));
    bench.run_for(5 * ns);  // the wake-up at exactly the stop time runs
    EXPECT_EQ(wakes.back(), 30 * ns);
}

TEST_F(Kernel, ProcessesOfOneCycleSeeTheSameValues) {
    bench.add_unit(R"d(format = 1
unit = "fx_swap"
kind = "architecture"
source = "fx_swap.vhd"
[[signals]]
name = "x"
type = "std_logic"
initial = "0"
[[signals]]
name = "y"
type = "std_logic"
initial = "1"
[[processes]]
name = "p0"
waits = []
drivers = [{ target = "x" }]
[[processes]]
name = "p1"
waits = []
drivers = [{ target = "y" }]
)d",
                   process_table_of(2));
    // Each copies the other's value every 10 ns: the two swap, as registers do.
    scripts[0] = [](char* image) {
        auto* d = driver(image, "fx_swap", "p0_x");
        put(d, {current(signal(image, "fx_swap", "y"))});
        qni_driver_first_trans_fast(d);
        qni_process_wait(process(image, "fx_swap", "p0"), 10 * ns);
    };
    scripts[1] = [](char* image) {
        auto* d = driver(image, "fx_swap", "p1_y");
        put(d, {current(signal(image, "fx_swap", "x"))});
        qni_driver_first_trans_fast(d);
        qni_process_wait(process(image, "fx_swap", "p1"), 10 * ns);
    };
    bench.elaborate("fx_swap");
    bench.run_for(0);
    EXPECT_EQ(bench.get("x") + bench.get("y"), "10");
    bench.run_for(10 * ns);
    EXPECT_EQ(bench.get("x") + bench.get("y"), "01");
}

TEST_F(Kernel, DeltaLimitEndsTheRunNamingTheTimeAndTheProcesses) {
    bench.add_unit(kGate, process_table_of(1));
    bench.options().stop_delta = 50;
    // y <= not y, forever at zero delay (y is read back through `a`'s place: the process
    // waits on its own output).
    scripts[0] = [](char* image) {
        uint8_t y = current(signal(image, "fx_gate", "y"));
        auto* d = driver(image, "fx_gate", "p0_y");
        put(d, {y == logic('1') ? logic('0') : logic('1')});
        qni_driver_first_trans_fast(d);
        qni_process_wait(process(image, "fx_gate", "p0"), 0);
    };
    bench.elaborate("fx_gate");
    bench.run_for(3 * ns);
    EXPECT_EQ(bench.run_for(1 * ns), RunEnd::stopped);
    ASSERT_FALSE(bench.reports().empty());
    const auto& r = bench.reports().back();
    EXPECT_EQ(r.severity, severity_failure);
    EXPECT_NE(r.message.find("delta cycle limit (50)"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(":fx_gate:p0"), std::string::npos) << r.message;
    EXPECT_EQ(r.time, 0);
}

TEST_F(Kernel, FailedChecksEndTheRunAndNeverReturn) {
    struct Case {
        const char* name;
        std::function<void(char*)> check;
        const char* message;
    };
    std::vector<Case> cases = {
        {"index", [](char*) { qni_vhdl_check_range_of_index(7, 0, -1, 8); }, "index 8 out of range 7 downto 0"},
        {"slice", [](char*) { qni_vhdl_check_range_of_slice(0, 7, 1, 4, 9, 1); }, "slice 4 to 9 out of range 0 to 7"},
        {"length", [](char*) { qni_size_not_matching(8, 4, 0); }, "expected 8 elements, got 4"},
        {"mod", [](char*) { qni_vhdl_mod(5, 0); }, "mod by zero"},
        {"division", [](char*) { qni_vhdl_div(5, 0); }, "division by zero (5 / 0)"},
        {"division overflow", [](char*) { qni_vhdl_div(INT32_MIN, -1); },
         "integer overflow in -2147483648 / -1: 2147483648 is outside integer (-2147483648 to 2147483647)"},
        {"sum overflow", [](char*) { qni::add(INT32_MAX, 1); },
         "integer overflow in 2147483647 + 1: 2147483648 is outside integer"},
        {"difference overflow", [](char*) { qni::sub(INT32_MIN, 1); },
         "integer overflow in -2147483648 - 1: -2147483649 is outside integer"},
        {"product overflow", [](char*) { qni::mul(INT32_MIN, -1); },
         "integer overflow in -2147483648 * -1: 2147483648 is outside integer"},
        {"power overflow", [](char*) { qni_vhdl_pow(2, 31); },
         "integer overflow in 2 ** 31: 2147483648 is outside integer"},
        {"delay",
         [](char* image) {
             put(driver(image, "fx_gate", "p0_y"), {logic('1')});
             qni_driver_first_trans_delta(driver(image, "fx_gate", "p0_y"), 0, 1, -1);
         },
         "negative delay"},
        {"element",
         [](char* image) { qni_driver_first_trans_delta(driver(image, "fx_gate", "p0_y"), 1, 1, 0); },
         "assignment to elements 1 .. 1"},
        {"memory",
         [](char*) {
             void* a = qni_get_memory(16);
             qni_get_memory(32);
             qni_put_memory(16, a);
         },
         "out of order"},
        {"wait", [](char* image) { qni_process_wait(process(image, "fx_gate", "p0"), -5); }, "negative delay"},
    };
    for (const Case& c : cases) {
        TestBench local;
        clear_scripts();
        local.add_unit(kGate, process_table_of(1));
        bool returned = false;
        scripts[0] = [&](char* image) {
            c.check(image);
            returned = true;
        };
        local.elaborate("fx_gate");
        EXPECT_EQ(local.run_for(10 * ns), RunEnd::stopped) << c.name;
        EXPECT_FALSE(returned) << c.name;
        ASSERT_EQ(local.reports().size(), 1u) << c.name;
        EXPECT_EQ(local.reports()[0].severity, severity_failure) << c.name;
        EXPECT_NE(local.reports()[0].message.find(c.message), std::string::npos)
            << c.name << ": " << local.reports()[0].message;
        EXPECT_EQ(local.reports()[0].path, ":fx_gate:") << c.name;
    }
}

// A port that shares its actual's net: the kernel's faults name the signal as the process that
// caused them knows it, the port of the child, not the signal of the parent it lies on.
const char* kPortChild = R"d(format = 1
unit = "fx_port_child"
kind = "architecture"
source = "fx_port_child.vhd"
[[ports]]
name = "p"
mode = "inout"
type = "bit_vector(3 downto 0)"
[[processes]]
name = "p0"
waits = [["p"]]
drivers = [{ target = "p(3 downto 2)", port = true }]
[[processes]]
name = "p1"
waits = []
drivers = [{ target = "p(1 downto 0)", port = true }]
)d";
const char* kPortTop = R"d(format = 1
unit = "fx_port_top"
kind = "architecture"
source = "fx_port_top.vhd"
[[signals]]
name = "s"
type = "bit_vector(3 downto 0)"
[[instances]]
name = "u"
unit = "fx_port_child"
ports = { p = "s" }
)d";

TEST_F(Kernel, FaultsOnACollapsedPortNameThePort) {
    struct Case {
        const char* name;
        int slot;
        std::function<void(char*)> fault;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"event test", 0,
         [](char* image) { qni_signal_has_event_indexed(signal(image, "fx_port_child", "p"), 9, 9); },
         "event test of element 9 of :fx_port_top:u:p, which has 4 elements"},
        {"assignment", 0,
         [](char* image) { qni_driver_first_trans_delta(driver(image, "fx_port_child", "p0_p_3_2"), 4, 1, 0); },
         "assignment to elements 4 .. 4 of :fx_port_top:u:p, which has 4 elements"},
        {"undriven element", 1,
         [](char* image) { qni_driver_first_trans_delta(driver(image, "fx_port_child", "p1_p_1_0"), 0, 1, 0); },
         ":fx_port_top:u:p1 assigns element 0 of :fx_port_top:u:p, which it does not drive"},
        {"waveform", 0,
         [](char* image) {
             qni_driver_first_trans_delta(driver(image, "fx_port_child", "p0_p_3_2"), 0, 1, 1 * ns);
             qni_driver_subsequent_trans_delta(driver(image, "fx_port_child", "p0_p_3_2"), 3, 2, 2 * ns);
         },
         "waveform element beyond the elements of :fx_port_top:u:p"},
    };
    for (const Case& c : cases) {
        TestBench local;
        clear_scripts();
        local.add_unit(kPortChild, process_table_of(2));
        local.add_unit(kPortTop);
        scripts[c.slot] = c.fault;
        local.elaborate("fx_port_top");
        EXPECT_EQ(local.run_for(10 * ns), RunEnd::stopped) << c.name;
        ASSERT_EQ(local.reports().size(), 1u) << c.name;
        EXPECT_NE(local.reports()[0].message.find(c.message), std::string::npos)
            << c.name << ": " << local.reports()[0].message;
    }
}

// Two drivers of an unresolved element are refused naming the driven port, not the signal of
// the parent it lies on.
TEST_F(Kernel, TwoDriversOfACollapsedPortNameThePort) {
    std::string child = kPortChild;
    child.replace(child.find("p(3 downto 2)"), std::string("p(3 downto 2)").size(), "p");
    bench.add_unit(child, process_table_of(2));
    bench.add_unit(kPortTop);
    try {
        bench.elaborate("fx_port_top");
        ADD_FAILURE() << "two drivers of an unresolved element were taken";
    } catch (const nelto::engine::DataFileError& e) {
        EXPECT_EQ(e.detail(), "signal is not resolved but element 2 has 2 drivers (p0 -> :fx_port_top:u:p; "
                              "p1 -> :fx_port_top:u:p)");
    }
}

// The test bench names a port and the signal it lies on each by its own name: driving both of
// an unresolved signal is refused, naming the one already driven.
TEST_F(Kernel, TestBenchNamesACollapsedPortByItsOwnName) {
    std::string child = kPortChild;
    for (const std::string slice : {"p(3 downto 2)", "p(1 downto 0)"}) {
        const std::string drivers = "drivers = [{ target = \"" + slice + "\", port = true }]";
        child.replace(child.find(drivers), drivers.size(), "drivers = []");
    }
    bench.add_unit(child, process_table_of(2));
    bench.add_unit(kPortTop);
    bench.elaborate("fx_port_top");
    bench.set("u.p", "1010");
    bench.run_for(1 * ns);
    EXPECT_EQ(bench.get("s"), "1010");
    EXPECT_EQ(bench.get("u.p"), "1010");
    try {
        bench.set("s", "0000");
        ADD_FAILURE() << "a second driver of an unresolved signal was taken";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "test bench: :fx_port_top:s is driven by test bench -> :fx_port_top:u:p");
    }
}

TEST_F(Kernel, ChecksPassInRangeAndForNullSlices) {
    EXPECT_NO_FATAL_FAILURE(qni_vhdl_check_range_of_index(7, 0, -1, 0));
    qni_vhdl_check_range_of_slice(7, 0, -1, 3, 4, -1);  // a null slice, however placed
    qni_vhdl_check_range_of_slice(0, 7, 1, 20, 10, 1);
    EXPECT_EQ(bench.worst_severity(), -1);
    struct Mod {
        int32_t a, b, expected;
    };
    for (Mod m : std::vector<Mod>{{7, 3, 1}, {-7, 3, 2}, {7, -3, -2}, {-7, -3, -1}, {INT32_MIN, -1, 0}, {0, 5, 0}})
        EXPECT_EQ(qni_vhdl_mod(m.a, m.b), m.expected) << m.a << " mod " << m.b;
    struct Div {
        int32_t a, b, expected;
    };
    for (Div d : std::vector<Div>{{7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {INT32_MIN, 1, INT32_MIN}, {0, -5, 0}})
        EXPECT_EQ(qni_vhdl_div(d.a, d.b), d.expected) << d.a << " / " << d.b;
    EXPECT_EQ(qni_vhdl_pow(2, 10), 1024);
    EXPECT_EQ(qni_vhdl_pow(-1, 7), -1);
    EXPECT_EQ(qni_vhdl_pow(5, 0), 1);
    // Sums, differences and products up to INTEGER's ends, in line and through the engine alike.
    struct Arithmetic {
        char op;
        int32_t a, b, expected;
    };
    for (Arithmetic t : std::vector<Arithmetic>{{'+', INT32_MAX, INT32_MIN, -1},
                                                {'+', INT32_MAX - 1, 1, INT32_MAX},
                                                {'-', INT32_MIN + 1, 1, INT32_MIN},
                                                {'-', -1, INT32_MAX, INT32_MIN},
                                                {'*', -1, INT32_MAX, -INT32_MAX},
                                                {'*', 65536, -32768, INT32_MIN}}) {
        const auto [in_line, engine] =
            t.op == '+'   ? std::pair{qni::add(t.a, t.b), qni_vhdl_add(t.a, t.b)}
            : t.op == '-' ? std::pair{qni::sub(t.a, t.b), qni_vhdl_sub(t.a, t.b)}
                          : std::pair{qni::mul(t.a, t.b), qni_vhdl_mul(t.a, t.b)};
        EXPECT_EQ(in_line, t.expected) << t.a << ' ' << t.op << ' ' << t.b;
        EXPECT_EQ(engine, t.expected) << t.a << ' ' << t.op << ' ' << t.b;
    }
    EXPECT_EQ(bench.worst_severity(), -1);
}

// Concatenations of a few operands and of many (more than are kept without the heap) keep the
// operands' order, and the result takes the left operand's bounds.
TEST_F(Kernel, ConcatenationsOfFewAndManyOperandsKeepTheirOrder) {
    bench.add_unit(kWaiter, process_table_of(1));
    static std::string few, many;
    static vector_bounds few_bounds{}, many_bounds{};
    scripts[0] = [](char*) {
        const uint8_t pair[] = {QNI_1, QNI_0};
        const vector_bounds pair_bounds{7, 6, -1, 2};
        auto text = [](const void* data, int32_t length) {
            std::string out;
            for (int32_t i = 0; i < length; ++i) out += "UX01ZWLH-"[static_cast<const uint8_t*>(data)[i]];
            return out;
        };
        const void* a = qni_base_array_concat(nullptr, &few_bounds, nullptr, 'a', pair, &pair_bounds, 'c',
                                              int32_t(QNI_Z), 'e');
        few = text(a, few_bounds.length);
        // 9 pairs and 9 single elements, alternating: 18 operands, 27 elements.
        const void* b = qni_base_array_concat(
            nullptr, &many_bounds, nullptr, 'a', pair, &pair_bounds, 'c', int32_t(QNI_X), 'a', pair, &pair_bounds, 'c',
            int32_t(QNI_Z), 'a', pair, &pair_bounds, 'c', int32_t(QNI_W), 'a', pair, &pair_bounds, 'c', int32_t(QNI_L),
            'a', pair, &pair_bounds, 'c', int32_t(QNI_H), 'a', pair, &pair_bounds, 'c', int32_t(QNI_DC), 'a', pair,
            &pair_bounds, 'c', int32_t(QNI_U), 'a', pair, &pair_bounds, 'c', int32_t(QNI_X), 'a', pair, &pair_bounds,
            'c', int32_t(QNI_Z), 'e');
        many = text(b, many_bounds.length);
    };
    bench.elaborate("fx_wait");
    bench.run_for(1 * ns);
    EXPECT_EQ(few, "10Z");
    EXPECT_EQ(few_bounds.left, 7);
    EXPECT_EQ(few_bounds.right, 5);
    EXPECT_EQ(many, "10X10Z10W10L10H10-10U10X10Z");
    EXPECT_EQ(many_bounds.left, 7);
    EXPECT_EQ(many_bounds.right, 7 - 26);
    EXPECT_EQ(many_bounds.direction, -1);
}

TEST_F(Kernel, TransientMemoryStaysFlatOverManyCalls) {
    bench.add_unit(kWaiter, process_table_of(1));
    size_t calls = 0;
    scripts[0] = [&](char* image) {
        ++calls;
        // Several results per call, one of them large.
        for (int i = 0; i < 10; ++i) std::memset(qni_get_transient_memory(1000), 0, 1000);
        std::memset(qni_get_transient_memory(200000), 1, 200000);
        qni_process_wait(process(image, "fx_wait", "p0"), 1 * ns);
    };
    bench.elaborate("fx_wait");
    bench.run_for(100 * ns);
    size_t after_100 = nelto::engine::engine().transient.reserved();
    bench.run_for(10000 * ns);
    EXPECT_GT(calls, 10000u);
    EXPECT_EQ(nelto::engine::engine().transient.reserved(), after_100);
}

TEST_F(Kernel, AReportAtTheAssertionLevelStopsTheRun) {
    bench.add_unit(kWaiter, process_table_of(1));
    bench.options().assert_level = severity_error;
    int calls = 0;
    scripts[0] = [&](char* image) {
        ++calls;
        if (bench.now() == 30 * ns) qni_report("bad\nthing", 3, severity_error);  // length wins
        else qni_report("tick", 4, severity_note);
        qni_process_wait(process(image, "fx_wait", "p0"), 10 * ns);
    };
    bench.elaborate("fx_wait");
    EXPECT_EQ(bench.run_for(100 * ns), RunEnd::stopped);
    EXPECT_EQ(calls, 4);
    ASSERT_EQ(bench.reports().size(), 4u);
    EXPECT_EQ(bench.reports().back().message, "bad");
    EXPECT_EQ(bench.reports().back().kind, "report error");
    EXPECT_EQ(bench.reports().back().time, 30 * ns);
}

// An Adder keeps the list's end while it lives: an add through the list meanwhile would be lost
// when it goes, so a debug build stops there.
TEST(RunnableListDeathTest, AnAddBesideALiveAdderStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a check of debug builds";
#else
    EXPECT_DEATH(
        {
            nelto::engine::RunnableList list;
            list.resize(4);
            nelto::engine::RunnableList::Adder adder(list);
            adder.add(1);
            list.add(2);
        },
        "lost");
#endif
}

}  // namespace
