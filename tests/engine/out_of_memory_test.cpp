// Memory that runs out on several threads at once ends the program once: one line, from the
// thread that got there first, with the work it names, and one exit code. The other threads,
// the main thread reporting the exception it caught or a helper terminating on one it could not
// carry, wait for that end instead of printing a line of their own.
#include "platform/engine/core/out_of_memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace nelto::engine {
namespace {

using ::testing::ExitedWithCode;

// A helper thread whose exception, memory that ran out while it read `file`, leaves it: the
// program terminates on that thread.
[[noreturn]] void helper_runs_out(const char* file) {
    const Doing reading("while reading", file);
    throw OutOfMemory();
}

// The program's output is one line, `line`.
::testing::Matcher<const std::string&> just(const std::string& line) { return ::testing::Eq(line); }

// What is closed when memory runs out: slowly, so that the other thread gets there meanwhile.
std::atomic<bool> ending_started{false};
int32_t slow_ending() noexcept {
    ending_started = true;
    ::usleep(200000);
    return 1;
}

TEST(OutOfMemoryDeathTest, TheMainThreadReportsAndAHelperTerminatesAfterIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atomic<bool> reported{false};
            std::thread helper([&] {
                while (!reported) ::usleep(1000);
                helper_runs_out("vesk/b.didat");
            });
            {
                const Doing reading("while reading", "vesk/a.didat");
                const OutOfMemory caught;
                const int32_t code = report_out_of_memory(caught);
                reported = true;
                helper.join();  // the program stops its helpers before it returns `code`
                std::_Exit(code + 10);
            }
        },
        ExitedWithCode(1), just("nelto_sim: error: out of memory while reading vesk/a.didat\n"));
}

TEST(OutOfMemoryDeathTest, AHelperTerminatesAndTheMainThreadReportsMeanwhile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            set_out_of_memory_ending(&slow_ending);
            std::thread helper([] { helper_runs_out("vesk/b.didat"); });
            while (!ending_started) ::usleep(1000);
            const Doing reading("while reading", "vesk/a.didat");
            const OutOfMemory caught;
            const int32_t code = report_out_of_memory(caught);
            std::_Exit(code + 10);
        },
        ExitedWithCode(1), just("nelto_sim: error: out of memory while reading vesk/b.didat\n"));
}

}  // namespace
}  // namespace nelto::engine
