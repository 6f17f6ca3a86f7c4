// The two table converters: each code gives its result, everything else (metavalues included)
// the result for other inputs, computed from the first call on.
#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

struct Conversion {
    const char* input;
    const char* output;
};

struct Converter {
    void (*init)();
    const char* unit;
    const char* input;
    const char* output;
    std::vector<Conversion> table;
};

// The add-3 cell of the binary-to-BCD converter: 5 to 9 gain 3.
const Converter kDigitAdjust{
    &work_a_1818024431_3212880686_init,
    "work_a_1818024431_3212880686",
    "bcd",
    "bin",
    {{"0000", "0000"}, {"0001", "0001"}, {"0010", "0010"}, {"0011", "0011"}, {"0100", "0100"}, {"0101", "1000"},
     {"0110", "1001"}, {"0111", "1010"}, {"1000", "1011"}, {"1001", "1100"}, {"1010", "0000"}, {"1011", "0000"},
     {"1100", "0000"}, {"1101", "0000"}, {"1110", "0000"}, {"1111", "0000"}, {"000H", "0000"}, {"L001", "0000"},
     {"0X11", "0000"}, {"UUUU", "0000"}, {"100Z", "0000"}, {"01W1", "0000"}, {"-000", "0000"}}};

// Segments g f e d c b a, '0' lit.
const Converter kHexToSegments{
    &work_a_0843472802_3212880686_init,
    "work_a_0843472802_3212880686",
    "hex",
    "seg",
    {{"0000", "1000000"}, {"0001", "1111001"}, {"0010", "0100100"}, {"0011", "0110000"}, {"0100", "0011001"},
     {"0101", "0010010"}, {"0110", "0000010"}, {"0111", "1111000"}, {"1000", "0000000"}, {"1001", "0010000"},
     {"1010", "0001000"}, {"1011", "0000011"}, {"1100", "1000110"}, {"1101", "0100001"}, {"1110", "0000110"},
     {"1111", "0001110"}, {"111H", "1000000"}, {"L001", "1000000"}, {"0X11", "1000000"}, {"UUUU", "1000000"},
     {"101Z", "1000000"}, {"W111", "1000000"}, {"1-00", "1000000"}}};

class CodeConverter : public ::testing::TestWithParam<const Converter*> {};

TEST_P(CodeConverter, EveryInputGivesItsTableEntry) {
    const Converter& c = *GetParam();
    ModelBench bench;
    bench.register_unit(c.init);
    bench.elaborate(c.unit);
    for (const Conversion& row : c.table) {
        bench.set(c.input, row.input);
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get(c.output), row.output) << "input " << row.input;
    }
}

TEST_P(CodeConverter, OutputIsComputedAtInitialisationWithoutAnyEvent) {
    const Converter& c = *GetParam();
    ModelBench bench;
    bench.register_unit(c.init);
    bench.elaborate(c.unit);
    bench.run_for(0);
    EXPECT_EQ(bench.get(c.output), c.table[0].output);  // the input is 'U', so the others entry (zero's code)
}

INSTANTIATE_TEST_SUITE_P(LabConverters, CodeConverter, ::testing::Values(&kDigitAdjust, &kHexToSegments),
                         [](const auto& info) { return std::string(info.param->input) + "_to_" + info.param->output; });

}  // namespace
}  // namespace nelto::design::test
