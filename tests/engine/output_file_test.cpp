#include "platform/engine/recording/output_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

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

// A file taken back leaves nothing of what was written under any name, and its path is deleted
// only where it names that regular file itself: through a symbolic link the file behind it is
// emptied and the link kept; through one of two hard links the other keeps an empty file; a file
// renamed away is emptied where it went, and a file put at the path since is left alone; a
// device is neither emptied nor deleted. Some of it was in the file already (more than the
// buffer's 64 KiB) or all of it was still buffered.
TEST_F(OutputFileTest, RemovingTakesBackWhatWasWrittenAndDeletesOnlyTheFileItself) {
    namespace fs = std::filesystem;
    const auto target = dir_ / "target.vcd", named = dir_ / "named.vcd", moved = dir_ / "moved.vcd";
    struct Case {
        const char* what;
        void (*before_open)(const fs::path& target, const fs::path& named);  // makes `named`
        void (*after_open)(const fs::path& named, const fs::path& moved);
        bool named_stays;     // the path given is still there after
        const char* target_holds;  // what `target` holds after: nullptr, not there
        const char* moved_holds;   // what `moved` holds after: nullptr, not there
    };
    const auto none = [](const fs::path&, const fs::path&) {};
    const Case cases[] = {
        {"the file itself", none, none, false, nullptr, nullptr},
        {"a symbolic link", [](const fs::path& t, const fs::path& n) { fs::create_symlink(t, n); }, none, true, "", nullptr},
        {"a hard link", [](const fs::path& t, const fs::path& n) {
             std::ofstream(t) << "old";
             fs::create_hard_link(t, n);
         }, none, false, "", nullptr},
        {"a file renamed away", none, [](const fs::path& n, const fs::path& m) { fs::rename(n, m); }, false, nullptr, ""},
        {"another file put at the path", none,
         [](const fs::path& n, const fs::path& m) {
             fs::rename(n, m);
             std::ofstream(n) << "another file";
         },
         true, nullptr, ""},
    };
    for (const size_t bytes : {size_t(100), size_t(200000)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(bytes) + " bytes written");
            for (const auto& p : {target, named, moved}) fs::remove(p);
            c.before_open(target, named);
            OutputFile file;
            ASSERT_TRUE(file.open(named.string()));
            std::ostream(&file) << std::string(bytes, 'x');
            c.after_open(named, moved);
            file.remove();
            EXPECT_EQ(fs::exists(fs::symlink_status(named)), c.named_stays);
            if (c.named_stays && !fs::is_symlink(named)) {
                EXPECT_EQ(contents(named), "another file");
            }
            EXPECT_EQ(fs::exists(target), c.target_holds != nullptr);
            if (c.target_holds) {
                EXPECT_EQ(contents(target), c.target_holds);
            }
            EXPECT_EQ(fs::exists(moved), c.moved_holds != nullptr);
            if (c.moved_holds) {
                EXPECT_EQ(contents(moved), c.moved_holds);
            }
        }
    }
    OutputFile device;
    ASSERT_TRUE(device.open("/dev/null"));
    device.remove();
    EXPECT_TRUE(fs::exists("/dev/null"));
}

// The process's file size limit, with SIGXFSZ ignored, while it lives: writes past it fail
// (EFBIG) as on a full disk, after a short write up to it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = SIG_DFL;
};

// A write that fails (the disk full, here the file size limit) leaves the file cut back to the
// last mark that reached it whole, never inside what followed, whether the write that failed
// got part of the way or none, in the first buffer or a later one, and whether the file is then
// closed or closed at its mark (memory ran out after). Nothing is marked after the failure.
TEST_F(OutputFileTest, AFailedWriteLeavesTheFileEndingAtItsLastWholeMark) {
    // Marked pieces of 13 to 212 bytes, as a recorder's time steps.
    std::vector<std::string> steps;
    for (int k = 0; k < 4000; ++k) steps.push_back("#" + std::to_string(k) + "\n" + std::string(size_t(k * 7 % 200), 'v') + "\n");
    std::vector<size_t> ends = {0};
    for (const std::string& step : steps) ends.push_back(ends.back() + step.size());
    for (const rlim_t limit : {rlim_t(1000), rlim_t(65536), rlim_t(ends[1500]), rlim_t(ends[1500] + 1), rlim_t(300000)}) {
        for (const bool at_mark : {false, true}) {
            SCOPED_TRACE("limit " + std::to_string(limit) + (at_mark ? ", closed at the mark" : ", closed"));
            const auto path = dir_ / "full.vcd";
            OutputFile file;
            ASSERT_TRUE(file.open(path.string()));
            {
                const FileSizeLimit full(limit);
                std::ostream out(&file);
                for (const std::string& step : steps) {
                    out << step;
                    file.mark();
                }
                if (at_mark) file.close_at_mark();
                else EXPECT_FALSE(file.close());
            }
            EXPECT_EQ(file.error_number(), EFBIG);
            const size_t whole = *(std::upper_bound(ends.begin(), ends.end(), size_t(limit)) - 1);
            const std::string written = contents(path);
            EXPECT_EQ(written.size(), whole);
            std::string expected;
            for (size_t k = 0; expected.size() < whole; ++k) expected += steps[k];
            EXPECT_TRUE(written == expected);
        }
    }
}

}  // namespace
}  // namespace nelto::engine
