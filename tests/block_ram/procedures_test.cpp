// The model's procedures called directly on an instance image: lane copies, output-lane
// updates, the hexadecimal text, the collision report's choices and the attribute warning, the
// initial-contents builders, and the geometry check.
#include <gtest/gtest.h>

#include "block_ram_bench.h"
#include "direct_models.h"
#include "platform/engine/core/failure.h"
#include "test_units.h"
#include "tools/block_ram_gen/unit_spec.h"
#include <fstream>
#include <sstream>

using namespace block_ram_test;
using nelto::engine::RunAborted;

namespace {

// std_logic characters to encoding and back.
std::vector<uint8_t> logic(const std::string& s) {
    std::vector<uint8_t> v;
    for (char c : s) v.push_back(uint8_t(std::string("UX01ZWLH-").find(c)));
    return v;
}
std::string text(const uint8_t* v, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "UX01ZWLH-"[v[i]];
    return s;
}

// One engine at a time: a fixture per test unit.
class Narrow : public ::testing::Test {
protected:
    void SetUp() override { narrow.elaborate(); }
    BlockRamBench narrow{&bram_test_2x2_wf_rf_init, "bram_test_2x2_wf_rf"};
};
class Wide : public ::testing::Test {
protected:
    void SetUp() override {
        wide.bench.options().assert_level = 4;
        wide.elaborate();
    }
    BlockRamBench wide{&bram_test_36x36_init, "bram_test_36x36"};
};

TEST_F(Wide, LaneCopies) {
    struct Case {
        const char* what;
        int copy;  // 0 write_lane, 1 write_lane_elements, 2 write_lane_keep_x
        std::string keep, enable, source, destination, parity, parity_destination;
        std::string result, parity_result;
    };
    const Case cases[] = {
        {"keep 'X' where the other port writes too", 2, "1", "1", "1100", "X01X", "1", "X", "X10X", "X"},
        {"without the keep flag every element", 2, "0", "1", "1100", "X01X", "1", "X", "1100", "1"},
        {"'U' and 'W' are overwritten", 2, "1", "1", "1100", "UW01", "0", "U", "1100", "0"},
        {"elements: the keep flag is not read", 1, "1", "1", "1100", "X01X", "1", "X", "1100", "1"},
        {"a whole lane", 0, "", "1", "1010", "0000", "1", "0", "1010", "1"},
        {"enable 'H' writes nothing", 0, "", "H", "1010", "0000", "1", "0", "0000", "0"},
        {"enable 'H' writes nothing, element by element", 1, "0", "H", "1010", "0000", "1", "0", "0000", "0"},
        {"enable 'X' writes nothing, keeping 'X'", 2, "1", "X", "1010", "0000", "1", "0", "0000", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = logic(c.source), destination = logic(c.destination);
        uint8_t parity_destination = logic(c.parity_destination)[0];
        const vector_bounds b{3, 0, -1, 4};
        char* image = wide.ram_image();  // a memory with parity: the parity element is written too
        const uint8_t enable = logic(c.enable)[0], parity = logic(c.parity)[0];
        if (c.copy == 0)
            Model36x36::write_lane(image, nullptr, enable, source.data(), &b, parity, destination.data(), &b,
                                   &parity_destination);
        else if (c.copy == 1)
            Model36x36::write_lane_elements(image, nullptr, logic(c.keep)[0], enable, source.data(), &b, parity,
                                            destination.data(), &b, &parity_destination);
        else
            Model36x36::write_lane_keep_x(image, nullptr, logic(c.keep)[0], enable, source.data(), &b, parity,
                                          destination.data(), &b, &parity_destination);
        EXPECT_EQ(text(destination.data(), 4), c.result);
        EXPECT_EQ(text(&parity_destination, 1), c.parity_result);
    }
    // A destination shorter than the source fails the index check.
    auto source = logic("11"), destination = logic("00");
    uint8_t parity_destination = QNI_U;
    const vector_bounds b{1, 0, -1, 2};
    const vector_bounds short_bounds{0, 0, -1, 1};
    EXPECT_THROW(Model36x36::write_lane_elements(wide.ram_image(), nullptr, QNI_0, QNI_1, source.data(), &b, QNI_1,
                                                 destination.data(), &short_bounds, &parity_destination),
                 RunAborted);
}

TEST_F(Wide, OutputLaneUpdate) {
    // Mode codes: merge for read-first ("01"), copy for the others.
    const std::vector<uint8_t> merge = logic("01"), copy = logic("00");
    struct Case {
        const char* what;
        const std::vector<uint8_t>* mode;
        int high, low, parity_index;
        std::string lane_low_byte, lane_parity_bit;
        std::string out_low_byte, out_parity_bit;
    };
    const Case cases[] = {
        {"copy: eight elements whatever the high index", &copy, 3, 0, 0, "0000UX10", "X", "0000UX10", "X"},
        {"merge: only 'X', and only up to the high index", &merge, 3, 0, 0, "XXXXUXZ1", "X", "11111X11", "X"},
        {"merge: no 'X' changes nothing", &merge, 7, 0, 0, "0000UWZ-", "U", "11111111", "1"},
        {"merge: a high index below the low one carries the parity only", &merge, -1, 0, 0, "XXXXXXXX", "X",
         "11111111", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> lane(64, QNI_0), out(64, QNI_1), lane_parity(8, QNI_0), out_parity(8, QNI_1);
        const auto low = logic(c.lane_low_byte);
        std::copy(low.begin(), low.end(), lane.begin() + 56);
        lane_parity[7] = logic(c.lane_parity_bit)[0];
        Model36x36::update_output_lane(wide.ram_image(), nullptr, c.mode->data(), c.high, c.low, c.parity_index,
                                       lane.data(), out.data(), lane_parity.data(), out_parity.data());
        EXPECT_EQ(text(out.data() + 56, 8), c.out_low_byte);
        EXPECT_EQ(text(out_parity.data() + 7, 1), c.out_parity_bit);
        EXPECT_EQ(text(out.data(), 56), std::string(56, '1'));
    }
}

TEST_F(Narrow, LaneCopiesWithoutParity) {
    // Without parity in the memory the parity destination is never written.
    auto source = logic("11"), destination = logic("00");
    uint8_t parity_destination = QNI_U;
    const vector_bounds b{1, 0, -1, 2};
    Model2x2::write_lane(narrow.ram_image(), nullptr, QNI_1, source.data(), &b, QNI_1, destination.data(), &b,
                         &parity_destination);
    EXPECT_EQ(text(destination.data(), 2), "11");
    EXPECT_EQ(parity_destination, QNI_U);
}

TEST_F(Narrow, HexadecimalText) {
    struct Case {
        std::string value;  // descending, (length - 1 downto 0)
        int digits;
        std::string text;
    };
    const Case cases[] = {
        {"0001001010101111", 4, "12af"},
        {"0000000000101011", 4, "002b"},
        {"000000000X000011", 4, "00x3"},
        {"U000ZWLH0-001111", 4, "xxxf"},
        {"LLLHLLHLHLHLHHHH", 4, "12af"},  // 'L' and 'H' read as '0' and '1'
        {"101101", 2, "2d"},              // the top two elements under the fill value
        {"00101011", 4, std::string("\0\0", 2) + "2b"},
        {"", 2, std::string("\0\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto v = logic(c.value);
        const vector_bounds b{int32_t(v.size()) - 1, 0, -1, int32_t(v.size())};
        vector_bounds result{};
        const uint8_t* t = Model2x2::vector_to_hex_string_x(narrow.ram_image(), &result, v.data(), &b, c.digits);
        EXPECT_EQ(result.left, c.digits);
        EXPECT_EQ(result.right, 1);
        EXPECT_EQ(result.direction, -1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(t), size_t(result.length)), c.text);
    }
    const auto v = logic("0001001010101111");
    const vector_bounds b{15, 0, -1, 16};
    vector_bounds result{};
    EXPECT_THROW(Model2x2::vector_to_hex_string_x(narrow.ram_image(), &result, v.data(), &b, 3), RunAborted);
}

TEST_F(Narrow, CollisionReportChoosesItsMessage) {
    const auto address_a = logic("0000000000001010"), address_b = logic("0000000000001100");
    const auto case_both = logic("01"), case_single = logic("10");
    struct Case {
        const char* what;
        std::string enable_a, enable_b;
        int select_1, select_2, select_3;
        const std::vector<uint8_t>* collision_case;
        const char* message;  // a part of it, or nullptr: no message
        int flag;             // the flag cleared (1 to 3), or 0
    };
    // Port A writes first, port B reads first, on this device model.
    const Case cases[] = {
        {"both write", "1", "1", 0, 0, 0, &case_both, "Both ports wrote the same memory location", 1},
        {"both write, address group", "1", "1", 1, 0, 0, &case_both, "memory locations of one address group", 1},
        {"both write, address group, both edges", "1", "1", 1, 1, 0, &case_both, nullptr, 1},
        {"A writes, B reads: the read-first reader", "1", "0", 0, 0, 0, &case_both, "and the write stands", 2},
        {"A writes, B reads, same word both edges", "1", "0", 0, 0, 1, &case_both, "only a read-first write mode", 2},
        {"A writes, B reads, address group", "1", "0", 1, 0, 0, &case_both,
         "port A wrote into the same address group at hexadecimal address 000a (hex)  (port A). The data read and "
         "both words become unknown",
         2},
        {"B writes, A reads", "0", "1", 0, 0, 0, &case_both, "and the write stands", 3},
        {"B (read-first) writes, A reads, same word both edges", "0", "1", 0, 0, 1, &case_both, nullptr, 3},
        {"B (read-first) writes, A reads, one edge", "0", "1", 0, 0, 1, &case_single, "only a read-first write", 3},
        {"neither writes", "0", "0", 0, 0, 0, &case_both, nullptr, 0},
        {"'H' is not '1'", "H", "1", 0, 0, 0, &case_both, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        narrow.bench.clear_reports();
        uint8_t armed[3] = {QNI_1, QNI_1, QNI_1};
        int32_t select_1 = c.select_1, select_2 = c.select_2, select_3 = c.select_3;
        Model2x2::report_collision(narrow.ram_image(), nullptr, c.collision_case->data(), logic(c.enable_a)[0],
                                   logic(c.enable_b)[0], address_a.data(), address_b.data(), &armed[0], &armed[1],
                                   &armed[2], &select_3, &select_2, &select_1);
        const auto& reports = narrow.bench.reports();
        if (c.message) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].message.find(c.message), std::string::npos) << reports[0].message;
            EXPECT_EQ(reports[0].severity, severity_error);
        } else {
            EXPECT_TRUE(reports.empty());
        }
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(armed[k - 1], k == c.flag ? QNI_0 : QNI_1) << "flag " << k;
    }
    // A kind already reported in this activation is not reported again.
    narrow.bench.clear_reports();
    uint8_t armed[3] = {QNI_0, QNI_1, QNI_1};
    int32_t zero = 0;
    Model2x2::report_collision(narrow.ram_image(), nullptr, case_both.data(), QNI_1, QNI_1, address_a.data(),
                               address_b.data(), &armed[0], &armed[1], &armed[2], &zero, &zero, &zero);
    EXPECT_TRUE(narrow.bench.reports().empty());
}

TEST(CollisionReport, NothingWithoutACheckingLevel) {
    BlockRamBench b(&bram_test_2x2_nc_wf_init, "bram_test_2x2_nc_wf");  // collision check NONE
    b.elaborate();
    const auto address = logic("0000000000001010"), collision_case = logic("01");
    uint8_t armed[3] = {QNI_1, QNI_1, QNI_1};
    int32_t zero = 0;
    Model2x2NoCheck::report_collision(b.ram_image(), nullptr, collision_case.data(), QNI_1, QNI_1, address.data(),
                                      address.data(), &armed[0], &armed[1], &armed[2], &zero, &zero, &zero);
    EXPECT_TRUE(b.bench.reports().empty());
    EXPECT_EQ(armed[0], QNI_1);
}

TEST_F(Narrow, AttributeWarning) {
    const std::string first = "INIT_A", second = "0x3";
    const vector_bounds fb{1, int32_t(first.size()), 1, int32_t(first.size())},
        sb{1, int32_t(second.size()), 1, int32_t(second.size())};
    Model2x2::report_attribute_warning(narrow.ram_image(), nullptr, reinterpret_cast<const uint8_t*>(first.data()), &fb,
                                       reinterpret_cast<const uint8_t*>(second.data()), &sb);
    ASSERT_EQ(narrow.bench.reports().size(), 1u);
    const auto& r = narrow.bench.reports()[0];
    EXPECT_EQ(r.severity, severity_warning);
    EXPECT_EQ(r.message.size(), 264 + 2 * first.size() + second.size());
    EXPECT_EQ(r.message.find(first), 25u);
}

TEST_F(Narrow, BuildersCutTheInitialVector) {
    // Word i takes elements (2i + 1 downto 2i).
    std::vector<uint8_t> init(16384, QNI_0);
    init[16383] = QNI_1;                 // element 0: word 0 = "01"
    init[16383 - 3] = QNI_X;             // element 3: word 1 = "X0"
    init[0] = QNI_1;                     // element 16383: word 8191 = "10"
    const vector_bounds b{16383, 0, -1, 16384};
    vector_bounds result{};
    const char* m = reinterpret_cast<const char*>(
        Model2x2::build_data_memory_from_vector(narrow.ram_image(), &result, 8192, 2, init.data(), &b));
    EXPECT_EQ(result.length, 8192);
    EXPECT_EQ(memory_word(m, 8192, 2, 0), "01");
    EXPECT_EQ(memory_word(m, 8192, 2, 1), "X0");
    EXPECT_EQ(memory_word(m, 8192, 2, 8191), "10");
    m = reinterpret_cast<const char*>(
        Model2x2::build_data_memory_from_vector(narrow.ram_image(), &result, 0, 2, init.data(), &b));
    EXPECT_EQ(memory_word(m, 8192, 2, 0), "UU");  // no word: all 'U'
    const vector_bounds short_bounds{16381, 0, -1, 16382};
    EXPECT_THROW(Model2x2::build_data_memory_from_vector(narrow.ram_image(), &result, 8192, 2, init.data() + 2,
                                                         &short_bounds),
                 RunAborted);
    EXPECT_THROW(Model2x2::build_data_memory_from_vector(narrow.ram_image(), &result, 8192, 1, init.data(), &b),
                 RunAborted);  // a 1-element word for a 2-element memory word
}

// The builders' word count and width are the data file's. Around 0 and at INTEGER's ends they
// take no word (a count of 0 or less: the memory stays 'U') or end the run as the language does,
// with the value the file gave: a slice outside the vector, a word of another length, or a bound
// that leaves INTEGER (which was computed as a wrapped number).
TEST_F(Wide, BuildersTakeTheWordCountAndWidthTheDataFileGives) {
    const std::vector<uint8_t> data(16384, QNI_1), parity(2048, QNI_0);
    const vector_bounds data_bounds{16383, 0, -1, 16384}, parity_bounds{2047, 0, -1, 2048};
    constexpr int32_t low = INT32_MIN, high = INT32_MAX;
    const std::string overflow = "integer overflow in -2147483648 - 1: -2147483649 is outside integer";
    const struct {
        bool parity;
        int32_t count, bits;
        std::string failure;  // empty: no word is taken
    } cases[] = {
        {false, low, 32, ""},
        {false, -1, 32, ""},
        {false, 0, 32, ""},
        {false, high, 32, "slice 16415 downto 16384 out of range 16383 downto 0"},
        {false, 512, low, overflow},
        {false, 512, -1, "array length mismatch: expected 32 elements, got 0"},
        {false, 512, 0, "array length mismatch: expected 32 elements, got 0"},
        {false, 512, high, "slice 2147483646 downto 0 out of range 16383 downto 0"},
        {true, low, 4, ""},
        {true, -1, 4, ""},
        {true, 0, 4, ""},
        {true, high, 4, "slice 2051 downto 2048 out of range 2047 downto 0"},
        {true, 512, low, overflow},
        {true, 512, -1, "array length mismatch: expected 4 elements, got 0"},
        {true, 512, 0, "array length mismatch: expected 4 elements, got 0"},
        {true, 512, high, "slice 2147483646 downto 0 out of range 2047 downto 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parity ? "parity" : "data") + ": " + std::to_string(c.count) + " words of " +
                     std::to_string(c.bits));
        wide.bench.clear_reports();
        vector_bounds result{};
        const char* memory = nullptr;
        try {
            memory = reinterpret_cast<const char*>(
                c.parity ? Model36x36::build_parity_memory_from_vector(wide.ram_image(), &result, c.count, c.bits,
                                                                       parity.data(), &parity_bounds)
                         : Model36x36::build_data_memory_from_vector(wide.ram_image(), &result, c.count, c.bits,
                                                                     data.data(), &data_bounds));
        } catch (const RunAborted&) {
        }
        if (c.failure.empty()) {
            ASSERT_NE(memory, nullptr);
            EXPECT_TRUE(wide.bench.reports().empty());
            const int width = c.parity ? 4 : 32;
            EXPECT_EQ(memory_word(memory, 512, width, 0), std::string(size_t(width), 'U'));
            EXPECT_EQ(memory_word(memory, 512, width, 511), std::string(size_t(width), 'U'));
        } else {
            EXPECT_EQ(memory, nullptr);
            ASSERT_EQ(wide.bench.reports().size(), 1u);
            EXPECT_EQ(wide.bench.reports()[0].severity, severity_failure);
            EXPECT_NE(wide.bench.reports()[0].message.find(c.failure), std::string::npos)
                << wide.bench.reports()[0].message;
        }
    }
}

// The vector-initialised test units start from their initial-value parameters: data word i
// from elements (w·i + w − 1 downto w·i) of init_data, parity word i likewise from init_parity.
std::string vector_bits(const std::string& hex, int high, int low) {
    std::string bits;
    for (char c : hex) bits += BlockRamBench::bits(unsigned(std::stoi(std::string(1, c), nullptr, 16)), 4);
    const int n = int(bits.size());
    return bits.substr(size_t(n - 1 - high), size_t(high - low + 1));
}

TEST_F(Wide, InitialContentsFromTheParameters) {
    const nelto::block_ram_gen::UnitSpec* chosen = nullptr;
    const auto units = nelto::block_ram_gen::test_units();
    for (const auto& u : units)
        if (u.unit == "bram_test_36x36") chosen = &u;
    ASSERT_NE(chosen, nullptr);
    const char* data = wide.ram_image() + layout::bram_test_36x36::var_data_memory;
    const char* parity = wide.ram_image() + layout::bram_test_36x36::var_parity_memory;
    for (int word : {0, 1, 255, 511}) {
        EXPECT_EQ(memory_word(data, 512, 32, word), vector_bits(chosen->init_data_hex, 32 * word + 31, 32 * word));
        EXPECT_EQ(memory_word(parity, 512, 4, word), vector_bits(chosen->init_parity_hex, 4 * word + 3, 4 * word));
    }
}

TEST(GeometryCheck, ADataFileOfAnotherGeometry) {
    // The 2 x 2 test unit's data file with port A declared 4 bits wide, run by the 2 x 2 model.
    std::ifstream in(std::string(NELTO_SOURCE_DIR) + "/tests/fixtures/block_ram/bram_test_2x2_wf_rf.didat");
    std::stringstream s;
    s << in.rdbuf();
    std::string t = s.str();
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = t.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
    };
    replace("unit = \"bram_test_2x2_wf_rf\"", "unit = \"bram_test_mismatch\"");
    replace("name = \"width_a\"\ntype = \"integer\"\nvalue = 2", "name = \"width_a\"\ntype = \"integer\"\nvalue = 4");
    nelto::testbench::ModelBench bench;
    dolmin_p_0947159679_init();
    dolmin_p_3222816464_init();
    static const auto processes = qni::make_process_table(
        &Model2x2::p_0, &Model2x2::p_1, &Model2x2::p_2, &Model2x2::p_3, &Model2x2::p_4, &Model2x2::p_5, &Model2x2::p_6,
        &Model2x2::p_7, &Model2x2::p_8, &Model2x2::p_9, &Model2x2::p_10, &Model2x2::p_11, &Model2x2::p_12,
        &Model2x2::p_13, &Model2x2::p_14, &Model2x2::p_15, &Model2x2::p_16, &Model2x2::p_17, &Model2x2::p_18,
        &Model2x2::p_19, &Model2x2::p_20, &Model2x2::p_21, &Model2x2::p_22, &Model2x2::p_23, &Model2x2::p_24);
    static const auto subprograms = qni::make_subprogram_table(
        &Model2x2::max_of_two, &Model2x2::data_bits_for_width, &Model2x2::file_word_bits_for_width,
        &Model2x2::parity_bits_for_width, &Model2x2::write_enable_bits_for_width, &Model2x2::parity_bits_for_width_wide,
        &Model2x2::depth_for_width, &Model2x2::parity_depth_for_width, &Model2x2::address_low_bit_for_width,
        &Model2x2::lane_select_high_bit, &Model2x2::lane_select_high_bit_9, &Model2x2::lane_select_high_bit_18,
        &Model2x2::lane_select_high_bit_36, &Model2x2::vector_to_hex_string_x, &Model2x2::build_data_memory_from_vector,
        &Model2x2::build_parity_memory_from_vector, &Model2x2::read_hex_memory_init_file,
        &Model2x2::initial_data_memory, &Model2x2::initial_parity_memory, &Model2x2::report_collision,
        &Model2x2::write_lane, &Model2x2::write_lane_keep_x, &Model2x2::write_lane_elements,
        &Model2x2::update_output_lane, &Model2x2::read_port_a, &Model2x2::read_port_b,
        &Model2x2::collision_write_a_keep_x, &Model2x2::collision_write_a, &Model2x2::collision_write_b_keep_x,
        &Model2x2::collision_write_b, &Model2x2::collision_output_update_a, &Model2x2::collision_output_update_b,
        &Model2x2::write_port_a, &Model2x2::write_port_b, &Model2x2::report_attribute_warning);
    bench.add_unit(t, processes.entries, subprograms.entries);
    bench.add_unit(top_text("bram_test_mismatch"));
    bench.elaborate("bram_top");
    bench.run_for(10 * ns);
    ASSERT_FALSE(bench.reports().empty());
    EXPECT_EQ(bench.reports()[0].severity, severity_failure);
    EXPECT_EQ(bench.reports()[0].message,
              "Block RAM data file error: its geometry constants differ from the geometry of the model.");
    EXPECT_TRUE(bench.stopped());
}

}  // namespace
