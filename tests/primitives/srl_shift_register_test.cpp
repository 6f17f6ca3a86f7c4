// The addressable shift register through the engine: reads at binary and unknown addresses, the
// shift 100 ps after a clean edge, the all-'X' fills on unknown clocks and enables, and the
// first activation's wait for clean clock and enable values.
#include <gtest/gtest.h>

#include <string>

#include "primitives/registrations_b.h"
#include "tests/primitives/model_cell_bench.h"

namespace {

using namespace cell_test;

constexpr const char* kCodeUnit = "dolmin_a_3164517798_1990404599";
constexpr const char* kSiblingUnit = "dolmin_a_1398595224_1990404599";
const std::string kAllUnknown(17, 'X');

// The state string leftmost first: element 16, then stages 15 down to 0.
std::string shifted(const std::string& state, char d) { return state.substr(0, 1) + state.substr(2) + d; }

class Srl : public CellBench {
public:
    explicit Srl(void (*init)() = &dolmin_a_3164517798_1990404599_init, const char* unit = kCodeUnit)
        : CellBench({&dolmin_p_3222816464_init, init}, unit) {}

    // Clean clock and enable, data '0', address 0, and the first activation's wait passed by a
    // first edge (which shifts one '0' in).
    void start_clean() {
        set("ce", '1');
        set("clk", '0');
        set("d", '0');
        address("0000");
        run_for(1 * ns);
        clock();
    }
    // Address bits a3, a2, a1, a0.
    void address(std::string_view bits) {
        for (int i = 0; i < 4; ++i) set("a" + std::to_string(3 - i), bits[size_t(i)]);
    }
    void address(int index) {
        std::string bits;
        for (int b = 3; b >= 0; --b) bits += (index >> b) & 1 ? '1' : '0';
        address(bits);
    }
    // A clean rising edge, 100 ps for the shift, and the clock back low.
    void clock() {
        set("clk", '1');
        run_for(100 * ps);
        set("clk", '0');
        run_for(1 * ns);
    }
    void shift_in(char d) {
        set("d", d);
        clock();
    }
    std::string state() const { return get("state"); }
};

TEST(SrlTest, ReadsTheAddressedStage) {
    Srl srl;
    srl.start_clean();
    // Shift in 16 values; value i ends up in stage 15 - i.
    const std::string pattern = "1101001110001011";
    for (char d : pattern) srl.shift_in(d);
    for (int stage = 0; stage < 16; ++stage) {
        srl.address(stage);
        srl.run_for(0);
        EXPECT_EQ(srl.value("q"), pattern[size_t(15 - stage)]) << "stage " << stage;
    }
    srl.address("0101");
    srl.run_for(0);
    EXPECT_EQ(srl.value("q"), pattern[10]);
}

// An address bit other than exactly '0' or '1' shows element 16 (initially 'X').
TEST(SrlTest, AnAddressThatIsNotBinaryShowsElement16) {
    Srl srl;
    srl.start_clean();
    for (int i = 0; i < 16; ++i) srl.shift_in('1');
    for (int bit = 0; bit < 4; ++bit) {
        for (char v : kNineValues) {
            srl.address("1111");
            srl.set("a" + std::to_string(bit), v);
            srl.run_for(0);
            EXPECT_EQ(srl.value("q"), v == '0' || v == '1' ? '1' : 'X') << "a" << bit << "=" << v;
        }
    }
}

TEST(SrlTest, ShiftTakesEffect100psAfterTheEdgeAndTheOutputFollows) {
    Srl srl;
    srl.start_clean();
    srl.address(0);
    srl.set("d", '1');
    srl.run_for(1 * ns);
    const std::string before = srl.state();
    srl.set("clk", '1');
    srl.run_for(99 * ps);
    EXPECT_EQ(srl.state(), before);
    EXPECT_EQ(srl.value("q"), '0');
    srl.run_for(1 * ps);
    EXPECT_EQ(srl.state(), shifted(before, '1'));
    EXPECT_EQ(srl.value("q"), '1');
}

// Clock events after the first activation: from, to, enable -> shift, all 'X' or nothing.
TEST(SrlTest, ClockEventsShiftFillUnknownOrDoNothing) {
    enum Effect { nothing, shift, unknown };
    struct Case {
        char from, to, ce;
        Effect effect;
    };
    const Case cases[] = {
        {'0', '1', '1', shift},   {'0', '1', '0', nothing}, {'0', '1', 'L', nothing}, {'0', '1', 'H', nothing},
        {'0', '1', 'U', nothing}, {'0', '1', 'X', unknown}, {'0', '1', 'Z', nothing}, {'0', 'X', '1', unknown},
        {'0', 'X', 'H', unknown}, {'0', 'X', 'U', unknown}, {'0', 'X', 'L', unknown}, {'0', 'X', '0', nothing},
        {'X', '1', '1', unknown}, {'X', '1', 'H', unknown}, {'X', '1', 'U', unknown}, {'X', '1', '0', nothing},
        {'L', 'H', '1', nothing}, {'U', '1', '1', nothing}, {'0', 'H', '1', nothing}, {'0', 'U', '1', nothing},
        {'1', '0', '1', nothing}, {'X', '0', '1', nothing}, {'Z', '1', '1', nothing}, {'0', 'Z', '1', nothing},
    };
    for (const auto& c : cases) {
        Srl srl;
        srl.start_clean();
        srl.shift_in('1');
        // Reach `from` with the enable '0', which no clock change acts on.
        srl.set("ce", '0');
        srl.run_for(1 * ns);
        srl.set("clk", c.from);
        srl.run_for(1 * ns);
        srl.set("ce", c.ce);
        srl.set("d", '1');
        srl.run_for(1 * ns);
        const std::string before = srl.state();
        srl.set("clk", c.to);
        srl.run_for(200 * ps);
        const std::string expected = c.effect == shift     ? shifted(before, '1')
                                     : c.effect == unknown ? kAllUnknown
                                                           : before;
        EXPECT_EQ(srl.state(), expected) << c.from << " -> " << c.to << " ce=" << c.ce;
    }
}

TEST(SrlTest, ShiftsNeverWriteElement16AndStagesRecoverAfterAFill) {
    Srl srl;
    srl.start_clean();
    for (int i = 0; i < 20; ++i) srl.shift_in('1');
    EXPECT_EQ(srl.state(), "X1111111111111111");
    srl.set("ce", 'X');
    srl.clock();
    EXPECT_EQ(srl.state(), kAllUnknown);
    srl.set("ce", '1');
    for (int i = 0; i < 16; ++i) srl.shift_in('0');
    EXPECT_EQ(srl.state(), "X0000000000000000");
}

// Until clock, its last value and the enable are all exactly '0' or '1', the register ignores
// the clock, even an unknown enable; the edge that ends the wait shifts.
TEST(SrlTest, FirstActivationWaitsForCleanClockAndEnable) {
    struct Case {
        char ce, low, high;
    };
    const Case blocked[] = {{'H', '0', '1'}, {'L', '0', '1'}, {'X', '0', '1'}, {'1', 'L', 'H'},
                            {'1', 'U', '1'}, {'1', '0', 'X'}, {'U', '0', '1'}};
    for (const auto& c : blocked) {
        Srl srl;
        srl.set("ce", c.ce);
        srl.set("clk", c.low);
        srl.set("d", '1');
        srl.run_for(1 * ns);
        const std::string initial = srl.state();
        for (int i = 0; i < 3; ++i) {
            srl.set("clk", c.high);
            srl.run_for(1 * ns);
            srl.set("clk", c.low);
            srl.run_for(1 * ns);
        }
        EXPECT_EQ(srl.state(), initial) << "ce=" << c.ce << " clock " << c.low << "/" << c.high;

        // Clean values: the next clock event ends the wait, and a rising one shifts at once.
        srl.set("ce", '1');
        srl.set("clk", '0');
        srl.run_for(1 * ns);
        srl.set("clk", '1');
        srl.run_for(100 * ps);
        EXPECT_EQ(srl.state(), shifted(initial, '1')) << "ce=" << c.ce << " clock " << c.low << "/" << c.high;
    }
}

TEST(SrlTest, TheEdgeThatEndsTheFirstWaitShifts) {
    Srl srl;
    srl.set("ce", '1');
    srl.set("clk", '0');
    srl.set("d", '1');
    srl.run_for(1 * ns);  // clk's last value is still 'U': the wait goes on
    srl.set("clk", '1');
    srl.run_for(100 * ps);
    EXPECT_EQ(srl.state(), "X0000000000000001");
}

TEST(SrlTest, SiblingRunsTheSameCodeOnItsOwnContents) {
    Srl srl(&dolmin_a_1398595224_1990404599_init, kSiblingUnit);
    EXPECT_EQ(srl.state(), "X1111111111111111");
    EXPECT_EQ(srl.value("q"), 'X');  // the address is still 'U'
    srl.start_clean();
    EXPECT_EQ(srl.state(), "X1111111111111110");
    srl.address(1);
    srl.run_for(0);
    EXPECT_EQ(srl.value("q"), '1');
}

}  // namespace
