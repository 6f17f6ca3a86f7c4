// The geometry tables of the subprogram table, and the geometry a unit folds for every pair of
// port widths.
#include <gtest/gtest.h>

#include "block_ram/geometry.h"
#include "block_ram/registrations.h"

// The tables of a design unit (the same in all sixteen).
extern "C" {
int32_t dolmin_a_3489060177_1501512296_sub_1394014116_897020660(char*, int32_t, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_1697121741_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_3105957750_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_3854935537_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_3773362330_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_929153040_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_3898198050_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_3750017911_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_1639657260_897020660(char*, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_2293220417_897020660(char*, int32_t, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_1488322018_897020660(char*, int32_t, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_1638314961_897020660(char*, int32_t, int32_t);
int32_t dolmin_a_3489060177_1501512296_sub_1638382479_897020660(char*, int32_t, int32_t);
}

namespace {

TEST(Geometry, OneWidthTables) {
    struct Row {
        int32_t width, data, file_word, parity, write_enables, parity_wide, depth, parity_depth, low_bit;
    };
    const Row rows[] = {
        {1, 1, 4, 0, 1, 0, 16384, 2048, 0},   {2, 2, 4, 0, 1, 0, 8192, 2048, 1},
        {4, 4, 4, 0, 1, 0, 4096, 2048, 2},    {9, 8, 12, 1, 4, 1, 2048, 2048, 3},
        {18, 16, 20, 2, 4, 2, 1024, 1024, 4}, {36, 32, 36, 4, 4, 4, 512, 512, 5},
        {72, 1, 72, 0, 8, 8, 16384, 2048, 10},
        // unlisted widths take the last row
        {3, 1, 1, 0, 1, 8, 16384, 2048, 10},  {8, 1, 1, 0, 1, 8, 16384, 2048, 10},
        {0, 1, 1, 0, 1, 8, 16384, 2048, 10},  {-5, 1, 1, 0, 1, 8, 16384, 2048, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.width);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_1697121741_897020660(nullptr, r.width), r.data);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_3105957750_897020660(nullptr, r.width), r.file_word);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_3854935537_897020660(nullptr, r.width), r.parity);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_3773362330_897020660(nullptr, r.width), r.write_enables);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_929153040_897020660(nullptr, r.width), r.parity_wide);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_3898198050_897020660(nullptr, r.width), r.depth);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_3750017911_897020660(nullptr, r.width), r.parity_depth);
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_1639657260_897020660(nullptr, r.width), r.low_bit);
    }
}

TEST(Geometry, LaneSelectForEveryPair) {
    const int32_t wides[] = {1, 2, 4, 9, 18, 36, 72, 5};
    // Expected results by narrow width (row) and wide width (column, in the order of `wides`).
    struct Row {
        int32_t function, narrow, results[8];
    };
    const Row rows[] = {
        {0, 1, {10, 0, 1, 2, 3, 4, 5, 10}},      {0, 2, {10, 10, 1, 2, 3, 4, 5, 10}},
        {0, 4, {10, 10, 10, 2, 3, 4, 5, 10}},    {0, 9, {10, 10, 10, 10, 10, 10, 10, 10}},
        {1, 9, {10, 10, 10, 10, 3, 4, 5, 10}},   {1, 18, {10, 10, 10, 10, 10, 10, 10, 10}},
        {2, 18, {10, 10, 10, 10, 10, 4, 5, 10}}, {2, 9, {10, 10, 10, 10, 10, 10, 10, 10}},
        {3, 36, {10, 10, 10, 10, 10, 10, 5, 10}}, {3, 18, {10, 10, 10, 10, 10, 10, 10, 10}},
        {0, 3, {10, 10, 10, 10, 10, 10, 10, 10}},
    };
    using Lane = int32_t (*)(char*, int32_t, int32_t);
    const Lane functions[] = {&dolmin_a_3489060177_1501512296_sub_2293220417_897020660,
                              &dolmin_a_3489060177_1501512296_sub_1488322018_897020660,
                              &dolmin_a_3489060177_1501512296_sub_1638314961_897020660,
                              &dolmin_a_3489060177_1501512296_sub_1638382479_897020660};
    for (const Row& r : rows)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(functions[r.function](nullptr, r.narrow, wides[i]), r.results[i])
                << "function " << r.function << " (" << r.narrow << ", " << wides[i] << ")";
}

TEST(Geometry, MaxOfTwo) {
    const int32_t cases[][3] = {{-5, 1, 1}, {7, 7, 7}, {-3, 2, 2}, {36, 9, 36}, {INT32_MIN, INT32_MAX, INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(dolmin_a_3489060177_1501512296_sub_1394014116_897020660(nullptr, c[0], c[1]), c[2]);
}

// The folded geometry of every pair of port widths: one memory word per wider-port word, the
// narrower port's lane field just below the wider port's word address.
template <int32_t A, int32_t B>
void check_pair() {
    using G = nelto::block_ram::Geometry<A, B>;
    SCOPED_TRACE(std::to_string(A) + " x " + std::to_string(B));
    EXPECT_EQ(G::word_bits, std::max(G::data_bits_a, G::data_bits_b));
    EXPECT_EQ(G::depth * G::word_bits, 16384);
    EXPECT_EQ(G::contents_word_bits, G::word_bits + G::parity_word_bits);
    EXPECT_EQ(G::file_word_bits % 4, 0);
    EXPECT_GE(G::file_word_bits, G::contents_word_bits);
    EXPECT_EQ(1 << G::word_address_low_bit, G::word_bits);
    for (auto [dw, low, lane, lane9, lane18] :
         {std::array<int32_t, 5>{G::data_bits_a, G::address_low_bit_a, G::lane_high_a, G::lane_high_9_a,
                                 G::lane_high_18_a},
          std::array<int32_t, 5>{G::data_bits_b, G::address_low_bit_b, G::lane_high_b, G::lane_high_9_b,
                                 G::lane_high_18_b}}) {
        EXPECT_EQ(1 << low, dw);
        const int32_t expected = dw < G::word_bits ? G::word_address_low_bit - 1 : 10;
        const int32_t lane_high = dw <= 4 ? lane : dw == 8 ? lane9 : dw == 16 ? lane18 : 10;
        EXPECT_EQ(lane_high, dw == 32 ? 10 : expected);
    }
}

template <int32_t A, int32_t... B>
void check_row() {
    (check_pair<A, B>(), ...);
}

TEST(Geometry, EveryWidthPair) {
    check_row<1, 1, 2, 4, 9, 18, 36>();
    check_row<2, 1, 2, 4, 9, 18, 36>();
    check_row<4, 1, 2, 4, 9, 18, 36>();
    check_row<9, 1, 2, 4, 9, 18, 36>();
    check_row<18, 1, 2, 4, 9, 18, 36>();
    check_row<36, 1, 2, 4, 9, 18, 36>();
}

}  // namespace
