#include "platform/engine/recording/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace nelto::engine {
namespace {

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("nelto_output_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// A file closed at its last mark holds what was written up to it, whether what followed was
// still in the buffer or in the file already, and nothing when no mark was made.
TEST_F(OutputFileTest, ClosingAtTheMarkDropsWhatFollowsIt) {
    const std::string before(100, 'a');
    struct Case {
        const char* name;
        size_t marked;  // bytes written before the mark; npos: no mark
        size_t after;   // bytes written after it
    };
    const Case cases[] = {
        {"rest buffered", 100, 50},
        {"rest in the file", 100, 300000},
        {"mark past a drained buffer", 200000, 10},
        {"nothing after the mark", 100, 0},
        {"no mark", std::string::npos, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir_ / "out.txt";
        OutputFile file;
        ASSERT_TRUE(file.open(path.string()));
        std::ostream out(&file);
        const std::string kept(c.marked == std::string::npos ? 0 : c.marked, 'k');
        out << kept;
        if (c.marked != std::string::npos) file.mark();
        out << std::string(c.after, 'x');
        file.close_at_mark();
        EXPECT_EQ(contents(path), kept);
        EXPECT_FALSE(file.failed());
    }
}

// A file taken back is deleted where it is still the regular file opened, and left alone
// otherwise: another file put at its path since, or a device.
TEST_F(OutputFileTest, RemovingDeletesOnlyTheRegularFileOpened) {
    const auto path = dir_ / "taken_back.vcd";
    {
        OutputFile file;
        ASSERT_TRUE(file.open(path.string()));
        std::ostream(&file) << std::string(100000, 'x');
        file.remove();
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    {
        OutputFile file;
        ASSERT_TRUE(file.open(path.string()));
        std::filesystem::rename(path, dir_ / "moved.vcd");
        std::ofstream(path) << "another file";
        file.remove();
        EXPECT_EQ(contents(path), "another file");
        EXPECT_TRUE(std::filesystem::exists(dir_ / "moved.vcd"));
    }
    {
        OutputFile file;
        ASSERT_TRUE(file.open("/dev/null"));
        file.remove();
        EXPECT_TRUE(std::filesystem::exists("/dev/null"));
    }
}

}  // namespace
}  // namespace nelto::engine
