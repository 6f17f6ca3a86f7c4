// A unit compiled for one parameter set lists the parameters folded into its code; an instance
// given another value of one of them, by its own data file or by its parent's, is refused with the
// file, the line and the parameter. Values from units given as text are not compared.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/testbench/testbench.h"

using nelto::engine::DataFileError;
using nelto::testbench::TestBench;

namespace {

namespace fs = std::filesystem;

const std::string kChild = R"d(format = 1
unit = "fx_folded"
kind = "architecture"
source = "fx_folded.vhd"
[[types]]
name = "mode_t"
type = "(add, subtract, pin)"
[[parameters]]
name = "width"
type = "integer"
value = 8
[[parameters]]
name = "signed_operands"
type = "boolean"
value = true
[[parameters]]
name = "mode"
type = "mode_t"
value = "pin"
[[parameters]]
name = "label"
type = "string(1 to 3)"
value = "abc"
[[processes]]
name = "idle"
waits = []
drivers = []
)d";

const std::string kParent = R"d(format = 1
unit = "fx_folding_top"
kind = "architecture"
source = "fx_folding_top.vhd"
[[instances]]
name = "u"
unit = "fx_folded"
parameters = { label = "xyz" }
)d";

void idle(char*) {}

constexpr qni_folded_parameter kFolded[] = {{"width", 8}, {"signed_operands", 1}, {"mode", 2}};
const auto kFoldedProcesses = qni::make_folded_process_table(kFolded, &idle);
constexpr qni_folded_parameter kMissing[] = {{"depth", 4}};
const auto kMissingProcesses = qni::make_folded_process_table(kMissing, &idle);
constexpr qni_folded_parameter kString[] = {{"label", 0}};
const auto kStringProcesses = qni::make_folded_process_table(kString, &idle);

std::string replaced(std::string text, const std::string& find, const std::string& replace) {
    if (find.empty()) return text;
    const size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}

int line_of(const std::string& text, const std::string& piece) {
    const size_t at = text.find(piece);
    return at == std::string::npos ? -1 : 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

class FoldedParameters : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("nelto_folded_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }

    // Registers a unit read from its data file below the root, with these processes.
    void from_file(const std::string& name, const std::string& text, const qni_process_fn* processes) {
        std::ofstream(root / (name + ".didat")) << text;
        qni_register_didat(name.c_str(), (name + ".didat").c_str());
        if (processes) qni_register_executes(processes);
    }
};

TEST_F(FoldedParameters, OtherValuesAreRefusedWhereTheyAreGiven) {
    struct Case {
        const char* what;
        std::pair<std::string, std::string> child_edit, parent_edit;
        const char* file;   // the file named, and the text whose line it names
        std::string at;
        const char* item;
        std::string detail;
    };
    const Case cases[] = {
        {"as compiled", {}, {}, nullptr, "", "", ""},
        {"the unit's own width", {"value = 8", "value = 9"}, {}, "fx_folded", "name = \"width\"", "width",
         "the unit's code is compiled for width = 8, the data file gives 9"},
        {"a boolean", {"value = true", "value = false"}, {}, "fx_folded", "name = \"signed_operands\"",
         "signed_operands", "the unit's code is compiled for signed_operands = true, the data file gives false"},
        {"an enumeration", {"value = \"pin\"", "value = \"add\""}, {}, "fx_folded", "name = \"mode\"", "mode",
         "the unit's code is compiled for mode = pin, the data file gives add"},
        {"given by the parent", {}, {"label = \"xyz\"", "label = \"xyz\", width = 16"}, "fx_folding_top",
         "parameters = {", "width", "instance u of unit fx_folded is given width = 16 here, its code is compiled for width = 8"},
        {"the parent's value is the one compared", {"value = 8", "value = 9"},
         {"label = \"xyz\"", "label = \"xyz\", width = 8"}, nullptr, "", "", ""},
        {"a parameter the code does not fold", {}, {"label = \"xyz\"", "label = \"pqr\""}, nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestBench bench;
        bench.set_data_root(root.string());
        const std::string child = replaced(kChild, c.child_edit.first, c.child_edit.second);
        const std::string parent = replaced(kParent, c.parent_edit.first, c.parent_edit.second);
        from_file("fx_folded", child, kFoldedProcesses.entries);
        from_file("fx_folding_top", parent, nullptr);
        if (!c.file) {
            EXPECT_NO_THROW(bench.elaborate("fx_folding_top"));
            continue;
        }
        try {
            bench.elaborate("fx_folding_top");
            ADD_FAILURE() << "not refused";
        } catch (const DataFileError& e) {
            const std::string& text = std::string(c.file) == "fx_folded" ? child : parent;
            EXPECT_EQ(e.file(), std::string(c.file) + ".didat");
            EXPECT_EQ(e.line(), line_of(text, c.at));
            EXPECT_EQ(e.item(), c.item);
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
}

// The test benches' variants of a data file, given as text, keep their unit's tables: their
// values, and the values a parent given as text passes on, are taken as they stand.
TEST_F(FoldedParameters, UnitsGivenAsTextAreNotCompared) {
    {
        TestBench bench;
        bench.add_unit(replaced(kChild, "value = 8", "value = 9"), kFoldedProcesses.entries);
        bench.add_unit(kParent);
        EXPECT_NO_THROW(bench.elaborate("fx_folding_top"));
    }
    TestBench bench;
    bench.set_data_root(root.string());
    from_file("fx_folded", kChild, kFoldedProcesses.entries);
    bench.add_unit(replaced(kParent, "label = \"xyz\"", "label = \"xyz\", width = 16"));
    EXPECT_NO_THROW(bench.elaborate("fx_folding_top"));
}

// A folded parameter that the data file lacks, or that is no integer, boolean or enumeration, is a
// fault of the data file whatever gives the values.
TEST_F(FoldedParameters, AFoldedParameterTheDataFileCannotHoldIsRefused) {
    const struct {
        const qni_process_fn* processes;
        int line;
        const char* item;
        std::string detail;
    } cases[] = {
        {kMissingProcesses.entries, 0, "depth",
         "the unit's code is compiled for a parameter depth = 4, which the data file does not declare"},
        {kStringProcesses.entries, line_of(kChild, "name = \"label\""), "label",
         "the unit's code is compiled for an integer, boolean or enumeration value of this parameter, the data "
         "file declares it of type string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TestBench bench;
        bench.add_unit(kChild, c.processes);
        bench.add_unit(kParent);
        try {
            bench.elaborate("fx_folding_top");
            ADD_FAILURE() << "not refused";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.item(), c.item);
            EXPECT_EQ(e.detail(), c.detail);
        }
    }
}

}  // namespace
