// The register macros of nelto_top, as tables of steps: inputs, an optional clock cycle, then
// the outputs. Clocks, enables and resets act only on exactly '1'.
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

struct Step {
    const char* inputs;  // "name=value ...", applied first
    bool clock;          // then a rising and a falling clock edge
    const char* q;       // the outputs afterwards, concatenated
};

struct Register {
    const char* name;
    void (*init)();
    const char* unit;
    std::vector<const char*> outputs;
    std::vector<Step> steps;
};

const Register kRegisters[] = {
    {"reg4_ce_aclr",
     &work_a_0028544451_3212880686_init,
     "work_a_0028544451_3212880686",
     {"q0", "q1", "q2", "q3"},
     {{"clr=0 ce=1 d0=1 d1=0 d2=1 d3=1", true, "1011"},
      {"ce=H d0=0 d1=1 d2=0 d3=0", true, "1011"},
      {"ce=X", true, "1011"},
      {"ce=0", true, "1011"},
      {"ce=1", false, "1011"},   // no edge, no load
      {"clr=1", false, "0000"},  // clears without a clock
      {"ce=1 d0=1 d1=1 d2=1 d3=1", true, "0000"},
      {"clr=H", true, "1111"},  // 'H' does not clear
      {"clr=X d0=0 d1=1 d2=X d3=H", true, "01XH"}}},
    {"reg4_ce_sreset",
     &work_a_0458858766_3212880686_init,
     "work_a_0458858766_3212880686",
     {"q0", "q1", "q2", "q3"},
     {{"r=0 ce=1 d0=1 d1=0 d2=1 d3=1", true, "1011"},
      {"r=1", false, "1011"},      // a synchronous reset waits for the edge
      {"r=1 ce=1", true, "0000"},  // and wins over the enable
      {"r=H ce=1", true, "1011"},
      {"r=0 ce=H d0=0 d1=1 d2=X d3=H", true, "1011"},
      {"ce=1", true, "01XH"}}},
    {"reg4",
     &work_a_0183007995_3212880686_init,
     "work_a_0183007995_3212880686",
     {"q0", "q1", "q2", "q3"},
     {{"d0=1 d1=0 d2=1 d3=1", true, "1011"}, {"d0=0 d1=1 d2=X d3=H", false, "1011"}, {"", true, "01XH"}}},
    {"reg16_ce_sreset",
     &work_a_3901463219_3212880686_init,
     "work_a_3901463219_3212880686",
     {"q"},
     {{"r=0 ce=1 d=1100101001011HLX", true, "1100101001011HLX"},
      {"ce=H d=1111111111111111", true, "1100101001011HLX"},
      {"r=1", false, "1100101001011HLX"},
      {"r=1 ce=1", true, "0000000000000000"},
      {"r=X ce=1", true, "1111111111111111"}}},
};

class RegisterMacro : public ::testing::TestWithParam<Register> {};

TEST_P(RegisterMacro, FollowsItsStepTable) {
    const Register& reg = GetParam();
    ModelBench bench;
    bench.register_unit(reg.init);
    bench.elaborate(reg.unit);
    bench.set("c", "0");
    for (std::size_t k = 0; k < reg.steps.size(); ++k) {
        const Step& step = reg.steps[k];
        apply_inputs(bench, step.inputs);
        if (step.clock) clock_cycle(bench, "c");
        EXPECT_EQ(values_of(bench, reg.outputs), step.q) << "step " << k << " (" << step.inputs << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(NeltoTop, RegisterMacro, ::testing::ValuesIn(kRegisters),
                         [](const auto& info) { return std::string(info.param.name); });

// The two 8-bit registers and the two buffered flip-flops share one code each.
struct ClockedCopy {
    void (*init)();
    const char* unit;
    const char* d_value;  // loaded on a rising edge
};

class ClockedCopyUnit : public ::testing::TestWithParam<ClockedCopy> {};

TEST_P(ClockedCopyUnit, LoadsOnlyOnAnEdgeToExactlyOne) {
    const ClockedCopy& unit = GetParam();
    ModelBench bench;
    bench.register_unit(unit.init);
    bench.elaborate(unit.unit);
    bench.set("c", "0");
    apply_inputs(bench, std::string("d=") + unit.d_value);
    const std::string initial = bench.get("q");
    for (const char* high : {"H", "X"}) {  // neither is '1'
        apply_inputs(bench, std::string("c=") + high);
        apply_inputs(bench, "c=0");
        EXPECT_EQ(bench.get("q"), initial) << "clock to " << high;
    }
    clock_cycle(bench, "c");
    EXPECT_EQ(bench.get("q"), unit.d_value);
}

INSTANTIATE_TEST_SUITE_P(
    NeltoTop, ClockedCopyUnit,
    ::testing::Values(ClockedCopy{&work_a_0543788292_3212880686_init, "work_a_0543788292_3212880686", "1X0H1001"},
                      ClockedCopy{&work_a_2838218548_3212880686_init, "work_a_2838218548_3212880686", "0110LZ11"},
                      ClockedCopy{&work_a_0810522444_3212880686_init, "work_a_0810522444_3212880686", "1"},
                      ClockedCopy{&work_a_2350303883_3212880686_init, "work_a_2350303883_3212880686", "1"}),
    [](const auto& info) { return std::string(info.param.unit); });

}  // namespace
}  // namespace nelto::design::test
