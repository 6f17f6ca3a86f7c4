// The design's core groups through their wrappers: elaborated with every elaboration call and no
// report, then one run of each.
#include <gtest/gtest.h>

#include "core_model_bench.h"

using namespace core_test;

namespace {

TEST(CoreWrappers, ElaborateWithoutReports) {
    for (const char* wrapper : kWrappers) {
        CoreModelBench c;
        c.elaborate(wrapper);
        c.bench.run_for(1 * ns);
        EXPECT_TRUE(c.reports().empty()) << wrapper << ": " << (c.reports().empty() ? "" : c.reports()[0].message);
    }
}

TEST(CoreWrappers, ThreeBitCounterCountsRisingEdgesModuloEight) {
    CoreModelBench c;
    c.elaborate("work_a_3875028109_2678374668");
    c.set("clk", "0");
    c.bench.run_for(5 * ns);
    EXPECT_EQ(c.get("q"), "000");
    for (int edge = 1; edge <= 10; ++edge) {
        c.cycle();
        EXPECT_EQ(c.get("q"), bits(uint64_t(edge % 8), 3)) << "after edge " << edge;
    }
}

}  // namespace

