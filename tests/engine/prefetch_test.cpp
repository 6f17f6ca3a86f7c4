// Data files read ahead on helper threads: what load_unit then hands out is what it would have
// read itself, errors included, whichever thread read the file and in whatever order the files
// are asked for.
#include "platform/engine/data_files/prefetch.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/data_files/data_file.h"

namespace nelto::engine {
namespace {

namespace fs = std::filesystem;

// The unit's name, or the error's text: what a caller of load_unit sees.
std::string outcome(const fs::path& file, const std::string& display_path) {
    try {
        const UnitData unit = load_unit(file, display_path);
        return "unit " + unit.name + " with " + std::to_string(unit.ports.size()) + " ports, " +
               std::to_string(unit.signals.size()) + " signals, " + std::to_string(unit.instances.size()) +
               " instances";
    } catch (const DataFileError& e) {
        return std::string("error ") + e.what();
    }
}

class Prefetch : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string head = "format = 1\nunit = \"u\"\nkind = \"package\"\nsource = \"s.vhd\"\n";
        std::ofstream(dir_ / "syntax.didat") << head << "[[constants]\n";
        std::ofstream(dir_ / "field.didat") << head << "colour = 1\n";
        const fs::path fixtures = fs::path(NELTO_SOURCE_DIR) / "tests/fixtures";
        files_ = {
            {(fixtures / "data_files/example.didat").string(), "example.didat"},
            {(dir_ / "missing.didat").string(), "vesk/missing.didat"},
            {(fixtures / "data_files/package.didat").string(), "package.didat"},
            {(dir_ / "syntax.didat").string(), "vesk/syntax.didat"},
            {dir_.string(), "vesk/directory.didat"},
            {(fixtures / "engine/fx_counter.didat").string(), "fx_counter.didat"},
            {(dir_ / "field.didat").string(), "vesk/field.didat"},
        };
        for (const PrefetchFile& f : files_) expected_.push_back(outcome(f.file, f.display_path));
    }
    void TearDown() override {
        stop_prefetch();
        fs::remove_all(dir_);
    }

    const fs::path dir_ = fs::temp_directory_path() / ("nelto_prefetch_" + std::to_string(::getpid()));
    std::vector<PrefetchFile> files_;
    std::vector<std::string> expected_;  // read without a prefetch
};

TEST_F(Prefetch, HandsOutWhatLoadUnitReadsErrorsIncluded) {
    for (const int helpers : {0, 1, 3}) {
        for (const bool backwards : {false, true}) {
            SCOPED_TRACE(std::to_string(helpers) + " helpers, " + (backwards ? "backwards" : "in list order"));
            start_prefetch(files_, helpers);
            for (size_t k = 0; k < files_.size(); ++k) {
                const size_t i = backwards ? files_.size() - 1 - k : k;
                EXPECT_EQ(outcome(files_[i].file, files_[i].display_path), expected_[i]);
            }
            stop_prefetch();
        }
    }
    EXPECT_NE(expected_[1].find("vesk/missing.didat: cannot open data file"), std::string::npos) << expected_[1];
    EXPECT_NE(expected_[3].find("vesk/syntax.didat:5: TOML syntax error"), std::string::npos) << expected_[3];
}

// What the reader of a file makes of the unit comes with it, whichever thread read it; a file
// that fails to read comes with its error alone.
struct UnitName : UnitPreparation {
    std::string name;
};
std::unique_ptr<UnitPreparation> name_of(const UnitData& unit) {
    auto prepared = std::make_unique<UnitName>();
    prepared->name = unit.name;
    return prepared;
}

TEST_F(Prefetch, HandsOverWhatTheReaderMadeOfEachUnit) {
    for (const int helpers : {0, 3}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        start_prefetch(files_, helpers, &name_of);
        for (const PrefetchFile& f : files_) {
            try {
                const std::optional<PrefetchedUnit> read = take_prefetched(f.file, f.display_path);
                ASSERT_TRUE(read.has_value());
                const auto* prepared = dynamic_cast<const UnitName*>(read->prepared.get());
                ASSERT_NE(prepared, nullptr) << f.display_path;
                EXPECT_EQ(prepared->name, read->unit.name);
            } catch (const DataFileError& e) {
                EXPECT_EQ(std::string("error ") + e.what(), outcome(f.file, f.display_path));
            }
        }
        stop_prefetch();
    }
}

// A file is handed out once; asked for again, under another name, or when it was never listed,
// it is read afresh from disk, so an edit made since shows.
TEST_F(Prefetch, ReadsAfreshWhatWasTakenOrNeverListed) {
    start_prefetch(files_, 2);
    const PrefetchFile& example = files_[0];
    ASSERT_TRUE(take_prefetched(example.file, example.display_path).has_value());
    EXPECT_FALSE(take_prefetched(example.file, example.display_path).has_value());
    EXPECT_FALSE(take_prefetched(example.file, "another name").has_value());
    EXPECT_FALSE(take_prefetched((dir_ / "other.didat").string(), "vesk/other.didat").has_value());

    EXPECT_EQ(outcome(files_[6].file, files_[6].display_path), expected_[6]);
    std::ofstream(dir_ / "field.didat", std::ios::trunc) << "format = 2\n";
    EXPECT_NE(outcome(files_[6].file, files_[6].display_path).find("unsupported format version 2"), std::string::npos);
}

// Stopped with files untaken, or started again over a running prefetch, nothing waits for ever
// and nothing stale is handed out.
TEST_F(Prefetch, StopsAndRestartsWithFilesUntaken) {
    start_prefetch(files_, 3);
    start_prefetch({files_[0]}, 3);
    EXPECT_FALSE(take_prefetched(files_[2].file, files_[2].display_path).has_value());
    EXPECT_TRUE(take_prefetched(files_[0].file, files_[0].display_path).has_value());
    stop_prefetch();
    stop_prefetch();
    EXPECT_FALSE(take_prefetched(files_[0].file, files_[0].display_path).has_value());
}

// The helper start runs once on each helper thread, never on the caller's, before the helper
// reads anything; a size the caller gives orders the reads as a size on disk would.
std::mutex started_mutex;
std::vector<std::thread::id> started_on;
void note_start() {
    std::lock_guard<std::mutex> lock(started_mutex);
    started_on.push_back(std::this_thread::get_id());
}

TEST_F(Prefetch, RunsTheHelperStartOnEachHelperAndTakesGivenSizes) {
    for (const int helpers : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        started_on.clear();
        std::vector<PrefetchFile> sized = files_;
        for (size_t i = 0; i < sized.size(); ++i) sized[i].bytes = i;  // the last listed is read first
        start_prefetch(sized, helpers, nullptr, &note_start);
        for (size_t k = 0; k < files_.size(); ++k)
            EXPECT_EQ(outcome(files_[k].file, files_[k].display_path), expected_[k]);
        stop_prefetch();
        ASSERT_EQ(started_on.size(), size_t(helpers));
        for (size_t i = 0; i < started_on.size(); ++i) {
            EXPECT_NE(started_on[i], std::this_thread::get_id());
            for (size_t j = 0; j < i; ++j) EXPECT_NE(started_on[i], started_on[j]);
        }
    }
}

// Helpers that cannot be started (here no thread gets its stack: the default is larger than
// the address space) leave every file to the thread that takes it.
struct HugeThreadStacks {
    pthread_attr_t saved;
    HugeThreadStacks() {
        pthread_getattr_default_np(&saved);
        pthread_attr_t huge;
        pthread_getattr_default_np(&huge);
        pthread_attr_setstacksize(&huge, size_t(1) << 48);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~HugeThreadStacks() {
        pthread_setattr_default_np(&saved);
        pthread_attr_destroy(&saved);
    }
};

TEST_F(Prefetch, HelpersThatCannotStartLeaveTheFilesToTheCaller) {
    started_on.clear();
    {
        const HugeThreadStacks huge;
        start_prefetch(files_, 3, nullptr, &note_start);
    }
    for (size_t k = 0; k < files_.size(); ++k) EXPECT_EQ(outcome(files_[k].file, files_[k].display_path), expected_[k]);
    stop_prefetch();
    EXPECT_TRUE(started_on.empty());
}

}  // namespace
}  // namespace nelto::engine
