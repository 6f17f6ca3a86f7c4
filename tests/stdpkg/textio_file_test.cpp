// Text files through real temporary files: FILE_OPEN and its failures, READLINE and WRITELINE,
// ENDFILE, and operations on files that are not open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <deque>
#include <fstream>

#include "engine/qni_services.h"
#include "platform/engine/core/failure.h"
#include "textio_lines.h"

using namespace stdpkg_test;
namespace fs = std::filesystem;

namespace {

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("nelto_stdpkg_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Files read are data: their names lie below the data root.
        nelto::engine::engine().options.data_root = dir_.string();
    }
    void TearDown() override {
        for (file_object* f : files_) qni_delete_file_variable(f);
        for (access_object& l : lines_) qni_access_variable_delete(&l);
        fs::remove_all(dir_);
        nelto::engine::engine().options.data_root.clear();
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void write_raw(const std::string& name, std::string_view bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string read_raw(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    file_object* new_file(const char* logical_name = "test_file") {
        files_.push_back(qni_create_file_variable_in_buffer(nullptr, logical_name, nullptr, 0, 0, 1));
        return files_.back();
    }
    uint8_t open(file_object* f, std::string_view name, uint8_t kind) {
        const vector_bounds b{1, int32_t(name.size()), 1, int32_t(name.size())};
        return std_textio_file_open2(f, reinterpret_cast<const uint8_t*>(name.data()), &b, kind);
    }
    access_object* new_line() {
        lines_.emplace_back();
        return &lines_.back();
    }

    // Every line of a file, through ENDFILE and READLINE.
    std::vector<std::string> read_lines(const std::string& name) {
        file_object* f = new_file();
        EXPECT_EQ(open(f, path(name), QNI_READ_MODE), QNI_OPEN_OK);
        access_object* line = new_line();
        std::vector<std::string> out;
        while (!std_textio_endfile(f) && out.size() < 1000) {
            std_textio_readline(nullptr, nullptr, f, line);
            out.push_back(line_text(line));
        }
        std_textio_file_close(f);
        return out;
    }

    fs::path dir_;
    std::vector<file_object*> files_;
    std::deque<access_object> lines_;
};

}  // namespace

TEST_F(TextFiles, WrittenValuesReadBackAsTheirTexts) {
    file_object* f = new_file();
    ASSERT_EQ(open(f, path("values.txt"), QNI_WRITE_MODE), QNI_OPEN_OK);
    access_object* line = new_line();
    const auto bv = bits("10011");
    const vector_bounds bv_bounds{4, 0, -1, 5};
    std_textio_write5(nullptr, nullptr, line, -42, 0, 0);
    std_textio_write4(nullptr, nullptr, line, ' ', 0, 0);
    std_textio_write6(nullptr, nullptr, line, 2.25, 0, 0, 2);
    std_textio_write8(nullptr, nullptr, line, 12500, 1, 9, 1000);
    std_textio_write3(nullptr, nullptr, line, 1, 0, 6);
    std_textio_write2(nullptr, nullptr, line, bv.data(), &bv_bounds, 0, 0);
    std_textio_writeline(nullptr, nullptr, f, line);
    EXPECT_EQ(line_text(line), "");  // WRITELINE leaves an empty string
    std_textio_writeline(nullptr, nullptr, f, line);  // an empty line
    write_string(line, "last");
    std_textio_writeline(nullptr, nullptr, f, line);
    std_textio_file_close(f);

    EXPECT_EQ(read_raw("values.txt"), "-42 2.2512.5 ns    TRUE10011\n\nlast\n");

    // Read it back in parts with READ of STRING and CHARACTER.
    file_object* in = new_file();
    ASSERT_EQ(open(in, path("values.txt"), QNI_READ_MODE), QNI_OPEN_OK);
    access_object* l = new_line();
    std_textio_readline(nullptr, nullptr, in, l);
    uint8_t chunk[8] = {};
    const vector_bounds three{1, 3, 1, 3};
    uint8_t good = 0;
    std_textio_read13(nullptr, nullptr, l, chunk, &three, &good);
    EXPECT_TRUE(good);
    EXPECT_EQ(char_text(chunk, 3), "-42");
    uint8_t c = 0;
    std_textio_read8(nullptr, nullptr, l, &c);
    EXPECT_EQ(c, ' ');
    EXPECT_EQ(line_text(l), "2.2512.5 ns    TRUE10011");
    std_textio_readline(nullptr, nullptr, in, l);
    EXPECT_EQ(line_text(l), "");
    std_textio_readline(nullptr, nullptr, in, l);
    EXPECT_EQ(line_text(l), "last");
    EXPECT_TRUE(std_textio_endfile(in));
}

TEST_F(TextFiles, LineEndings) {
    const struct {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\r\n\r\nlast", {"a", "b", "", "last"}},
        {"no end\r", {"no end"}},
        {"a\rb\n", {"a\rb"}},       // only a CR right before the line end goes
        {"x\r\r\n", {"x\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.content)));
        write_raw("endings.txt", c.content);
        EXPECT_EQ(read_lines("endings.txt"), c.lines);
    }
    // A NUL byte is a character like any other.
    write_raw("nul.txt", std::string_view("nul\0in\n", 7));
    EXPECT_EQ(read_lines("nul.txt"), std::vector<std::string>{std::string("nul\0in", 6)});
}

TEST_F(TextFiles, OpenFailuresAreReportedThroughTheStatus) {
    write_raw("exists.txt", "x\n");
    const struct {
        const char* what;
        std::string name;
        uint8_t kind;
        uint8_t status;
    } cases[] = {
        {"missing file", path("missing.txt"), QNI_READ_MODE, QNI_NAME_ERROR},
        {"directory", dir_.string(), QNI_READ_MODE, QNI_NAME_ERROR},
        {"directory for writing", dir_.string(), QNI_WRITE_MODE, QNI_NAME_ERROR},
        {"NUL in the name", path("exists.txt") + std::string(1, '\0') + "x", QNI_READ_MODE, QNI_NAME_ERROR},
        {"empty name", "", QNI_READ_MODE, QNI_NAME_ERROR},
        {"missing directory", path("no/such/dir.txt"), QNI_WRITE_MODE, QNI_NAME_ERROR},
        {"unknown kind", path("exists.txt"), 3, QNI_MODE_ERROR},
        {"shell characters are part of the name", path("exists.txt; echo hi"), QNI_READ_MODE, QNI_NAME_ERROR},
        {"existing file", path("exists.txt"), QNI_READ_MODE, QNI_OPEN_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file_object* f = new_file();
        EXPECT_EQ(open(f, c.name, c.kind), c.status);
    }
    // A second FILE_OPEN of an open file.
    file_object* f = new_file();
    ASSERT_EQ(open(f, path("exists.txt"), QNI_READ_MODE), QNI_OPEN_OK);
    EXPECT_EQ(open(f, path("exists.txt"), QNI_READ_MODE), QNI_STATUS_ERROR);
    EXPECT_FALSE(fs::exists(path("exists.txt; echo hi")));
}

// A file read is part of the design's data: its name is taken below the data root (not the
// working directory), may not leave it, not even through a symbolic link, and must be a regular
// file. A refused name is a name error and a warning that says why; a FIFO or a device is never
// waited on or read.
TEST_F(TextFiles, FilesReadLieBelowTheDataRootAndAreRegularFiles) {
    write_raw("inside.txt", "in\n");
    fs::create_directories(dir_ / "sub");
    fs::create_symlink("/dev/zero", dir_ / "zero");
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    const fs::path outside = dir_.string() + "_outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "out\n";
    fs::create_symlink(dir_ / "inside.txt", dir_ / "link_inside");
    fs::create_symlink(dir_ / "sub", dir_ / "sub_link");
    fs::create_symlink(dir_ / "fifo", dir_ / "fifo_link");
    fs::create_symlink(outside / "secret.txt", dir_ / "secret");
    fs::create_symlink(outside, dir_ / "out");
    fs::create_symlink(dir_ / "nothing", dir_ / "dangling");
    ASSERT_NE(fs::current_path(), dir_);
    const struct {
        const char* what;
        std::string name;
        uint8_t status;
        std::string warning;  // empty: none
    } cases[] = {
        {"relative to the data root", "inside.txt", QNI_OPEN_OK, ""},
        {"through a subdirectory and back", "sub/../inside.txt", QNI_OPEN_OK, ""},
        {"absolute inside the data root", path("inside.txt"), QNI_OPEN_OK, ""},
        {"up out of the data root", "../inside.txt", QNI_NAME_ERROR, "\"../inside.txt\" not opened: it leaves the data root"},
        {"down and further up", "sub/../../x.txt", QNI_NAME_ERROR, "it leaves the data root"},
        {"absolute outside the data root", "/etc/hostname", QNI_NAME_ERROR, "it lies outside the data root"},
        {"a link to a file inside", "link_inside", QNI_OPEN_OK, ""},
        {"through a link to a directory inside", "sub_link/../inside.txt", QNI_OPEN_OK, ""},
        {"a link to a file outside", "secret", QNI_NAME_ERROR,
         "\"secret\" not opened: through a symbolic link it leads outside the data root (to '" +
             (outside / "secret.txt").string() + "')"},
        {"absolute, through a link to a directory outside", path("out/secret.txt"), QNI_NAME_ERROR,
         "through a symbolic link it leads outside the data root"},
        {"a link to a device", "zero", QNI_NAME_ERROR,
         "\"zero\" not opened: through a symbolic link it leads outside the data root (to '/dev/zero')"},
        {"a FIFO", "fifo", QNI_NAME_ERROR, "it is not a regular file"},
        {"a link to a FIFO inside", "fifo_link", QNI_NAME_ERROR, "\"fifo_link\" not opened: it is not a regular file"},
        {"missing below the data root", "missing.txt", QNI_NAME_ERROR, ""},
        {"a link to nothing", "dangling", QNI_NAME_ERROR, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCapture reports;
        file_object* f = new_file();
        EXPECT_EQ(open(f, c.name, QNI_READ_MODE), c.status);
        if (!c.warning.empty()) {
            ASSERT_EQ(reports.reports.size(), 1u);
            EXPECT_EQ(reports.reports[0].severity, severity_warning);
            EXPECT_TRUE(reports.mentions(c.warning)) << reports.reports[0].message;
        } else {
            EXPECT_TRUE(reports.reports.empty());
        }
        if (c.status == QNI_OPEN_OK) {
            access_object* line = new_line();
            std_textio_readline(nullptr, nullptr, f, line);
            EXPECT_EQ(line_text(line), "in");
        }
    }
    fs::remove_all(outside);
}

// READLINE's longest line is a bound on what it reads, not a check after reading it all.
TEST_F(TextFiles, ALineLongerThanTheLimitEndsTheRun) {
    const size_t limit = size_t{16} << 20;
    write_raw("limit.txt", std::string(limit, 'x') + "\n" + std::string(limit + 1, 'y'));
    file_object* f = new_file("longfile");
    ASSERT_EQ(open(f, "limit.txt", QNI_READ_MODE), QNI_OPEN_OK);
    access_object* line = new_line();
    std_textio_readline(nullptr, nullptr, f, line);
    EXPECT_EQ(qni_access_variable_all(line)->bounds->length, int32_t(limit));
    ReportCapture reports;
    EXPECT_THROW(std_textio_readline(nullptr, nullptr, f, line), nelto::engine::RunAborted);
    EXPECT_TRUE(qni_access_variable_is_null(line));
    EXPECT_TRUE(reports.mentions("STD.TEXTIO.READLINE: a line of file longfile (\"limit.txt\") is longer than 16777216"));
}

TEST_F(TextFiles, OperationsOnAFileThatIsNotOpenReportErrors) {
    ReportCapture reports;
    file_object* f = new_file("int_infile");
    std_textio_file_close(f);  // no-op
    EXPECT_TRUE(reports.reports.empty());

    EXPECT_TRUE(std_textio_endfile(f));
    access_object* line = new_line();
    write_string(line, "old");
    std_textio_readline(nullptr, nullptr, f, line);
    EXPECT_TRUE(qni_access_variable_is_null(line));
    write_string(line, "text");
    std_textio_writeline(nullptr, nullptr, f, line);
    EXPECT_EQ(line_text(line), "text");
    EXPECT_EQ(reports.count(severity_error), 3);
    EXPECT_TRUE(reports.mentions("int_infile"));

    // A file open for writing cannot be read, nor one open for reading written.
    reports.clear();
    ASSERT_EQ(open(f, path("out.txt"), QNI_WRITE_MODE), QNI_OPEN_OK);
    EXPECT_TRUE(std_textio_endfile(f));
    std_textio_readline(nullptr, nullptr, f, line);
    std_textio_file_close(f);
    ASSERT_EQ(open(f, path("out.txt"), QNI_READ_MODE), QNI_OPEN_OK);
    write_string(line, "x");
    std_textio_writeline(nullptr, nullptr, f, line);
    EXPECT_EQ(reports.count(severity_error), 3);

    qni_delete_file_variable(nullptr);  // ignored
}

TEST_F(TextFiles, ReadingPastTheEndIsAnError) {
    ReportCapture reports;
    write_raw("one.txt", "only\n");
    file_object* f = new_file();
    ASSERT_EQ(open(f, path("one.txt"), QNI_READ_MODE), QNI_OPEN_OK);
    access_object* line = new_line();
    std_textio_readline(nullptr, nullptr, f, line);
    EXPECT_EQ(line_text(line), "only");
    EXPECT_TRUE(std_textio_endfile(f));
    std_textio_readline(nullptr, nullptr, f, line);
    EXPECT_TRUE(qni_access_variable_is_null(line));
    EXPECT_EQ(reports.count(severity_error), 1);
    EXPECT_TRUE(reports.mentions("past the end"));
}

TEST_F(TextFiles, AppendAndDeleteWithoutClose) {
    access_object* line = new_line();
    file_object* f = new_file();
    ASSERT_EQ(open(f, path("log.txt"), QNI_WRITE_MODE), QNI_OPEN_OK);
    write_string(line, "first");
    std_textio_writeline(nullptr, nullptr, f, line);
    std_textio_file_close(f);
    ASSERT_EQ(open(f, path("log.txt"), QNI_APPEND_MODE), QNI_OPEN_OK);
    write_string(line, "second");
    std_textio_writeline(nullptr, nullptr, f, line);
    // Deleting the file variable closes the file, so what was written is there.
    files_.pop_back();
    qni_delete_file_variable(f);
    EXPECT_EQ(read_lines("log.txt"), (std::vector<std::string>{"first", "second"}));

    // Opening for writing truncates.
    file_object* g = new_file();
    ASSERT_EQ(open(g, path("log.txt"), QNI_WRITE_MODE), QNI_OPEN_OK);
    std_textio_file_close(g);
    EXPECT_EQ(read_raw("log.txt"), "");
}
