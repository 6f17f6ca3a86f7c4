// The initialisation-file reader on a table of files: comments and blocks, '@' lines forward
// and backward, bad digits, CR LF, blanks, missing and empty files, addresses out of range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "block_ram_bench.h"
#include "direct_models.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "test_units.h"

using namespace block_ram_test;

namespace {

class InitFile : public ::testing::Test {
protected:
    void SetUp() override {
        b.elaborate();
        directory = std::filesystem::temp_directory_path() /
                    ("bram_init_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // Initialisation files lie below the data root.
        nelto::engine::engine().options.data_root = directory.string();
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string write_file(const std::string& text) {
        const auto path = directory / "contents.hex";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // The reader's image of a file (the test unit's markers and no-file name), 2 bits a word.
    const char* read(const std::string& name, int32_t width = 2) {
        vector_bounds bounds{};
        const nelto::block_ram::Text text{reinterpret_cast<const uint8_t*>(name.data()), int32_t(name.size())};
        const uint8_t* contents = Model2x2File::read_init_file(b.ram_image(), &bounds, text, width);
        EXPECT_EQ(bounds.left, 8191);
        EXPECT_EQ(bounds.length, 8192);
        return reinterpret_cast<const char*>(contents);
    }

    BlockRamBench b{&bram_test_2x2_file_init, "bram_test_2x2_file"};
    std::filesystem::path directory;
};

// Every word of the contents: the listed ones as given, all others "00".
void expect_words(const char* contents, const std::map<int, std::string>& words) {
    int wrong = 0;
    for (int a = 0; a < 8192 && wrong < 4; ++a) {
        const auto it = words.find(a);
        const std::string expected = it == words.end() ? "00" : it->second;
        if (memory_word(contents, 8192, 2, a) != expected) {
            ++wrong;
            ADD_FAILURE() << "word " << a << " is " << memory_word(contents, 8192, 2, a) << ", expected " << expected;
        }
    }
}

TEST_F(InitFile, ReadsTheTableOfFiles) {
    struct Case {
        const char* what;
        std::string text;
        std::map<int, std::string> words;
    };
    const Case cases[] = {
        {"comments, a one-line comment and a block", "// c\n/* one */\n/*\n1\n*/\n12\n", {{0, "01"}, {1, "10"}}},
        {"'@' forward and back", "@00000010\n3\n@00000002\n1 2\n", {{16, "11"}, {2, "01"}, {3, "10"}}},
        {"words after the address", "@000000103\n", {{16, "11"}}},
        {"an address right after a word", "5@00000020\n6\n", {{0, "01"}, {32, "10"}}},
        {"several words on a line", "1A\n1 A\n", {{0, "01"}, {1, "10"}, {2, "01"}, {3, "10"}}},
        {"lower-case digits, two bits kept", "a\nF\nd\n", {{0, "10"}, {1, "11"}, {2, "01"}}},
        {"a bad digit stores 00 and does not advance", "5\nZ\n6\n", {{0, "01"}, {1, "10"}}},
        {"a bad address is address 0", "5\n@0000000G\n3\n", {{0, "11"}}},
        {"a blank before '@' makes data", " @00000010\n", {{6, "01"}}},
        {"CR LF lines, the block closes", "// c\r\n/*\r\n1\r\n*/\r\n2\r\n3 \r\n", {{0, "10"}, {1, "11"}}},
        {"no final line feed", "1\n2", {{0, "01"}, {1, "10"}}},
        {"an empty file", "", {}},
        {"blank lines and trailing blanks", "  \n1  \n\t\n2\n", {{0, "01"}, {1, "10"}}},
        {"an '@' alone is address 0", "5\n@\n6\n", {{0, "10"}}},
        {"a short address: its unread digits are data", "@1E\n", {{0, "10"}}},
        {"a marker right after a word", "1A// 3\n2/* 3 */\n", {{0, "01"}, {1, "10"}, {2, "10"}}},
        {"a marker after a blank is data: 'e' is a digit", "1 // e\n", {{0, "01"}, {1, "10"}}},
        {"a block open at the end", "/*\n1\n", {}},
        {"what a block skips", "/*\n@00000004\n// x\n/* y */ */\n5\n*/\n7\n", {{0, "11"}}},
        {"a blank after the closing marker", "/*\n*/ \n1\n*/\n2\n", {{0, "10"}}},
        {"a one-character line is data", "/\n1\n", {{0, "01"}}},
        {"an address out of range without a word", "1\n@00002000\n", {{0, "01"}}},
        {"the last word", "@00001FFF\n3\n", {{8191, "11"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.bench.clear_reports();
        expect_words(read(write_file(c.text)), c.words);
        EXPECT_TRUE(b.bench.reports().empty());
    }
}

TEST_F(InitFile, FillsEveryWordInOrder) {
    std::string digits;
    for (int a = 0; a < 8192; ++a) digits += "0123"[a % 4];
    const char* contents = read(write_file(digits + "\n"));
    for (int a : {0, 1, 2, 3, 4094, 8191}) EXPECT_EQ(memory_word(contents, 8192, 2, a), BlockRamBench::bits(unsigned(a % 4), 2));
}

TEST_F(InitFile, StoresOnlyInsideTheMemory) {
    std::string full(8192, '1');
    const std::pair<const char*, std::string> failing[] = {
        {"a word after the last", full + "1\n"},
        {"a word at address 8192", "@00002000\n1\n"},
        {"a word at a negative address", "@80000000\n1\n"},
    };
    for (const auto& [what, text] : failing) {
        SCOPED_TRACE(what);
        b.bench.clear_reports();
        EXPECT_THROW(read(write_file(text)), nelto::engine::RunAborted);
        ASSERT_FALSE(b.bench.reports().empty());
        EXPECT_NE(b.bench.reports().back().message.find("out of range"), std::string::npos);
    }
}

TEST_F(InitFile, KeepsTheBitsThatFitItsWords) {
    b.bench.clear_reports();
    EXPECT_THROW(read(write_file("1\n"), 3), nelto::engine::RunAborted);  // 3 bits do not fit a 2-bit word
    expect_words(read(write_file("F\n"), 1), {{0, "01"}});                // 1 bit: the upper one stays 0
}

size_t open_descriptors() {
    return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// A failure that ends the run inside the reader (a word out of range, a line longer than
// READLINE reads) still closes the file and frees its variable.
TEST_F(InitFile, AFailureEndingTheRunClosesTheFile) {
    const std::pair<const char*, std::string> failing[] = {
        {"a word out of range", "@00002000\n1\n"},
        {"a line longer than READLINE reads", std::string((size_t{16} << 20) + 1, '1')},
    };
    for (const auto& [what, text] : failing) {
        SCOPED_TRACE(what);
        const std::string name = write_file(text);
        const size_t before = open_descriptors();
        EXPECT_THROW(read(name), nelto::engine::RunAborted);
        EXPECT_EQ(open_descriptors(), before);
    }
}

TEST_F(InitFile, MissingFileIsOneErrorAndZeros) {
    const std::string name = (directory / "missing.hex").string();
    const char* contents = read(name);
    expect_words(contents, {});
    ASSERT_EQ(b.bench.reports().size(), 1u);
    EXPECT_EQ(b.bench.reports()[0].severity, severity_error);
    EXPECT_EQ(b.bench.reports()[0].message, "Cannot open the memory initialisation file " + name);
}

TEST_F(InitFile, NoFileNameOpensNothing) {
    expect_words(read("NONE"), {});
    expect_words(read("NONE "), {});  // another name, which no file has: an error
    EXPECT_EQ(b.bench.reports().size(), 1u);
}

// At elaboration: the test unit's own file (the generator's), and a unit whose file is missing.
TEST(InitFileAtElaboration, TheUnitsFile) {
    BlockRamBench b(&bram_test_2x2_file_init, "bram_test_2x2_file");
    b.elaborate();
    EXPECT_TRUE(b.bench.reports().empty());
    const char* memory = b.ram_image() + variable_place("tests/fixtures/block_ram/bram_test_2x2_file.didat", "data_memory");
    expect_words(memory, {{0, "01"}, {1, "10"}, {2, "11"}, {16, "11"}, {17, "10"}, {18, "01"}, {19, "00"}, {8, "10"},
                          {9, "01"}, {8191, "10"}});
}

TEST(InitFileAtElaboration, AMissingFile) {
    BlockRamBench b(&bram_test_2x2_nofile_init, "bram_test_2x2_nofile");
    b.elaborate();
    ASSERT_EQ(b.bench.reports().size(), 1u);
    EXPECT_EQ(b.bench.reports()[0].message,
              "Cannot open the memory initialisation file tests/fixtures/block_ram/nix.hex");
    const char* memory =
        b.ram_image() + variable_place("tests/fixtures/block_ram/bram_test_2x2_nofile.didat", "data_memory");
    expect_words(memory, {});
}

}  // namespace
