// The fixture program from the command line: options, exit codes, reports and the waveform.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <chrono>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/core/sanitizer.h"
#include "tests/support/hostile_files.h"

namespace {

struct Result {
    int exit_code = -1;
    std::string out;  // stdout and stderr together
};

// Runs the fixture program; `redirect` replaces "2>&1" (e.g. "2>&1 >/dev/full" to capture
// only stderr while stdout goes elsewhere); `environment` is put before the command.
Result run(const std::string& arguments, const std::string& top = "fx_top", const std::string& redirect = "2>&1",
           const std::string& environment = "") {
    const auto r = test_files::run_command("cd " + std::string(NELTO_SOURCE_DIR) + " && " + environment +
                                           " NELTO_FIXTURE_TOP=" + top + " " + ENGINE_FIXTURE_PATH + " " + arguments,
                                           redirect);
    return {r.status, r.output};
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string without_date(const std::string& vcd) {
    std::string out;
    std::istringstream in(vcd);
    std::string line;
    bool in_date = false;
    while (std::getline(in, line)) {
        if (line.rfind("$date", 0) == 0) in_date = line.find("$end") == std::string::npos;
        else if (in_date) in_date = line.find("$end") == std::string::npos;
        else out += line + "\n";
    }
    return out;
}

TEST(Program, ExitCodesFollowWhatHappened) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* top;
        int exit_code;
        const char* output;  // a piece of what is printed
    };
    std::vector<Case> cases = {
        {"clean run", "--stop-time=200ns", "fx_top", 0, "@150ns+1:(report note): :fx_top:u_cnt: counter wrapped"},
        {"error report", "--stop-time=100ns", "fx_top_error", 1, "fx_counter.vhd:25:@20ns+1:(report error)"},
        {"failed check", "--stop-time=100ns", "fx_top_check", 1, "index 5 out of range 3 downto 0"},
        {"delta limit", "--stop-time=10ns --stop-delta=100", "fx_loop", 1, "delta cycle limit (100) reached at 0ps"},
        {"assert level", "--stop-time=200ns --assert-level=note", "fx_top", 1, "by a report of severity note"},
        {"no stop time", "", "fx_top", 0, "counter wrapped"},
        {"unknown option", "--frobnicate", "fx_top", 2, "unknown option '--frobnicate'"},
        {"bad time", "--stop-time=10parsecs", "fx_top", 2, "--stop-time: bad time"},
        {"bad level", "--assert-level=fatal", "fx_top", 2, "bad level 'fatal'"},
        {"positional", "extra", "fx_top", 2, "unexpected argument 'extra'"},
        {"help", "--help", "fx_top", 0, "--stop-time"},
        {"version", "--version", "fx_top", 0, "nelto_sim "},
        {"bad data root", "--data-root=/nonexistent", "fx_top", 2,
         "--data-root: cannot use '/nonexistent': No such file or directory"},
        {"data root that is a file", "--data-root=README.md", "fx_top", 2, "--data-root: 'README.md' is not a directory"},
        {"unknown top", "", "no_such_top", 2, "'no_such_top' is not registered"},
        {"unit built without its data file", "", "fx_uncompiled", 2,
         "tests/fixtures/engine/fx_uncompiled.didat: 'fx_uncompiled': the program has no compiled layout for this unit"},
    };
    for (const Case& c : cases) {
        Result r = run(c.arguments, c.top);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.output), std::string::npos) << c.name << "\n" << r.out;
    }
}

// A data file edited after the build: what the unit's code reaches has moved, so the program
// refuses the file before anything runs; an edit of values alone runs.
TEST(Program, DataFilesEditedAfterTheBuild) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("nelto_edited_" + std::to_string(::getpid()));
    fs::create_directories(root / "tests/fixtures");
    fs::copy(fs::path(NELTO_SOURCE_DIR) / "tests/fixtures/engine", root / "tests/fixtures/engine");
    const fs::path counter = root / "tests/fixtures/engine/fx_counter.didat";
    const std::string original = read_file(counter);
    const struct {
        const char* what;
        const char* find;
        const char* replace;
        int exit_code;
        const char* output;
    } cases[] = {
        {"a text shortened", "\"counter wrapped\"", "\"wrapped\"", 2,
         "fx_counter.didat:25: 'wrap_text': the unit's code was compiled against another layout: the data file has "
         "constant 'wrap_text' (array(1 to 7) of character, 7 bytes at offset 152) where the code has constant "
         "'wrap_text' (array(1 to 15) of character, 15 bytes at offset 152)"},
        {"a driver removed", "drivers = [{ target = \"q\", port = true }]", "drivers = []", 2,
         "fx_counter.didat:20: 'mode': the unit's code was compiled against another layout: the data file has "
         "parameter 'mode'"},
        {"a value changed", "\"counter wrapped\"", "\"counter Wrapped\"", 0, "counter Wrapped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = original;
        const size_t at = text.find(c.find);
        ASSERT_NE(at, std::string::npos);
        std::ofstream(counter, std::ios::trunc) << text.replace(at, std::strlen(c.find), c.replace);
        const Result r = run("--stop-time=200ns --data-root=" + root.string());
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        EXPECT_NE(r.out.find(c.output), std::string::npos) << r.out;
    }
    fs::remove_all(root);
}

TEST(Program, UsageErrorsAreOneLine) {
    // A bad value, and a flag given an empty one, which would otherwise print the help or run.
    for (const char* arguments : {"--stop-delta=zero", "--stats=", "--help=", "--version="}) {
        SCOPED_TRACE(arguments);
        Result r = run(arguments);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_EQ(r.out.rfind("nelto_sim: error: ", 0), 0u) << r.out;
    }
}

TEST(Program, StatisticsAndDeterminism) {
    Result first = run("--stop-time=1us --stats");
    Result second = run("--stop-time=1us --stats");
    ASSERT_EQ(first.exit_code, 0) << first.out;
    for (const char* line : {"events:", "delta cycles:", "process calls:", "wall time:", "events per second:"})
        EXPECT_NE(first.out.find(line), std::string::npos) << line;
    // Everything but the wall-clock figures is the same from run to run.
    auto stable = [](const std::string& s) {
        std::string out;
        std::istringstream in(s);
        std::string line;
        while (std::getline(in, line))
            if (line.find("wall time") == std::string::npos && line.find("per second") == std::string::npos)
                out += line + "\n";
        return out;
    };
    EXPECT_EQ(stable(first.out), stable(second.out));
}

TEST(Program, WaveformMatchesTheGoldenFile) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_vcd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto vcd = dir / "run.vcd";
    Result r = run("--stop-time=30ns --vcd=" + vcd.string());
    ASSERT_EQ(r.exit_code, 0) << r.out;
    std::string golden = read_file(std::string(NELTO_SOURCE_DIR) + "/tests/fixtures/vcd/fx_top_30ns.vcd");
    EXPECT_EQ(without_date(read_file(vcd)), without_date(golden));

    auto filtered = dir / "clk.vcd";
    r = run("--stop-time=30ns --wave-include=*:clk --vcd=" + filtered.string());
    ASSERT_EQ(r.exit_code, 0) << r.out;
    std::string text = read_file(filtered);
    EXPECT_NE(text.find(" clk $end"), std::string::npos) << text;
    EXPECT_EQ(text.find(" count $end"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// A --wave-include pattern that no signal's path matches (an instance's path, a misspelt name) is
// named in a warning, one line each; the run and its exit code are those without it.
TEST(Program, WaveIncludePatternsThatMatchNoSignalAreNamed) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_include_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto vcd = dir / "run.vcd";
    Result r = run("--stop-time=30ns --wave-include=:fx_top:u_cnt --wave-include=*:clk --wave-include=*:cont --vcd=" +
                   vcd.string());
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.out,
              "nelto_sim: warning: --wave-include: no signal matches ':fx_top:u_cnt'\n"
              "nelto_sim: warning: --wave-include: no signal matches '*:cont'\n");
    const std::string text = read_file(vcd);
    EXPECT_NE(text.find(" clk $end"), std::string::npos) << text;
    EXPECT_EQ(text.find(" count $end"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// An output that cannot be written (or created) is one error line and exit code 3, whatever the
// output.
TEST(Program, FailedWritesEndWithOneLineAndExitCode3) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* redirect;
        const char* message;  // empty: stderr itself is the output that fails
    };
    const Case cases[] = {
        {"waveform", "--stop-time=200ns --vcd=/dev/full", "2>&1",
         "nelto_sim: error: cannot write waveform file '/dev/full': No space left on device; the run stopped at @0ps"},
        {"waveform that cannot be created", "--stop-time=200ns --vcd=/nonexistent/dir/x.vcd", "2>&1",
         "nelto_sim: error: cannot write waveform file '/nonexistent/dir/x.vcd': No such file or directory"},
        {"help", "--help", "2>&1 >/dev/full", "nelto_sim: error: cannot write the help text: No space left on device"},
        {"version", "--version", "2>&1 >/dev/full",
         "nelto_sim: error: cannot write the version text: No space left on device"},
        {"reports", "--stop-time=200ns", "2>&1 >/dev/full",
         "nelto_sim: error: cannot write the reports to standard output: No space left on device"},
        {"statistics", "--stop-time=200ns --stats", "2>/dev/full >/dev/null", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = run(c.arguments, "fx_top", c.redirect);
        EXPECT_EQ(r.exit_code, 3) << r.out;
        if (*c.message) {
            EXPECT_EQ(r.out.rfind(c.message, 0), 0u) << r.out;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        } else {
            EXPECT_EQ(r.out, "");
        }
    }
}

// A signal during the run ends it after the current time step: the waveform holds every step up
// to there and reads like a run that stopped there, the program says where, and exits 128 + signal.
TEST(Program, SignalsEndTheRunWithAWholeWaveform) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_signal_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Result reference = run("--stop-time=95ns --vcd=" + (dir / "reference.vcd").string(), "fx_top_raise", "2>&1",
                           "NELTO_FIXTURE_SIGNAL=NONE");
    ASSERT_EQ(reference.exit_code, 0) << reference.out;
    struct Case {
        const char* signal;
        int exit_code;
    };
    for (const Case& c : {Case{"INT", 130}, Case{"TERM", 143}}) {
        SCOPED_TRACE(c.signal);
        auto vcd = dir / (std::string(c.signal) + ".vcd");
        Result r = run("--stop-time=1us --vcd=" + vcd.string(), "fx_top_raise", "2>&1",
                       std::string("NELTO_FIXTURE_SIGNAL=") + c.signal);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        EXPECT_NE(r.out.find(std::string("nelto_sim: run stopped at @95ns+1 by SIG") + c.signal + "\n"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(without_date(read_file(vcd)), without_date(read_file(dir / "reference.vcd")));
    }
    std::filesystem::remove_all(dir);
}

// Memory running out during the run ends it there: one line says so and where, exit code 1, and
// the waveform holds every time step that ended before it, as a run that stopped there.
TEST(Program, OutOfMemoryEndsTheRunWithAWholeWaveform) {
#ifdef NELTO_SANITIZER_ALLOCATES
    GTEST_SKIP() << "a sanitizer's shadow memory takes more address space than any limit here";
#endif
    auto dir = std::filesystem::temp_directory_path() / ("nelto_memory_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Result reference = run("--stop-time=94ns --vcd=" + (dir / "reference.vcd").string(), "fx_top_raise", "2>&1",
                           "NELTO_FIXTURE_SIGNAL=NONE");
    ASSERT_EQ(reference.exit_code, 0) << reference.out;
    const auto vcd = dir / "run.vcd";
    Result r = run("--stop-time=1us --vcd=" + vcd.string(), "fx_top_raise", "2>&1 >/dev/null",
                   "ulimit -v 1000000 && NELTO_FIXTURE_SIGNAL=MEMORY");
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_EQ(r.out, "nelto_sim: error: out of memory during the run at @95ns+0\n");
    EXPECT_EQ(without_date(read_file(vcd)), without_date(read_file(dir / "reference.vcd")));
    std::filesystem::remove_all(dir);
}

// The places a run's waveform may end at when the run ends early: after the initial values, or
// before any later time step of the whole run's file.
std::vector<size_t> whole_step_ends(const std::string& vcd) {
    std::vector<size_t> ends;
    const size_t dump = vcd.find("$dumpvars\n");
    if (dump == std::string::npos) return ends;
    ends.push_back(vcd.find("$end\n", dump) + 5);
    for (size_t at = vcd.find("\n#", ends.back() - 1); at != std::string::npos; at = vcd.find("\n#", at + 1))
        ends.push_back(at + 1);
    ends.push_back(vcd.size());
    return ends;
}

// `written` is the whole run's waveform `whole` up to the end of a time step.
void expect_whole_steps(const std::string& written, const std::string& whole) {
    EXPECT_EQ(whole.compare(0, written.size(), written), 0) << written.substr(written.size() - std::min<size_t>(written.size(), 200));
    const std::vector<size_t> ends = whole_step_ends(whole);
    EXPECT_NE(std::find(ends.begin(), ends.end(), written.size()), ends.end())
        << written.size() << " bytes, ending " << written.substr(written.size() - std::min<size_t>(written.size(), 40));
}

// Memory running out at any allocation after the waveform file is opened (and for good: every
// later one fails too): one line says so, exit code 1, and the waveform is gone (memory ran out
// while it was being opened; where --vcd names a symbolic link, the link stays and the file
// behind it is emptied) or whole up to the end of a time step, never cut inside one. The
// fixture's wide outputs queue their transactions in many runs and at new times, where the
// kernel's queues grow.
TEST(Program, OutOfMemoryAtAnyAllocationLeavesAWholeWaveformOrNone) {
#ifndef FAILING_ALLOCATION_PATH
    GTEST_SKIP() << "a sanitizer's allocator serves this build";
#else
    auto dir = std::filesystem::temp_directory_path() / ("nelto_failing_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string preload = std::string("LD_PRELOAD=") + FAILING_ALLOCATION_PATH;
    const auto reference_vcd = dir / "reference.vcd", count_file = dir / "count.txt", vcd = dir / "run.vcd",
               target = dir / "behind_the_link.vcd";
    Result reference = run("--stop-time=60ns --vcd=" + reference_vcd.string(), "fx_top_wide", "2>&1",
                           preload + " NELTO_FAIL_ARM_PATH=" + reference_vcd.string() +
                               " NELTO_FAIL_COUNT_TO=" + count_file.string());
    ASSERT_EQ(reference.exit_code, 0) << reference.out;
    const unsigned long allocations = std::stoul(read_file(count_file));
    ASSERT_GT(allocations, 20u);
    const std::string whole = without_date(read_file(reference_vcd));
    ASSERT_GT(whole_step_ends(whole).size(), 10u);

    const std::string line = "nelto_sim: error: out of memory ";
    const std::string opening = line + "while opening the waveform " + vcd.string() + "\n";
    size_t opened = 0, cut = 0;
    for (unsigned long k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        std::filesystem::remove(vcd);
        Result r = run("--stop-time=60ns --vcd=" + vcd.string(), "fx_top_wide", "2>&1",
                       preload + " NELTO_FAIL_ARM_PATH=" + vcd.string() + " NELTO_FAIL_ALLOCATION=" + std::to_string(k));
        EXPECT_EQ(r.exit_code, 1) << r.out;
        EXPECT_EQ(r.out.rfind(line, 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        if (r.out == opening) {
            EXPECT_FALSE(std::filesystem::exists(vcd));
            ++opened;
            // Through a symbolic link the link stays and the file behind it is emptied.
            std::filesystem::create_symlink(target, vcd);
            Result linked = run("--stop-time=60ns --vcd=" + vcd.string(), "fx_top_wide", "2>&1",
                                preload + " NELTO_FAIL_ARM_PATH=" + vcd.string() +
                                    " NELTO_FAIL_ALLOCATION=" + std::to_string(k));
            EXPECT_EQ(linked.exit_code, 1) << linked.out;
            EXPECT_EQ(linked.out, opening);
            EXPECT_TRUE(std::filesystem::is_symlink(vcd));
            EXPECT_EQ(read_file(target), "");
            std::filesystem::remove(vcd);
            continue;
        }
        EXPECT_TRUE(r.out.rfind(line + "during the run at @", 0) == 0 || r.out == line + "while ending the run\n")
            << r.out;
        expect_whole_steps(without_date(read_file(vcd)), whole);
        ++cut;
    }
    EXPECT_GT(opened, 0u);
    EXPECT_GT(cut, 0u);
    std::filesystem::remove_all(dir);
#endif
}

// Memory running out for good while helper threads read the data files ahead (from the first
// data file opened on, at every few allocations of any thread): one line, whichever threads
// find memory gone, and it names the work: a file being read or laid out, or what came after;
// never "starting up" for a helper's read.
TEST(Program, OutOfMemoryWhileTheDataFilesAreReadAheadEndsWithOneLine) {
#ifndef FAILING_ALLOCATION_PATH
    GTEST_SKIP() << "a sanitizer's allocator serves this build";
#else
    const auto dir = std::filesystem::temp_directory_path() / ("nelto_ahead_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto count_file = dir / "count.txt";
    const std::string environment = std::string("NELTO_FIXTURE_PREFETCH=1 LD_PRELOAD=") + FAILING_ALLOCATION_PATH +
                                     " NELTO_FAIL_ARM_PATH=tests/fixtures/engine/";
    ASSERT_EQ(run("--stop-time=10ns", "fx_top", "2>&1 >/dev/null", environment + " NELTO_FAIL_COUNT_TO=" + count_file.string())
                  .exit_code,
              0);
    const unsigned long allocations = std::stoul(read_file(count_file));
    ASSERT_GT(allocations, 100u);
    const std::string line = "nelto_sim: error: out of memory ";
    size_t reading = 0;
    for (unsigned long k = 1; k <= allocations; k += 5) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        const Result r = run("--stop-time=10ns", "fx_top", "2>&1 >/dev/null",
                             environment + " NELTO_FAIL_ALLOCATION=" + std::to_string(k));
        if (r.exit_code == 0) continue;  // the threads took fewer allocations this time
        EXPECT_EQ(r.exit_code, 1) << r.out;
        EXPECT_EQ(r.out.rfind(line, 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_EQ(r.out.find("starting up"), std::string::npos) << r.out;
        if (r.out.rfind(line + "while reading tests/fixtures/engine/fx_", 0) == 0) ++reading;
    }
    EXPECT_GT(reading, 0u);
    std::filesystem::remove_all(dir);
#endif
}

// A disk that fills up during the run (here the file size limit, SIGXFSZ ignored): the write's
// error and exit code 3, and the waveform cut back to the last time step it holds whole, never
// inside a line, wherever the limit falls. Where memory then runs out too, before the program
// ends, the write's error is still reported (first, and the exit code stays 3), and the waveform
// is the same.
TEST(Program, AFullDiskLeavesAWaveformOfWholeTimeSteps) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_full_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto vcd = dir / "run.vcd";
    const std::string arguments = "--stop-time=50us --vcd=" + vcd.string();
    ASSERT_EQ(run(arguments, "fx_top", "2>&1 >/dev/null").exit_code, 0);
    const std::string whole = without_date(read_file(vcd));
    ASSERT_GT(whole.size(), 150000u);
    const std::vector<size_t> ends = whole_step_ends(whole);
    const std::string refused = "nelto_sim: error: cannot write waveform file '" + vcd.string() + "': File too large";
    const auto full_at = [&](size_t bytes, const std::string& environment = "") {
        std::filesystem::remove(vcd);
        return run(arguments, "fx_top", "2>&1 >/dev/null",
                   "trap '' XFSZ && prlimit --fsize=" + std::to_string(bytes) + " env " + environment);
    };
    // The limit: in the header's first write, in the first buffer, at its end, in a later one.
    for (const size_t limit : {size_t(200), size_t(512), size_t(65535), size_t(65536), size_t(65537), size_t(100000),
                               size_t(140000)}) {
        SCOPED_TRACE(std::to_string(limit) + " bytes");
        const Result r = full_at(limit);
        EXPECT_EQ(r.exit_code, 3) << r.out;
        // "; the run stopped at @..." where the run stopped on it, not where the last write failed
        EXPECT_EQ(r.out.rfind(refused, 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        const std::string raw = read_file(vcd), written = without_date(raw);
        if (limit < 300) {  // the header's first write failed: nothing was whole
            EXPECT_EQ(raw, "");
            continue;
        }
        expect_whole_steps(written, whole);
        // The last step the limit left whole: no step is dropped that reached the file.
        const size_t date = raw.size() - written.size();
        EXPECT_EQ(written.size(), *(std::upper_bound(ends.begin(), ends.end(), limit - date) - 1));
    }
#ifdef FAILING_ALLOCATION_PATH
    // The allocations of the run that ends on the write (counted from the waveform's opening);
    // the last of them come after the write failed.
    const std::string preload = std::string("LD_PRELOAD=") + FAILING_ALLOCATION_PATH + " NELTO_FAIL_ARM_PATH=" + vcd.string();
    const auto count_file = dir / "count.txt";
    ASSERT_EQ(full_at(100000, preload + " NELTO_FAIL_COUNT_TO=" + count_file.string()).exit_code, 3);
    const unsigned long allocations = std::stoul(read_file(count_file));
    const std::string written_first = without_date(read_file(vcd));
    size_t ran_out = 0;
    for (unsigned long k = allocations > 30 ? allocations - 30 : 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        const Result r = full_at(100000, preload + " NELTO_FAIL_ALLOCATION=" + std::to_string(k));
        EXPECT_EQ(r.exit_code, 3) << r.out;
        EXPECT_EQ(r.out.rfind(refused, 0), 0u) << r.out;
        const size_t lines = size_t(std::count(r.out.begin(), r.out.end(), '\n'));
        EXPECT_TRUE(lines == 1 || lines == 2) << r.out;
        if (lines == 2) {
            EXPECT_NE(r.out.find("\nnelto_sim: error: out of memory "), std::string::npos) << r.out;
            ++ran_out;
        }
        EXPECT_TRUE(without_date(read_file(vcd)) == written_first);
    }
    EXPECT_GT(ran_out, 0u);
#endif
    std::filesystem::remove_all(dir);
}

// The same from outside, at whatever moment the signal comes: the file ends with a whole line.
TEST(Program, SignalFromOutsideLeavesAWholeWaveform) {
    auto dir = std::filesystem::temp_directory_path() / ("nelto_kill_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string vcd = (dir / "run.vcd").string(), log = (dir / "log.txt").string();
    const std::string top = "NELTO_FIXTURE_TOP=fx_top";
    const std::string vcd_option = "--vcd=" + vcd, root_option = std::string("--data-root=") + NELTO_SOURCE_DIR;
    char* argv[] = {const_cast<char*>(ENGINE_FIXTURE_PATH), const_cast<char*>("--stop-time=1000sec"),
                    const_cast<char*>(vcd_option.c_str()), const_cast<char*>(root_option.c_str()), nullptr};
    char* envp[] = {const_cast<char*>(top.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, ENGINE_FIXTURE_PATH, &actions, nullptr, argv, envp), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Wait until the run is well under way (a bound, not a measurement).
    for (int i = 0; i < 600; ++i) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(vcd, ec);
        if (!ec && size > 200000) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself:\n" << read_file(log);
    ::kill(pid, SIGINT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    const std::string text = read_file(vcd), out = read_file(log);
    EXPECT_NE(out.find("nelto_sim: run stopped at @"), std::string::npos) << out;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Every line after the definitions is a time or a whole value change.
    std::istringstream lines(text.substr(text.find("$enddefinitions $end\n")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const bool time = line.size() > 1 && line[0] == '#';
        const bool scalar = line.size() == 2 && std::string("ux01zwlh-").find(line[0]) != std::string::npos;
        const bool vector = line.size() > 3 && line[0] == 'b' && line.find(' ') != std::string::npos;
        const bool dump = line == "$dumpvars" || line == "$end";
        EXPECT_TRUE(time || scalar || vector || dump) << "'" << line << "'";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
