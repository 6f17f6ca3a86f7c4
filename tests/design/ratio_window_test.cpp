// The duty meter's two combinational helpers: the 4-bit ratio table and the leading-one window.
#include <map>

#include "design/registrations.h"
#include "design_bench.h"

namespace nelto::design::test {
namespace {

std::string bits(unsigned value, int width) {
    std::string out;
    for (int b = width - 1; b >= 0; --b) out += (value >> b) & 1 ? '1' : '0';
    return out;
}

class RatioTable : public ::testing::Test {
protected:
    void SetUp() override {
        bench.register_unit(&work_a_0672956740_3212880686_init);
        bench.elaborate("work_a_0672956740_3212880686");
    }
    std::string ratio(const std::string& d, const std::string& n) {
        bench.set("d", d);
        bench.set("n", n);
        bench.run_for(1 * ns);
        return bench.get("o");
    }
    ModelBench bench;
};

// floor(15 N / (8 + D')) while N <= 8 + D'; beyond that, the table's own entries.
TEST_F(RatioTable, EveryInputPairGivesFifteenthsOfTheRatioOrTheTablesException) {
    const std::map<std::pair<unsigned, unsigned>, unsigned> kBeyondTheDenominator{
        {{0, 9}, 15},  {{0, 10}, 15}, {{0, 11}, 15}, {{0, 12}, 15}, {{0, 13}, 15}, {{0, 14}, 15}, {{0, 15}, 15},
        {{1, 10}, 15}, {{1, 11}, 15}, {{1, 12}, 15}, {{1, 13}, 15}, {{1, 14}, 15}, {{1, 15}, 15}, {{2, 11}, 15},
        {{2, 12}, 14}, {{2, 13}, 15}, {{2, 14}, 13}, {{2, 15}, 15}, {{3, 12}, 15}, {{3, 13}, 14}, {{3, 14}, 13},
        {{3, 15}, 15}, {{4, 13}, 14}, {{4, 14}, 13}, {{4, 15}, 13}, {{5, 14}, 15}, {{5, 15}, 12}, {{6, 15}, 15}};
    for (unsigned lower = 0; lower < 8; ++lower)  // D' = d's three right elements
        for (unsigned n = 0; n < 16; ++n) {
            const unsigned denominator = 8 + lower;
            const unsigned expected = n <= denominator ? 15 * n / denominator : kBeyondTheDenominator.at({lower, n});
            for (const char* leading : {"1", "0"})  // d's leftmost element is never read
                EXPECT_EQ(ratio(leading + bits(lower, 3), bits(n, 4)), bits(expected, 4))
                    << "d' = " << lower << ", n = " << n << ", leading " << leading;
        }
}

TEST_F(RatioTable, MetavaluesPropagateThroughTheStdLogicExpressions) {
    struct Row {
        const char* d;
        const char* n;
        const char* o;
    };
    const Row kRows[] = {{"XXXX", "1000", "1XXX"}, {"1XXX", "0000", "0000"}, {"1000", "X000", "XXXX"},
                         {"1000", "1XXX", "11X1"}, {"1LHL", "0HL1", "0111"}, {"U000", "0100", "0111"},
                         {"1111", "ZZZZ", "XXXX"}, {"1-10", "0110", "XXXX"}, {"10W0", "0110", "10X1"}};
    for (const Row& r : kRows) EXPECT_EQ(ratio(r.d, r.n), r.o) << "d = " << r.d << ", n = " << r.n;
}

class LeadingOneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        bench.register_unit(&work_a_2598651374_3212880686_init);
        bench.elaborate("work_a_2598651374_3212880686");
    }
    ModelBench bench;
};

// W is cut where V has its leading '1'; position k means element position (from the left).
TEST_F(LeadingOneWindow, CutsBothValuesAtTheLeadingOneOfV) {
    const std::string w = "0110100110010110100101";
    for (int k = 0; k <= 18; ++k) {
        std::string v(22, '0');
        if (k < 18) v[k] = '1';
        v[std::min(k + 2, 21)] = '1';
        bench.set("v", v);
        bench.set("w", w);
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get("a"), v.substr(k, 4)) << "k = " << k;
        EXPECT_EQ(bench.get("b"), w.substr(k, 4)) << "k = " << k;
    }
}

TEST_F(LeadingOneWindow, OnlyAnExactOneCountsAndLateOnesAreNotSearched) {
    struct Row {
        const char* v;
        const char* a;
    };
    const Row kRows[] = {{"HHXU-Z0001011000000000", "1011"},   // 'H' and metavalues are skipped
                         {"0000000000000000001111", "1111"},   // a '1' only in positions 18 to 21
                         {"000000000000000000XXXX", "XXXX"},   // no '1' at all: the last four elements
                         {"0000000000000000010000", "1000"}};  // position 17: the last searched
    for (const Row& r : kRows) {
        bench.set("v", r.v);
        bench.set("w", std::string(22, '0'));
        bench.run_for(1 * ns);
        EXPECT_EQ(bench.get("a"), r.a) << r.v;
    }
}

}  // namespace
}  // namespace nelto::design::test
