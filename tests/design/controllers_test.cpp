// The sequencing controllers: state sequences as tables (inputs applied before a clock cycle,
// state and outputs after it), the asynchronous reset and exact-value inputs.
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

struct Step {
    const char* inputs;   // "name=value ...", applied before the clock cycle
    const char* state;    // after the cycle
    const char* outputs;  // after the cycle, the outputs concatenated in order
};

struct Controller {
    void (*init)();
    const char* unit;
    const char* start;  // the input that takes the controller from s0 to s1
    std::vector<const char*> outputs;
};

const Controller kMultiplier{&work_a_4060464455_0036344260_init,
                             "work_a_4060464455_0036344260",
                             "go=1",
                             {"o1", "o2", "o3", "o4", "o5", "o6", "o7"}};
const Controller kBinaryToBcd{
    &work_a_2803498324_2092488584_init, "work_a_2803498324_2092488584", "start=1", {"q1", "q2", "q3", "q4"}};
const Controller kEntzSal{&work_a_3830902754_3706526096_init, "work_a_3830902754_3706526096", "set=1", {"y"}};
const Controller kDatosMicro{&work_a_3910331499_0999868125_init, "work_a_3910331499_0999868125", "set=1", {"y"}};

class ControllerBench {
public:
    explicit ControllerBench(const Controller& c) : c_(c) {
        bench_.register_unit(c.init);
        bench_.elaborate(c.unit);
        bench_.set("clk", "0");
        bench_.set("reset", "1");
        bench_.run_for(1 * ns);
        bench_.set("reset", "0");
        bench_.run_for(1 * ns);
    }

    void apply(const char* inputs) { apply_inputs(bench_, inputs); }
    std::string outputs() const { return values_of(bench_, c_.outputs); }

    // Runs the steps in order; a failure names the step.
    void run(const std::vector<Step>& steps) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            apply(steps[k].inputs);
            clock_cycle(bench_, "clk");
            EXPECT_EQ(bench_.get("state"), steps[k].state) << "step " << k << " (" << steps[k].inputs << ")";
            EXPECT_EQ(outputs(), steps[k].outputs) << "step " << k << " (" << steps[k].inputs << ")";
        }
    }

    ModelBench& bench() { return bench_; }

private:
    const Controller& c_;
    ModelBench bench_;
};

TEST(CtrlMultipCpmpl, RunsItsOutputSequenceAfterGoIsHeldForMoreThanThreeCounts) {
    ControllerBench b(kMultiplier);
    EXPECT_EQ(b.bench().get("state"), "s0");
    EXPECT_EQ(b.outputs(), "0000000");
    b.run({{"go=0", "s0", "0000000"},
           {"go=1", "s1", "0000000"},  // count 1
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},  // count 4
           {"go=0", "s2", "0010000"},
           {"go=0", "s3", "1110000"},
           {"go=0", "s4", "0110100"},
           {"go=0", "s5", "1010010"},
           {"go=0", "s6", "1001100"},
           {"go=0", "s7", "1001001"},
           {"go=0", "s0", "0000000"},
           {"go=0", "s0", "0000000"}});
}

TEST(CtrlMultipCpmpl, StaysInS1WhileTheCountIsThreeOrLessAndTheCountWrapsAtEight) {
    ControllerBench b(kMultiplier);
    b.run({{"go=1", "s1", "0000000"},  // count 1
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},  // count 3
           {"go=0", "s1", "0000000"},
           {"go=0", "s1", "0000000"},
           {"go=1", "s1", "0000000"},  // count 4
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},  // count 8 wraps to 0
           {"go=0", "s1", "0000000"},
           {"go=H", "s1", "0000000"},  // 'H' is not '1': no count
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},
           {"go=1", "s1", "0000000"},  // count 4
           {"go=0", "s2", "0010000"}});
}

TEST(ControlBinBcd, LoadsShiftsEightTimesPulsesAndWaitsForStartToFall) {
    ControllerBench b(kBinaryToBcd);
    std::vector<Step> steps{{"start=0", "s0", "0000"}, {"start=1", "s1", "0100"}, {"start=1", "s2", "1000"}};
    for (int k = 0; k < 7; ++k) steps.push_back({"start=1", "s2", "1000"});  // q1 high for eight cycles in all
    steps.insert(steps.end(), {{"start=1", "s3", "0001"},
                               {"start=1", "s4", "0010"},
                               {"start=1", "s5", "0000"},
                               {"start=1", "s5", "0000"},
                               {"start=L", "s5", "0000"},  // 'L' is not '0'
                               {"start=0", "s0", "0000"},
                               {"start=0", "s0", "0000"},
                               {"start=1", "s1", "0100"}});
    b.run(steps);
}

class SetResetController : public ::testing::TestWithParam<const Controller*> {};

TEST_P(SetResetController, SetRaisesClrLowersAndBothAlternate) {
    ControllerBench b(*GetParam());
    b.run({{"set=0 clr=0", "s0", "0"},
           {"set=H clr=0", "s0", "0"},  // exact '1' only
           {"set=X clr=0", "s0", "0"},
           {"set=1 clr=0", "s1", "1"},
           {"set=0 clr=H", "s1", "1"},
           {"set=0 clr=0", "s1", "1"},
           {"set=0 clr=1", "s0", "0"},
           {"set=1 clr=1", "s1", "1"},
           {"set=1 clr=1", "s0", "0"},
           {"set=1 clr=1", "s1", "1"}});
}

INSTANTIATE_TEST_SUITE_P(LabControllers, SetResetController, ::testing::Values(&kEntzSal, &kDatosMicro),
                         [](const auto& info) { return std::string(info.param->unit); });

// Reset acts on exactly '1', at once, and wins over a clock edge, for every controller.
class ControllerReset : public ::testing::TestWithParam<const Controller*> {};

TEST_P(ControllerReset, ResetIsAsynchronousExactAndWinsOverTheClock) {
    const Controller& c = *GetParam();
    ControllerBench b(c);
    b.apply(c.start);  // leave s0
    clock_cycle(b.bench(), "clk");
    ASSERT_EQ(b.bench().get("state"), "s1");

    b.apply("reset=H");
    clock_cycle(b.bench(), "clk");
    EXPECT_NE(b.bench().get("state"), "s0") << "'H' must not reset";

    b.apply("reset=1");  // without a clock edge
    EXPECT_EQ(b.bench().get("state"), "s0");
    EXPECT_EQ(b.outputs(), std::string(c.outputs.size(), '0'));

    clock_cycle(b.bench(), "clk");  // an edge while reset is '1'
    EXPECT_EQ(b.bench().get("state"), "s0");
}

INSTANTIATE_TEST_SUITE_P(LabControllers, ControllerReset,
                         ::testing::Values(&kMultiplier, &kBinaryToBcd, &kEntzSal, &kDatosMicro),
                         [](const auto& info) { return std::string(info.param->unit); });

}  // namespace
}  // namespace nelto::design::test
