// Reading cell-list netlists: the accepted form and every fault with its file and line.
#include <gtest/gtest.h>

#include "bench/grid/netlist.h"
#include "tests/support/hostile_files.h"

using namespace nelto::bench;

namespace {

TEST(Netlist, ReadsCellsWithCommentsBlankLinesAndCarriageReturns) {
    const char* text =
        "# two cells\r\n"
        "\r\n"
        "  dff A 1 Q clk y   # a flip-flop\r\n"
        "\tlut4 L1 00fF y q Q CLK q\n";
    Netlist n = parse_netlist(text, "t.net");
    ASSERT_EQ(n.cells.size(), 2u);
    EXPECT_EQ(n.cells[0].kind, CellKind::dff);
    EXPECT_EQ(n.cells[0].name, "a");
    EXPECT_EQ(n.cells[0].init, 1u);
    EXPECT_EQ(n.cells[0].output, "q");
    EXPECT_EQ(n.cells[0].inputs, (std::vector<std::string>{"clk", "y"}));
    EXPECT_EQ(n.cells[0].line, 3);
    EXPECT_EQ(n.cells[1].kind, CellKind::lut4);
    EXPECT_EQ(n.cells[1].name, "l1");
    EXPECT_EQ(n.cells[1].init, 0x00ffu);
    EXPECT_EQ(n.cells[1].inputs, (std::vector<std::string>{"q", "q", "clk", "q"}));
    EXPECT_EQ(n.cells[1].line, 4);

    Netlist lut6 = parse_netlist("lut6 l 0123456789ABCDEF o clk clk clk clk clk clk\n", "t.net");
    EXPECT_EQ(lut6.cells.at(0).init, 0x0123456789ABCDEFu);
    EXPECT_TRUE(parse_netlist("# nothing\n", "t.net").cells.empty());
}

TEST(Netlist, FaultsNameFileLineAndItem) {
    struct Case {
        const char* text;
        const char* message;  // the whole "file:line: message"
    };
    const Case cases[] = {
        {"frob a 0 q clk clk", "t.net:1: unknown cell type 'frob' (lut6, lut4 or dff)"},
        {"LUT4 a 6996 y clk clk clk clk", "t.net:1: unknown cell type 'LUT4' (lut6, lut4 or dff)"},
        {"lut4 a 6996 y clk clk clk",
         "t.net:1: lut4 takes 8 fields (lut4 NAME INIT OUT IN0 IN1 IN2 IN3), found 7"},
        {"dff a 0 q clk clk clk", "t.net:1: dff takes 6 fields (dff NAME INIT OUT CLK D), found 7"},
        {"lut4 a 699 y clk clk clk clk", "t.net:1: bad INIT '699' for lut4 (4 hexadecimal digits)"},
        {"lut4 a 0x69 y clk clk clk clk", "t.net:1: bad INIT '0x69' for lut4 (4 hexadecimal digits)"},
        {"lut6 a 0123456789ABCDEG y clk clk clk clk clk clk",
         "t.net:1: bad INIT '0123456789ABCDEG' for lut6 (16 hexadecimal digits)"},
        {"dff a 2 q clk clk", "t.net:1: bad INIT '2' for dff (0 or 1)"},
        {"dff 1a 0 q clk clk", "t.net:1: bad cell name '1a' (a letter, then letters, digits and single underscores)"},
        {"dff a 0 q__x clk clk", "t.net:1: bad net name 'q__x' (a letter, then letters, digits and single underscores)"},
        {"dff a 0 q clk d_", "t.net:1: bad net name 'd_' (a letter, then letters, digits and single underscores)"},
        {"dff harness_clock 0 q clk clk", "t.net:1: cell name 'harness_clock' is reserved for the harness clock"},
        {"dff a 0 q clk clk\n\ndff A 1 r clk clk", "t.net:3: cell 'a' is already defined on line 1"},
        {"dff a 0 q clk clk\ndff b 1 Q clk clk", "t.net:2: net 'q' is already driven by cell 'a' (line 1)"},
        {"dff a 0 CLK clk clk", "t.net:1: cell 'a' drives net 'clk', which the harness clock drives"},
        {"# c\ndff a 0 q clk q\n\nlut4 b 6996 y q x q q",
         "t.net:4: net 'x' is read by cell 'b' but no cell drives it"},
    };
    for (const Case& c : cases) {
        try {
            parse_netlist(c.text, "t.net");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const NetlistError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
}

// LF, CR LF and a lone CR each end a line: the cells and the lines that faults name are the same.
TEST(Netlist, EveryLineEndEndsALine) {
    const struct {
        const char* what;
        const char* end;
    } ends[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        const std::string nl = e.end;
        const Netlist n = parse_netlist("# two cells" + nl + nl + "dff a 0 q clk y # D is y" + nl + "lut4 l 6996 y q q q q", "t.net");
        ASSERT_EQ(n.cells.size(), 2u);
        EXPECT_EQ(n.cells[0].line, 3);
        EXPECT_EQ(n.cells[1].name, "l");
        EXPECT_EQ(n.cells[1].line, 4);
        try {
            parse_netlist("# c" + nl + "dff a 0 q clk q" + nl + nl + "lut4 b 6996 y q x q q" + nl, "t.net");
            ADD_FAILURE() << "accepted";
        } catch (const NetlistError& error) {
            EXPECT_EQ(std::string(error.what()), "t.net:4: net 'x' is read by cell 'b' but no cell drives it");
        }
    }
    // Every kind of line end in one file, a blank line of each among them.
    EXPECT_EQ(parse_netlist("dff a 0 q clk q\r\r\n\n\rdff b 0 r clk q\r", "t.net").cells.at(1).line, 5);
}

TEST(Netlist, UnreadableFileIsNamed) {
    for (std::string file : {std::string("/nonexistent/grid.net"), ::testing::TempDir()}) {
        try {
            load_netlist(file);
            ADD_FAILURE() << "read " << file;
        } catch (const NetlistError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(file + ": cannot ", 0), 0u) << error.what();
        }
    }
}

// A file that is not a regular one is refused before it is read (a FIFO would wait for ever,
// /dev/zero never end), as is one larger than the bound or one without a cell.
TEST(Netlist, LoadRefusesFilesThatAreNotRegularTooLargeOrWithoutCells) {
    const test_files::HostileInputs files("nelto_grid_inputs");
    const struct {
        const char* what;
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {"a FIFO", files.fifo, ": cannot open the netlist: it is a FIFO"},
        {"a link to /dev/zero", files.zero, ": cannot open the netlist: it is a character device"},
        {"a directory", files.dir, ": cannot open the netlist: it is a directory"},
        {"a file larger than the bound", files.sized("huge.net", kMaxNetlistBytes + 1),
         ": cannot open the netlist: it has 268435457 bytes, more than the 268435456 a netlist may have"},
        {"an empty file", files.text("empty.net", ""), ": the netlist has no cells"},
        {"comments only, lines ended by CR", files.text("cr.net", "# a\r# b\r\r"), ": the netlist has no cells"},
    };
    for (const auto& c : cases) {
        try {
            load_netlist(c.file.string());
            ADD_FAILURE() << "read " << c.what;
        } catch (const NetlistError& error) {
            EXPECT_EQ(std::string(error.what()), c.file.string() + c.message) << c.what;
        }
    }
    EXPECT_EQ(load_netlist(files.text("one.net", "# a\rdff a 0 q clk q\r").string()).cells.size(), 1u);
}

}  // namespace
