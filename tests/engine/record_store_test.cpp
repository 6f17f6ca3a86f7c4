// The design's record store: indexing across its growing blocks, stable addresses, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/record_store.h"

namespace {

using nelto::engine::RecordStore;

struct Counted {
    explicit Counted(int v, int* live) : value(v), live(live) { ++*live; }
    ~Counted() { --*live; }
    int value;
    int* live;
    std::string text = "record";
};

// Sizes on and around the block boundaries (64, 64 + 128, ... and the fixed-size blocks after
// 64 x 1023 records).
TEST(RecordStore, RecordsKeepTheirIndexAddressAndValueAcrossBlocks) {
    for (size_t count : {size_t(1), size_t(64), size_t(65), size_t(192), size_t(193), size_t(65472),
                         size_t(65473), size_t(65472 + 65536 + 1)}) {
        int live = 0;
        {
            RecordStore<Counted> store;
            std::vector<Counted*> made;
            for (size_t i = 0; i < count; ++i) made.push_back(&store.emplace_back(int(i), &live));
            ASSERT_EQ(store.size(), count);
            EXPECT_EQ(live, int(count));
            size_t seen = 0;
            for (Counted& c : store) {
                ASSERT_EQ(&c, made[seen]) << count << " records, record " << seen;
                ASSERT_EQ(c.value, int(seen));
                ++seen;
            }
            EXPECT_EQ(seen, count);
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(&store[i], made[i]) << count << " records, record " << i;
            EXPECT_EQ(&store.back(), made.back());
            // Blocks are filled in order: a record made right after another lies right after it
            // except where a new block starts.
            size_t breaks = 0;
            for (size_t i = 1; i < count; ++i) breaks += made[i] != made[i - 1] + 1;
            EXPECT_LE(breaks, 11u + count / 65536) << count;
        }
        EXPECT_EQ(live, 0) << count;
    }
}

}  // namespace
