// Layout families: data files that differ only in names share one layout; a file that lies
// otherwise is named with its line and item, and the family's header gives every unit its layout.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/layout.h"
#include "platform/engine/layout/layout_family.h"

using namespace nelto::engine;

namespace {

// A small unit whose names all start with `prefix`; the other arguments are what the cases change.
std::string unit_text(const std::string& unit, const std::string& prefix, const std::string& extra_signal = "",
                      const std::string& d_type = "std_logic_vector(7 downto 0)",
                      const std::string& count_type = "integer", const std::string& extra_constant = "",
                      bool with_variable = true) {
    // Every name in the unit gets `prefix`, so two calls with different prefixes give files that
    // differ only in names. Items go in a fixed order: port, signal d, optional extra signal,
    // process, parameter, constant count, optional extra constant, then variable state. The cases
    // below count on these line positions.
    std::string t = "format = 1\nunit = \"" + unit + "\"\nkind = \"architecture\"\nsource = \"s.vhd\"\n";
    t += "[[ports]]\nname = \"" + prefix + "clk\"\nmode = \"in\"\ntype = \"std_logic\"\n";
    t += "[[signals]]\nname = \"" + prefix + "d\"\ntype = \"" + d_type + "\"\n";
    t += extra_signal;
    t += "[[processes]]\nname = \"" + prefix + "run\"\nwaits = [[\"" + prefix + "clk\"]]\ndrivers = [{ target = \"" +
         prefix + "d\" }]\n";
    t += "[[parameters]]\nname = \"" + prefix + "mode\"\ntype = \"string(1 to 4)\"\nvalue = \"FAST\"\n";
    // A non-integer count type gets the four-character string "abcd" instead of 3, so the value
    // still fits a string(1 to 4) type.
    t += "[[constants]]\nname = \"" + prefix + "count\"\ntype = \"" + count_type + "\"\nvalue = " +
         (count_type == "integer" ? "3" : "\"abcd\"") + "\n";
    t += extra_constant;
    // Passing false drops the last item, which is what the "an item missing" case relies on.
    if (with_variable) t += "[[variables]]\nname = \"" + prefix + "state\"\ntype = \"integer\"\n";
    return t;
}

struct Parsed {
    UnitData unit;
    Layout layout;
};
// Parses the text under `path`, which errors report as their file, then computes the layout from
// the parsed unit.
Parsed parsed(const std::string& text, const std::string& path) {
    Parsed p{parse_unit(text, path), {}};
    p.layout = compute_layout(p.unit);
    return p;
}

// The member changes its unit name and prefixes every item with "other_"; types and order stay as
// in the reference.
TEST(LayoutFamily, FilesThatDifferOnlyInNamesShareTheReferencesLayout) {
    const Parsed reference = parsed(unit_text("fam_a", ""), "a.didat");
    const Parsed member = parsed(unit_text("fam_b", "other_"), "b.didat");
    EXPECT_NO_THROW(check_same_layout(reference.unit, reference.layout, member.unit, member.layout));

    // Both units are listed, so the header must give each of them a namespace.
    const std::string header = family_layout_header_text("fam", reference.unit, reference.layout, {"fam_a", "fam_b"});
    EXPECT_NE(header.find("namespace layout::fam {"), std::string::npos) << header;
    EXPECT_NE(header.find("inline constexpr std::size_t sig_d = "), std::string::npos) << header;
    // The family namespace is built from the reference alone, so no member's name may leak into
    // it.
    EXPECT_EQ(header.find("other_"), std::string::npos) << "the reference's names only";
    // Each listed unit's namespace only re-exports the family namespace, so all members share one
    // set of offsets.
    EXPECT_NE(header.find("namespace layout::fam_b {\nusing namespace layout::fam;\n}"), std::string::npos) << header;
    EXPECT_NE(header.find("namespace layout::fam_a {\nusing namespace layout::fam;\n}"), std::string::npos) << header;
}

TEST(LayoutFamily, AFileThatLiesOtherwiseIsNamedWithItsLineAndItem) {
    const std::string extra_constant = "[[constants]]\nname = \"limit\"\ntype = \"integer\"\nvalue = 9\n";
    const std::string extra_signal = "[[signals]]\nname = \"spare\"\ntype = \"std_logic\"\n";
    std::string second_wait = unit_text("m", "");
    // Replaces the 17-character text `waits = [["clk"]]` with two wait lists. This adds a second
    // wait point to run, where the reference has its driver.
    second_wait.replace(second_wait.find("waits = [[\"clk\"]]"), 17, "waits = [[\"clk\"], [\"clk\"]]");
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string item;
        std::string message;
    };
    // Lines: header 1-4, port 5-8, signal d 9-11, then the extra signal or the process.
    const Case cases[] = {
        {"a wider vector", unit_text("m", "", "", "std_logic_vector(15 downto 0)"), 10, "d",
         "of type array(15 downto 0) of std_ulogic, where a.didat (the layout of its family) has array(7 downto 0) "
         "of std_ulogic"},
        {"the same bits, the other direction", unit_text("m", "", "", "std_logic_vector(0 to 7)"), 10, "d",
         "of type array(0 to 7) of std_ulogic, where"},
        {"a value of the same size and another type",
         unit_text("m", "", "", "std_logic_vector(7 downto 0)", "string(1 to 4)"), 21, "count",
         "of type array(1 to 4) of character, where a.didat (the layout of its family) has integer"},
        {"one signal more", unit_text("m", "", extra_signal), 13, "spare",
         "a signal here, where a.didat (the layout of its family) has the process 'run'"},
        {"one constant more", unit_text("m", "", "", "std_logic_vector(7 downto 0)", "integer", extra_constant), 25,
         "limit", "a constant here, where a.didat (the layout of its family) has the variable 'state'"},
        {"one wait point more", second_wait, 13, "run_1",
         "a wait here, where a.didat (the layout of its family) has the driver 'run_d'"},
        {"an item missing", unit_text("m", "", "", "std_logic_vector(7 downto 0)", "integer", "", false), 0, "state",
         "missing: the last items of a.didat (the layout of its family) begin with this variable"},
    };
    // The reference's path, a.didat, is the one the expected messages cite as the layout of its
    // family.
    const Parsed reference = parsed(unit_text("fam_a", ""), "a.didat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Parsed member = parsed(c.text, "m.didat");
        try {
            check_same_layout(reference.unit, reference.layout, member.unit, member.layout);
            // Reached only if check_same_layout did not throw, which would mean a differing file
            // was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            // The error names the member's file, not the reference's. Its line is the name line of
            // the first item that differs, or 0 when the item is missing from the member.
            EXPECT_EQ(e.file(), "m.didat");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
        }
    }
    // A member with an item more at the end: the extra item itself is named.
    const std::string longer = unit_text("m", "") + "[[variables]]\nname = \"extra\"\ntype = \"integer\"\n";
    // Every item matches the reference, and one variable follows them all.
    const Parsed member = parsed(longer, "m.didat");
    try {
        check_same_layout(reference.unit, reference.layout, member.unit, member.layout);
        ADD_FAILURE() << "accepted";
    } catch (const DataFileError& e) {
        // The trailing item itself is named, and the detail is compared whole, not by substring.
        EXPECT_EQ(e.item(), "extra");
        EXPECT_EQ(e.detail(), "one variable more than a.didat (the layout of its family)");
    }
}

// Record fields may be renamed; their places and types may not change.
TEST(LayoutFamily, RecordsCompareByTheirFields) {
    auto with_record = [](const std::string& unit, const std::string& record) {
        return "format = 1\nunit = \"" + unit +
               "\"\nkind = \"architecture\"\nsource = \"s.vhd\"\n[[variables]]\nname = \"r\"\ntype = \"" + record +
               "\"\n";
    };
    const Parsed reference = parsed(with_record("fam_a", "record(a: integer, b: integer)"), "a.didat");
    // Same field types in the same places under other names, so the layouts must match.
    const Parsed renamed = parsed(with_record("fam_b", "record(x: integer, y: integer)"), "b.didat");
    EXPECT_NO_THROW(check_same_layout(reference.unit, reference.layout, renamed.unit, renamed.layout));
    // The second field changes from integer to a four-character string.
    const Parsed other = parsed(with_record("fam_c", "record(a: integer, s: string(1 to 4))"), "c.didat");
    try {
        check_same_layout(reference.unit, reference.layout, other.unit, other.layout);
        ADD_FAILURE() << "accepted";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), 6);
        EXPECT_EQ(e.item(), "r");
        // As this text shows, fields are rendered by byte offset rather than by name. That is why
        // the renamed record above passed: integer at 0, the string at 4, 8 bytes in all.
        EXPECT_NE(e.detail().find("of type record(0: integer; 4: array(1 to 4) of character; 8 bytes), where"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
