// Text I/O from processes through real files: HREAD of every line of a file (well-formed and
// malformed lines), a file that fails to open, and a round trip written by one process and
// read back by another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/package_images.h"
#include "engine/qni_services.h"
#include "engine/tables.h"
#include "platform/stdpkg/std_logic_textio.h"
#include "probe_units.h"
#include "textio_lines.h"
#include "support/model_bench.h"

using nelto::testbench::ModelBench;
using nelto::testbench::ns;
using namespace stdpkg_test;
using namespace stdpkg_probe;
namespace fs = std::filesystem;

namespace {

// ---- shared helpers -------------------------------------------------------------------------

vector_bounds string_bounds(std::string_view s) { return {1, int32_t(s.size()), 1, int32_t(s.size())}; }
const uint8_t* bytes(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// A file variable of std.textio's TEXT type, opened with `name` as given.
file_object* open_text_file(const std::string& logical_name, const std::string& name, uint8_t kind,
                            uint8_t* status) {
    file_object* f = qni_create_file_variable_in_buffer(
        nullptr, logical_name.c_str(), type_descriptor(STD_TEXTIO, "std_textio", "text"), 0, 0, 1);
    const vector_bounds b = string_bounds(name);
    *status = std_textio_file_open2(f, bytes(name), &b, kind);
    return f;
}

class TextProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("nelto_stdpkg_processes_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Files read lie below the data root; the packages' data files are found there too.
        fs::create_directory_symlink(fs::path(NELTO_SOURCE_DIR) / "vesk", dir_ / "vesk");
        nelto::engine::engine().options.data_root = dir_.string();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        nelto::engine::engine().options.data_root.clear();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    ModelBench bench;
};

// ---- HREAD of every line of a file ----------------------------------------------------------

constexpr const char* kHexReaderUnit = R"toml(format = 1
unit = "hex_reader"
kind = "architecture"
source = "hex_reader.vhd"

[[processes]]
name = "read_file"
waits = []
drivers = []
)toml";

struct HexLine {
    bool good;
    std::string value;
    std::string rest;
};
std::string hex_file_name;
uint8_t hex_open_status = 0xFF;
std::vector<HexLine> hex_lines;

// The loop of a memory-initialisation reader: while not ENDFILE, READLINE, then HREAD of one
// 8-bit word with GOOD from the line.
void read_file(char* image) {
    process_record* self = process(image, "hex_reader", "read_file");
    file_object* f = open_text_file("int_infile", hex_file_name, QNI_READ_MODE, &hex_open_status);
    access_object line{};
    while (!std_textio_endfile(f) && hex_lines.size() < 100) {
        std_textio_readline(STD_TEXTIO, self, f, &line);
        uint8_t word[8];
        const vector_bounds word_bounds{7, 0, -1, 8};
        uint8_t good = 2;
        ieee_std_logic_textio_hread_good(IEEE_P_3564397177, self, &line, word, &word_bounds, &good);
        hex_lines.push_back({good == 1, logic_text(word, 8), line_text(&line)});
    }
    qni_access_variable_delete(&line);
    qni_delete_file_variable(f);
}

const auto kHexReaderProcesses = qni::make_process_table(&read_file);

void run_hex_reader(ModelBench& bench, const std::string& file_name) {
    hex_file_name = file_name;
    hex_open_status = 0xFF;
    hex_lines.clear();
    bench.add_unit(kHexReaderUnit, kHexReaderProcesses.entries);
    bench.elaborate("hex_reader");
    bench.run_for(1 * ns);
}

// ---- a round trip between two processes ------------------------------------------------------

constexpr const char* kRoundTripUnit = R"toml(format = 1
unit = "text_round_trip"
kind = "architecture"
source = "text_round_trip.vhd"

[[processes]]
name = "writer"
waits = []
drivers = []

[[processes]]
name = "reader"
waits = []
drivers = []
)toml";

std::string round_trip_file;
std::vector<std::string> lines_read;

void writer(char* image) {
    void* self = process(image, "text_round_trip", "writer");
    uint8_t status = 0xFF;
    file_object* f = open_text_file("log_file", round_trip_file, QNI_WRITE_MODE, &status);
    access_object line{};
    const auto bits = std::vector<uint8_t>{1, 0, 0, 1};
    const vector_bounds bits_bounds{3, 0, -1, 4};
    std_textio_write5(STD_TEXTIO, self, &line, -42, 0, 5);
    std_textio_write4(STD_TEXTIO, self, &line, ' ', 0, 0);
    std_textio_write3(STD_TEXTIO, self, &line, 1, 1, 6);
    std_textio_write2(STD_TEXTIO, self, &line, bits.data(), &bits_bounds, 0, 0);
    std_textio_write4(STD_TEXTIO, self, &line, '|', 0, 0);
    std_textio_write6(STD_TEXTIO, self, &line, 2.5, 0, 0, 3);
    std_textio_write4(STD_TEXTIO, self, &line, '|', 0, 0);
    std_textio_write6(STD_TEXTIO, self, &line, 1.5, 0, 0, 0);
    std_textio_writeline(STD_TEXTIO, self, f, &line);
    std_textio_write8(STD_TEXTIO, self, &line, 12500, 0, 0, 1000);
    std_textio_write4(STD_TEXTIO, self, &line, ' ', 0, 0);
    std_textio_write8(STD_TEXTIO, self, &line, -3000000, 0, 0, 1000000);
    std_textio_write4(STD_TEXTIO, self, &line, ' ', 0, 0);
    const std::string end = "end";
    const vector_bounds end_bounds = string_bounds(end);
    std_textio_write7(STD_TEXTIO, self, &line, bytes(end), &end_bounds, 1, 5);
    std_textio_writeline(STD_TEXTIO, self, f, &line);
    std_textio_writeline(STD_TEXTIO, self, f, &line);  // an empty line
    std_textio_file_close(f);
    qni_access_variable_delete(&line);
    qni_delete_file_variable(f);
    if (status != QNI_OPEN_OK) lines_read.push_back("(writer could not open)");
}

// Waits 1 ns, then reads the file back line by line.
void reader(char* image) {
    process_record* self = process(image, "text_round_trip", "reader");
    if (self->resume_point == 0) {
        self->resume_point = 1;
        qni_process_wait(self, 1 * ns);
        return;
    }
    uint8_t status = 0xFF;
    file_object* f = open_text_file("log_file", round_trip_file, QNI_READ_MODE, &status);
    access_object line{};
    while (status == QNI_OPEN_OK && !std_textio_endfile(f) && lines_read.size() < 100) {
        std_textio_readline(STD_TEXTIO, self, f, &line);
        lines_read.push_back(line_text(&line));
    }
    qni_access_variable_delete(&line);
    qni_delete_file_variable(f);
}

const auto kRoundTripProcesses = qni::make_process_table(&writer, &reader);

}  // namespace

TEST_F(TextProcesses, HreadOfEveryLineOfAFile) {
    const struct {
        const char* line;  // as it stands in the file, line end excluded
        bool good;
        const char* value;
        const char* rest;
    } cases[] = {
        {"1A", true, "00011010", ""},
        {"  ff", true, "11111111", ""},
        {"\t7e tail", true, "01111110", " tail"},
        {"1A\r", true, "00011010", ""},  // CR LF line end: the CR is not part of the line
        {"12 34", true, "00010010", " 34"},
        {"G1", false, "00000000", "1"},    // a bad first digit is consumed
        {"1", false, "00000000", ""},      // too few digits
        {"0x12", false, "00000000", "12"},  // a bad second digit
        {"\xE9\xE9", false, "00000000", "\xE9"},
        {"", false, "00000000", ""},     // an empty line: READ of a character fails (error)
        {"   ", false, "00000000", ""},  // only blanks: the same
        {"5c", true, "01011100", ""},    // the last line, without a line end
    };
    std::string content;
    for (const auto& c : cases) content += std::string(c.line) + (&c == std::end(cases) - 1 ? "" : "\n");
    std::ofstream(path("words.hex"), std::ios::binary) << content;

    run_hex_reader(bench, path("words.hex"));
    EXPECT_EQ(hex_open_status, QNI_OPEN_OK);
    ASSERT_EQ(hex_lines.size(), std::size(cases));
    for (size_t i = 0; i < hex_lines.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(std::string(cases[i].line)));
        EXPECT_EQ(hex_lines[i].good, cases[i].good);
        EXPECT_EQ(hex_lines[i].value, cases[i].value);
        EXPECT_EQ(hex_lines[i].rest, cases[i].rest);
    }
    int errors = 0;
    for (const auto& r : bench.reports()) {
        EXPECT_EQ(r.path, ":hex_reader:");
        errors += r.severity == severity_error;
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(TextProcesses, AFileThatFailsToOpenGivesAStatusAndAnErrorNotEmptyData) {
    run_hex_reader(bench, path("missing.hex"));
    EXPECT_EQ(hex_open_status, QNI_NAME_ERROR);
    EXPECT_TRUE(hex_lines.empty());
    ASSERT_EQ(bench.reports().size(), 1u);
    EXPECT_EQ(bench.reports()[0].severity, severity_error);
    EXPECT_NE(bench.reports()[0].message.find("int_infile"), std::string::npos) << bench.reports()[0].message;
}

TEST_F(TextProcesses, RoundTripThroughAFileBetweenTwoProcesses) {
    round_trip_file = path("log.txt");
    lines_read.clear();
    bench.add_unit(kRoundTripUnit, kRoundTripProcesses.entries);
    bench.elaborate("text_round_trip");
    bench.run_for(2 * ns);
    EXPECT_EQ(lines_read, (std::vector<std::string>{"  -42 TRUE  1001|2.500|1.5", "12.5 ns -3 us end  ", ""}));
    EXPECT_TRUE(bench.reports().empty());
}
