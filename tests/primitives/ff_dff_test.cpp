// The D flip-flops through the engine: the standard rising edge, the priority of reset, set,
// clear and enable at exact values, the 100 ps inertial load and the output copy.
#include <gtest/gtest.h>

#include <string>

#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

namespace {

using namespace cell_test;

struct Variant {
    const char* model;
    void (*init)();
    const char* unit;
    bool has_enable;
    const char* control;  // "r", "s", "clr" or nullptr
    char control_value;   // the state an active control gives
    char initial;
};

const Variant kVariants[] = {
    {"dff_plain", &dolmin_a_0350208134_1521797606_init, "dolmin_a_0350208134_1521797606", false, nullptr, 0, '0'},
    {"dff_plain init 1", &dolmin_a_2892212195_1521797606_init, "dolmin_a_2892212195_1521797606", false, nullptr, 0,
     '1'},
    {"dff_ce", &dolmin_a_3519694068_2693788048_init, "dolmin_a_3519694068_2693788048", true, nullptr, 0, '0'},
    {"dff_ce init 1", &dolmin_a_1769350033_2693788048_init, "dolmin_a_1769350033_2693788048", true, nullptr, 0, '1'},
    {"dff_sync_reset", &dolmin_a_1941169844_3118875749_init, "dolmin_a_1941169844_3118875749", false, "r", '0', '0'},
    {"dff_sync_set", &dolmin_a_1836616293_3089378898_init, "dolmin_a_1836616293_3089378898", false, "s", '1', '1'},
    {"dff_ce_sync_reset", &dolmin_a_0868425105_1864968857_init, "dolmin_a_0868425105_1864968857", true, "r", '0',
     '0'},
    {"dff_ce_sync_set", &dolmin_a_1205172842_3616886268_init, "dolmin_a_1205172842_3616886268", true, "s", '1', '1'},
    {"dff_ce_async_clear", &dolmin_a_2211589156_2274105955_init, "dolmin_a_2211589156_2274105955", true, "clr", '0',
     '0'},
};

const Variant& variant(std::string_view model) {
    for (const auto& v : kVariants)
        if (model == v.model) return v;
    throw std::invalid_argument(std::string(model));
}

char opposite(char v) { return v == '1' ? '0' : '1'; }

// One flip-flop as top, clock low, controls inactive, enable on, data '0'.
class Dff : public CellBench {
public:
    explicit Dff(const Variant& v) : CellBench({v.init}, v.unit), v_(v) {
        set("c", '0');
        set("d", '0');
        if (v.has_enable) set("ce", '1');
        if (v.control) set(v.control, '0');
        run_for(1 * ns);
    }
    // A rising clock edge, then 100 ps (the load is due then) and the clock back low.
    void edge() {
        set("c", '1');
        run_for(100 * ps);
        set("c", '0');
        run_for(1 * ns);
    }
    // Brings the state to `value` through an enabled edge with the control inactive.
    void load(char value) {
        set("d", value);
        edge();
    }
    void control(char value) { set(v_.control, value); }
    char q() const { return value("q"); }

private:
    const Variant& v_;
};

TEST(DffTest, InitialStateReachesOutputWithoutAnEdge) {
    for (const auto& v : kVariants) {
        CellBench bench({v.init}, v.unit);
        EXPECT_EQ(bench.value("state"), v.initial) << v.model;
        EXPECT_EQ(bench.value("q"), v.initial) << v.model;
    }
}

// rising_edge: an event from '0' or 'L' to '1' or 'H'; every other change loads nothing.
TEST(DffTest, OnlyAStandardRisingEdgeLoads) {
    for (char from : kNineValues) {
        for (char to : kNineValues) {
            if (from == to) continue;
            Dff ff(variant("dff_plain"));
            ff.set("c", from);
            ff.run_for(1 * ns);
            ff.set("d", '1');
            ff.run_for(1 * ns);
            ff.set("c", to);
            ff.run_for(200 * ps);
            const bool rising = (from == '0' || from == 'L') && (to == '1' || to == 'H');
            EXPECT_EQ(ff.q(), rising ? '1' : '0') << from << " -> " << to;
        }
    }
}

TEST(DffTest, DataIsStoredUnchanged) {
    for (const char* model : {"dff_plain", "dff_plain init 1"}) {
        for (char d : kNineValues) {
            Dff ff(variant(model));
            ff.load(d);
            EXPECT_EQ(ff.value("state"), d) << model << " d=" << d;
            EXPECT_EQ(ff.q(), d) << model << " d=" << d;
        }
    }
}

// Every control acts only at exactly '1' ('H' is inactive): with the enable on, an edge loads
// the control's value at '1' and data otherwise. The clear acts without an edge.
TEST(DffTest, ControlsActOnlyAtExactlyOne) {
    for (const auto& v : kVariants) {
        if (!v.control) continue;
        const bool asynchronous = std::string_view(v.control) == "clr";
        for (char level : kNineValues) {
            Dff ff(v);
            const char data = opposite(v.control_value);
            ff.load(data);
            ff.control(level);
            ff.run_for(1 * ns);
            if (asynchronous) {
                EXPECT_EQ(ff.q(), level == '1' ? '0' : data) << v.model << " before edge " << level;
            }
            ff.load(data);
            EXPECT_EQ(ff.q(), level == '1' ? v.control_value : data) << v.model << " control=" << level;
        }
    }
}

TEST(DffTest, EnableActsOnlyAtExactlyOne) {
    for (const auto& v : kVariants) {
        if (!v.has_enable) continue;
        for (char level : kNineValues) {
            Dff ff(v);
            const char data = opposite(v.initial);
            ff.set("ce", level);
            ff.load(data);
            EXPECT_EQ(ff.q(), level == '1' ? data : v.initial) << v.model << " ce=" << level;
        }
    }
}

// Synchronous reset and set win over data and act without the enable.
TEST(DffTest, SynchronousControlsWinOverEnableAndData) {
    struct Case {
        const char* model;
        char before;  // state loaded first
        char enable;
        char control;
        char data;
        char after;
    };
    const Case cases[] = {
        {"dff_sync_reset", '1', 0, '1', '1', '0'},    {"dff_sync_reset", '1', 0, 'H', '1', '1'},
        {"dff_sync_set", '0', 0, '1', '0', '1'},      {"dff_sync_set", '0', 0, 'L', 'X', 'X'},
        {"dff_ce_sync_reset", '1', '0', '1', '1', '0'}, {"dff_ce_sync_reset", '1', 'X', '1', '1', '0'},
        {"dff_ce_sync_reset", '0', 'X', '0', '1', '0'}, {"dff_ce_sync_set", '0', '0', '1', '0', '1'},
        {"dff_ce_sync_set", '1', 'H', '0', '0', '1'},   {"dff_ce_sync_set", '1', '1', '0', '0', '0'},
    };
    for (const auto& c : cases) {
        const Variant& v = variant(c.model);
        Dff ff(v);
        ff.load(c.before);
        if (c.enable) ff.set("ce", c.enable);
        ff.control(c.control);
        ff.load(c.data);
        EXPECT_EQ(ff.q(), c.after) << c.model << " ce=" << c.enable << " control=" << c.control << " d=" << c.data;
    }
}

TEST(DffTest, LoadReachesTheOutput100psAfterTheEdge) {
    for (const auto& v : kVariants) {
        Dff ff(v);
        const char data = opposite(v.initial);
        ff.set("d", data);
        ff.run_for(1 * ns);
        ff.set("c", '1');
        ff.run_for(99 * ps);
        EXPECT_EQ(ff.value("state"), v.initial) << v.model;
        EXPECT_EQ(ff.q(), v.initial) << v.model;
        ff.run_for(1 * ps);
        EXPECT_EQ(ff.value("state"), data) << v.model;
        EXPECT_EQ(ff.q(), data) << v.model;
    }
}

// Two edges 50 ps apart with different data: the second load's inertial rejection removes the
// first one, so only the later value reaches the state.
TEST(DffTest, EdgesCloserThan100psKeepOnlyTheLaterLoad) {
    for (const auto& v : kVariants) {
        Dff ff(v);
        const char first = opposite(v.initial);
        ff.set("d", first);
        ff.run_for(1 * ns);
        ff.set("c", '1');
        ff.run_for(20 * ps);
        ff.set("c", '0');
        ff.set("d", 'X');
        ff.run_for(30 * ps);
        ff.set("c", '1');  // second edge, 50 ps after the first
        ff.run_for(50 * ps);
        EXPECT_EQ(ff.q(), v.initial) << v.model;  // the first load was due now
        ff.run_for(50 * ps);
        EXPECT_EQ(ff.q(), 'X') << v.model;
    }
}

TEST(DffAsyncClearTest, ClearActsAtOnceAndSupersedesAPendingLoad) {
    Dff ff(variant("dff_ce_async_clear"));
    ff.load('1');
    ASSERT_EQ(ff.q(), '1');

    // Between edges: the state clears in the same time step.
    ff.control('1');
    ff.run_for(0);
    EXPECT_EQ(ff.q(), '0');

    // While clear stays '1' an edge loads nothing.
    ff.load('1');
    EXPECT_EQ(ff.q(), '0');

    // After clear returns to '0' the state waits for the next enabled edge.
    ff.control('0');
    ff.run_for(1 * ns);
    EXPECT_EQ(ff.q(), '0');
    ff.load('1');
    EXPECT_EQ(ff.q(), '1');

    // A load captured at an edge and still pending is superseded by a clear.
    ff.load('0');
    ff.set("d", '1');
    ff.set("c", '1');
    ff.run_for(40 * ps);
    ff.control('1');
    ff.run_for(10 * ps);
    ff.control('0');
    ff.run_for(1 * ns);
    EXPECT_EQ(ff.q(), '0');
}

}  // namespace
