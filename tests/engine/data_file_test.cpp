/*
 * Exercises the engine's data-file reader: whole units loaded from disk with load_unit or from
 * text with parse_unit, and the pieces they rest on, which are parse_type, parse_value_text,
 * default_value, format_value and Range. The documented example fixture is read and each of its
 * declarations checked. Long tables of malformed files, types and values must each throw a
 * DataFileError whose file, line, item and detail match. A round-trip check from the fuzz helpers
 * confirms that printed values read back unchanged. Small helpers at the top read files as raw
 * bytes, show byte vectors as hex in memory order, and parse type text with no declared types.
 */
#include "platform/engine/data_files/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "fuzz/value_round_trip.h"

namespace nelto::engine {
namespace {

// The source tree root comes from the NELTO_SOURCE_DIR macro, so the fixture, documentation and
// fuzz-regression paths below resolve the same way whatever the working directory of the test run.
const std::filesystem::path kSourceDir = NELTO_SOURCE_DIR;
// Three tests use this fixture: the documentation must quote it verbatim, ReadsEveryDeclaration
// checks it field by field, and the runaway-input test parses its text to show that real files
// stay under the nesting bound.
const std::filesystem::path kExample = kSourceDir / "tests/fixtures/data_files/example.didat";

// The file is opened in binary mode so line endings reach the comparisons untranslated; the
// documentation check and the fuzz regressions depend on the exact bytes. Streaming rdbuf copies
// the whole file at once. A file that cannot be opened gives an empty string rather than an
// exception, so the caller goes on to compare or parse empty text.
std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bytes come out in stored order as two lowercase digits each, so expectations read as memory: the
// integer -42 shows as d6ffffff, low byte first, and the zero-padded format turns a byte like 8
// into 08.
std::string hex(const std::vector<uint8_t>& bytes) {
    std::string s;
    char buf[3];
    for (const uint8_t b : bytes) {
        // buf holds exactly two digits plus the NUL that snprintf writes, and sizeof buf keeps the
        // write inside those three bytes.
        std::snprintf(buf, sizeof buf, "%02x", b);
        s += buf;
    }
    return s;
}

TypeRef type_of(const std::string& text) { return parse_type(text, {}, "test", 1, "t"); }

// What format_value prints of every value reads back as the same value (the fuzzer's property).
void expect_round_trip(const UnitData& unit) { EXPECT_EQ(nelto::fuzz::round_trip_fault(unit), ""); }

// ---- the documented example -------------------------------------------------------------

TEST(DataFileExample, DocumentationShowsTheFixture) {
    // The documentation must show the fixture in its first toml fence. The text from just after
    // that opener up to the next closing fence has to equal the fixture byte for byte, so editing
    // one without the other fails here.
    const std::string doc = read_text(kSourceDir / "docs/data-files.md");
    const std::string open = "```toml\n";
    const size_t start = doc.find(open);
    ASSERT_NE(start, std::string::npos);
    // The search starts past the opener, so the closing fence found lies after it. The slice keeps
    // the last line's newline because the fence starts the following line: with the opener at
    // offset 100, the content starts at 108, and a fence at 150 yields 42 bytes.
    const size_t end = doc.find("```\n", start + open.size());
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(doc.substr(start + open.size(), end - start - open.size()), read_text(kExample));
}

// load_unit gets the real path and a display name, and u.path below shows that the display name is
// what the unit keeps. The whole unit is round-tripped first, so every value checked later also
// survives printing and re-reading.
TEST(DataFileExample, ReadsEveryDeclaration) {
    const UnitData u = load_unit(kExample, "example.didat");
    expect_round_trip(u);
    // The header fields follow: format version 1, the lowercase unit name, the kind, the source
    // file, the entity, and the count of the unit's own subprograms. The malformed table shows
    // that this count bounds the positions of calls on the "own" table.
    EXPECT_EQ(u.path, "example.didat");
    EXPECT_EQ(u.format, 1);
    EXPECT_EQ(u.name, "work_a_1234567890_0987654321");
    EXPECT_EQ(u.kind, UnitKind::architecture);
    EXPECT_EQ(u.source, "counter.vhd");
    EXPECT_EQ(u.entity, "counter");
    EXPECT_EQ(u.subprogram_count, 3);

    // Declared types are numbered from 1 in declaration order, and each keeps the fixture line it
    // came from. The second is an unconstrained array, which a type declaration may be although a
    // signal may not, as the malformed table shows.
    ASSERT_EQ(u.types.size(), 2u);
    EXPECT_EQ(u.types[0].name, "state_t");
    EXPECT_EQ(u.types[0].number, 1);
    EXPECT_EQ(u.types[0].type->literals, (std::vector<std::string>{"idle", "load", "run"}));
    EXPECT_EQ(u.types[1].number, 2);
    EXPECT_TRUE(u.types[1].type->unconstrained);
    EXPECT_EQ(u.types[1].line, 14);

    // Ports keep file order. A downto range is held as direction -1, the same encoding TypeText
    // shows for "7 downto 0". format_value prints std_logic values bare, one character per
    // element, with no quotes.
    ASSERT_EQ(u.ports.size(), 4u);
    EXPECT_EQ(u.ports[0].name, "clk");
    EXPECT_EQ(u.ports[0].line, 18);
    EXPECT_EQ(u.ports[0].mode, PortMode::in);
    EXPECT_TRUE(u.ports[0].resolved);
    EXPECT_EQ(format_value(u.ports[0].value), "U");
    EXPECT_EQ(u.ports[2].type->range.direction, -1);
    EXPECT_EQ(u.ports[3].mode, PortMode::out);
    EXPECT_EQ(format_value(u.ports[3].value), "00000000");

    // signals[1] carries the declared enumeration under its name state_t and prints its literal.
    // signals[2] is expected to be unresolved while its value still prints as a plain std_logic
    // character.
    ASSERT_EQ(u.signals.size(), 3u);
    EXPECT_EQ(format_value(u.signals[0].value), "00000000");
    EXPECT_EQ(u.signals[1].type->name, "state_t");
    EXPECT_EQ(format_value(u.signals[1].value), "idle");
    EXPECT_FALSE(u.signals[2].resolved);
    EXPECT_EQ(format_value(u.signals[2].value), "0");

    ASSERT_EQ(u.parameters.size(), 2u);
    // This parameter is checked through its raw bytes: four of them for an integer type whose
    // range ends at 32, low byte first as in the ValueText integer cases. The second parameter
    // prints a time together with its unit.
    EXPECT_EQ(hex(u.parameters[0].value.bytes), "08000000");
    EXPECT_EQ(u.parameters[0].type->range.right, 32);
    EXPECT_EQ(format_value(u.parameters[1].value), "10 ns");

    // An unconstrained string constant takes its bounds from its value: "counter overflow" has 16
    // characters, giving 1 to 16, just as "abc" gives 1 to 3 in ParsesAndFormats. constants[0] is
    // an ascending 0 to 3 vector whose value carries a type equal to the declared one.
    ASSERT_EQ(u.constants.size(), 4u);
    EXPECT_EQ(u.constants[0].type->name, "std_logic_vector");
    EXPECT_EQ(u.constants[0].type->range.left, 0);
    EXPECT_EQ(u.constants[0].type->range.right, 3);
    EXPECT_EQ(u.constants[0].value.type, u.constants[0].type);
    EXPECT_EQ(u.constants[1].type->range.left, 1);
    EXPECT_EQ(u.constants[1].type->range.right, 16);
    EXPECT_EQ(format_value(u.constants[1].value), "counter overflow");
    // Arrays print as parenthesised elements separated by a comma and a space; reals print in
    // their shortest form, here 1.5.
    EXPECT_EQ(format_value(u.constants[2].value), "(1, 2, 4, 8)");
    EXPECT_EQ(format_value(u.constants[3].value), "1.5");

    ASSERT_EQ(u.variables.size(), 1u);
    EXPECT_EQ(format_value(u.variables[0].value), "0");
    // The table holds four elements, each an eight-element std_logic vector, as its printed value
    // shows. At one byte per std_logic element that is 4 × 8 = 32 bytes, the byte_size checked.
    ASSERT_EQ(u.tables.size(), 1u);
    EXPECT_EQ(u.tables[0].type->range.right, 3);
    EXPECT_EQ(u.tables[0].type->byte_size(), 32u);
    EXPECT_EQ(format_value(u.tables[0].value), "(00000001, 00000010, 00000100, 00001000)");

    // Each wait point is a sensitivity list of signal references, and a reference may name a
    // package as well as a signal, as gsr does here. A slice keeps its bounds and direction, so
    // left 7, right 4 and direction -1 is a downto slice. A driver's port flag says whether its
    // target is a port: processes[0] first drives a non-port, processes[1] a port.
    ASSERT_EQ(u.processes.size(), 3u);
    const ProcessDecl& clocked = u.processes[0];
    EXPECT_EQ(clocked.source_line, 21);
    ASSERT_EQ(clocked.waits.size(), 1u);
    ASSERT_EQ(clocked.waits[0].sensitivity.size(), 2u);
    EXPECT_EQ(clocked.waits[0].sensitivity[1].package, "dolmin_p_0947159679");
    EXPECT_EQ(clocked.waits[0].sensitivity[1].name, "gsr");
    ASSERT_EQ(clocked.drivers.size(), 2u);
    EXPECT_FALSE(clocked.drivers[0].port);
    const SignalRef& slice = u.processes[1].waits[0].sensitivity[0];
    ASSERT_TRUE(slice.slice.has_value());
    EXPECT_EQ(slice.slice->left, 7);
    EXPECT_EQ(slice.slice->right, 4);
    EXPECT_EQ(slice.slice->direction, -1);
    EXPECT_TRUE(u.processes[1].drivers[0].port);
    // A process with no wait points and a source_line of 0 is still accepted.
    EXPECT_TRUE(u.processes[2].waits.empty());
    EXPECT_EQ(u.processes[2].source_line, 0);

    // Each association keeps the formal, the actual exactly as written, and a kind. A port or
    // signal name is a signal, the word open is open, and character, hexadecimal-string and number
    // literals are constants. The malformed table shows that unknown names and bad literals are
    // refused on the instance's ports line.
    ASSERT_EQ(u.instances.size(), 1u);
    const InstanceDecl& sync = u.instances[0];
    EXPECT_EQ(sync.unit, "work_a_1111111111_2222222222");
    const std::vector<std::tuple<std::string, std::string, Actual::Kind>> ports = {
        {"clk", "clk", Actual::Kind::signal},        {"d", "load", Actual::Kind::signal},
        {"q", "open", Actual::Kind::open},           {"en", "'1'", Actual::Kind::constant},
        {"init", "x\"0F\"", Actual::Kind::constant}, {"phase", "3", Actual::Kind::constant}};
    ASSERT_EQ(sync.ports.size(), ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        EXPECT_EQ(sync.ports[i].port, std::get<0>(ports[i]));
        EXPECT_EQ(sync.ports[i].text, std::get<1>(ports[i]));
        EXPECT_EQ(sync.ports[i].actual.kind, std::get<2>(ports[i]));
    }
    // Instance parameters keep, in a variant, the TOML scalar they were written as: an integer, an
    // unparsed string such as "1 ns", or a boolean. The malformed table shows that an array is
    // refused.
    ASSERT_EQ(sync.parameters.size(), 3u);
    EXPECT_EQ(std::get<int64_t>(sync.parameters[0].raw), 2);
    EXPECT_EQ(std::get<std::string>(sync.parameters[1].raw), "1 ns");
    EXPECT_EQ(std::get<bool>(sync.parameters[2].raw), true);

    // Calls keep file order. A call on the unit's own table has an empty package, and here its
    // image argument has an empty name too. The signature's letter before the parentheses is the
    // result and the letters inside are the arguments, so "i(p,i)" takes a pointer and an integer
    // and returns an integer, matching result_type integer.
    ASSERT_EQ(u.elaboration.size(), 4u);
    const ElabCall& w = u.elaboration[0];
    EXPECT_EQ(w.name, "w");
    EXPECT_TRUE(w.package.empty());
    EXPECT_EQ(w.signature, "i(p,i)");
    ASSERT_EQ(w.args.size(), 2u);
    EXPECT_EQ(w.args[0].kind, CallArg::Kind::image);
    EXPECT_TRUE(w.args[0].name.empty());
    EXPECT_EQ(w.args[1].kind, CallArg::Kind::parameter);
    EXPECT_EQ(w.result_type->name, "integer");
    // report passes an earlier call's result as its second argument and a string literal as its
    // third. "counter" has seven characters, so the literal's range ends at 7. With no result
    // target, its result kind is none.
    const ElabCall& report = u.elaboration[1];
    ASSERT_EQ(report.args.size(), 4u);
    EXPECT_EQ(report.args[1].kind, CallArg::Kind::result);
    EXPECT_EQ(report.args[2].literal.type->range.right, 7);
    EXPECT_EQ(format_value(report.args[2].literal), "counter");
    EXPECT_EQ(report.args[3].integer, 5000);
    EXPECT_EQ(report.result.kind, CallTarget::Kind::none);
    // A package call names the package and a position in that package's table. In an array-result
    // signature the 'o' letter is the output slot and has no args entry, so convert lists 2
    // arguments; its result goes into the constant k_reset.
    const ElabCall& convert = u.elaboration[2];
    EXPECT_EQ(convert.package, "ieee_p_1242562249");
    EXPECT_EQ(convert.position, 12);
    EXPECT_EQ(convert.args.size(), 2u);  // no entry for 'o'
    EXPECT_EQ(convert.args[1].literal.type->range.direction, -1);
    EXPECT_EQ(convert.result.kind, CallTarget::Kind::constant);
    EXPECT_EQ(convert.result.name, "k_reset");
    // stages passes one argument by address and one as an enum byte. Its result goes into
    // parameter stages of the child instance u_sync, and both names are kept.
    const ElabCall& stages = u.elaboration[3];
    EXPECT_TRUE(stages.args[1].address);
    EXPECT_EQ(stages.args[2].kind, CallArg::Kind::enum_byte);
    EXPECT_EQ(stages.result.kind, CallTarget::Kind::child_parameter);
    EXPECT_EQ(stages.result.instance, "u_sync");
    EXPECT_EQ(stages.result.name, "stages");
}

// A package unit may declare file and access types, and later types may build on earlier ones, as
// types[3] does with word as its element. constants[1] spans 1 to 3 and holds three bytes, one per
// element. variables[0] prints as four groups of 16 characters in 64 bytes, that is 4 × 16 × 1.
TEST(DataFileExample, ReadsAPackage) {
    const UnitData u = load_unit(kSourceDir / "tests/fixtures/data_files/package.didat", "package.didat");
    EXPECT_EQ(u.kind, UnitKind::package);
    ASSERT_EQ(u.types.size(), 4u);
    EXPECT_EQ(u.types[0].type->kind, Type::Kind::file);
    EXPECT_EQ(u.types[0].type->element->name, "string");
    EXPECT_EQ(u.types[1].type->kind, Type::Kind::access);
    EXPECT_EQ(u.types[1].name, "line");
    EXPECT_EQ(u.types[3].number, 4);
    EXPECT_EQ(u.types[3].type->element->name, "word");
    EXPECT_TRUE(u.signals[0].resolved);
    EXPECT_EQ(hex(u.signals[0].value.bytes), "02");
    EXPECT_EQ(u.constants[1].type->range.left, 1);
    EXPECT_EQ(u.constants[1].type->range.right, 3);
    EXPECT_EQ(hex(u.constants[1].value.bytes), "000102");
    EXPECT_EQ(u.variables[0].value.bytes.size(), 64u);
    EXPECT_EQ(format_value(u.variables[0].value), "(" + std::string(16, 'U') + ", " + std::string(16, 'U') + ", " +
                                                      std::string(16, 'U') + ", " + std::string(16, 'U') + ")");
    // The package's single call passes a constant by value: the argument kind is constant and
    // address is false.
    ASSERT_EQ(u.elaboration.size(), 1u);
    EXPECT_EQ(u.elaboration[0].args[1].kind, CallArg::Kind::constant);
    EXPECT_FALSE(u.elaboration[0].args[1].address);
}

// parse_unit reads text directly and applies the defaults. Names fold to lower case, so WORK_P_1
// becomes work_p_1 and Global_Reset becomes global_reset. With no entity field, the entity is the
// unit name. A std_logic signal without a resolved field counts as resolved. Spaces in a signature
// are dropped, so " v ( p ) " gives "v(p)".
TEST(DataFile, DefaultsAndNameCase) {
    const UnitData u = parse_unit(R"(format = 1
unit = "WORK_P_1"
kind = "package"
source = "p.vhd"
subprograms = 1
[[signals]]
name = "Global_Reset"
type = "STD_LOGIC"
[[elaborate]]
table = "own"
position = 0
signature = " v ( p ) "
args = [{ image = "self" }]
)",
                                  "p.didat");
    EXPECT_EQ(u.name, "work_p_1");
    EXPECT_EQ(u.entity, "work_p_1");
    EXPECT_EQ(u.kind, UnitKind::package);
    EXPECT_EQ(u.signals[0].name, "global_reset");
    EXPECT_TRUE(u.signals[0].resolved);
    EXPECT_EQ(u.elaboration[0].signature, "v(p)");
}

// ---- malformed files --------------------------------------------------------------------

const std::string H = "format = 1\nunit = \"u\"\nkind = \"architecture\"\nsource = \"s.vhd\"\n";  // lines 1-4
const std::string kClk = "[[ports]]\nname = \"clk\"\nmode = \"in\"\ntype = \"std_logic\"\n";      // lines 5-8
const std::string kD = "[[signals]]\nname = \"d\"\ntype = \"std_logic_vector(7 downto 0)\"\n";    // lines 9-11

// Pairs a malformed unit with what its DataFileError must report; name only labels the case in the
// trace.
struct BadFile {
    const char* name;
    std::string text;
    // A missing required field is blamed on its table's header line, and a bad field on that
    // field's own line, as "no mode" on 5 and "bad mode" on 7 show.
    int line;
    // The item is the declaration's name once that name is known, lowercased as in "same name",
    // where CLK gives clk. Otherwise it is the offending key, such as format, name or signature.
    std::string item;
    // The message is matched as a substring of detail, so each case holds only the distinctive
    // part.
    std::string message;
};

const BadFile kBadFiles[] = {
    // TOML and the header
    {"syntax", H + "[[ports]\n", 5, "", "TOML syntax error"},
    {"key twice", H + "unit = \"v\"\n", 5, "", "TOML syntax error"},
    {"no format", "unit = \"u\"\n", 1, "format", "missing field 'format'"},
    {"format text", "format = \"1\"\n", 1, "format", "'format' must be an integer"},
    {"format 2", "format = 2\nunknown = 1\n", 1, "format", "unsupported format version 2, this engine reads 1"},
    {"unknown top field", H + "colour = 1\n", 5, "colour", "unknown field 'colour'"},
    {"no source", "format = 1\nunit = \"u\"\nkind = \"architecture\"\n", 1, "source", "missing field 'source'"},
    {"bad kind", "format = 1\nunit = \"u\"\nkind = \"entity\"\nsource = \"s\"\n", 3, "kind",
     "\"architecture\" or \"package\""},
    {"bad unit name", "format = 1\nunit = \"9u\"\nkind = \"package\"\nsource = \"s\"\n", 2, "unit", "not a valid name"},
    {"unit not text", "format = 1\nunit = 9\nkind = \"package\"\nsource = \"s\"\n", 2, "unit",
     "'unit' must be a string"},
    {"negative subprograms", H + "subprograms = -1\n", 5, "subprograms", "must lie in 0"},
    {"package with ports", "format = 1\nunit = \"p\"\nkind = \"package\"\nsource = \"s\"\n" + kClk, 5, "ports",
     "a package has no ports"},
    {"package with processes", "format = 1\nunit = \"p\"\nkind = \"package\"\nsource = \"s\"\nprocesses = []\n", 5,
     "processes", "a package has no processes"},
    {"ports not tables", H + "ports = 5\n", 5, "ports", "must be an array of tables"},
    // declarations
    {"unknown field", H + kClk + "colour = 1\n", 9, "clk", "unknown field 'colour'"},
    {"no type", H + "[[signals]]\nname = \"s\"\n", 5, "s", "missing field 'type'"},
    {"no name", H + "[[signals]]\ntype = \"bit\"\n", 5, "name", "missing field 'name'"},
    {"bad name", H + "[[signals]]\nname = \"a__b\"\ntype = \"bit\"\n", 6, "name", "not a valid name"},
    {"bad mode", H + "[[ports]]\nname = \"p\"\nmode = \"sideways\"\ntype = \"bit\"\n", 7, "p", "bad mode"},
    {"no mode", H + "[[ports]]\nname = \"p\"\ntype = \"bit\"\n", 5, "p", "missing field 'mode'"},
    {"same name", H + kClk + "[[signals]]\nname = \"CLK\"\ntype = \"bit\"\n", 10, "clk", "already declared on line 6"},
    {"same type name", H + "[[types]]\nname = \"t\"\ntype = \"bit\"\n[[types]]\nname = \"t\"\ntype = \"bit\"\n", 9, "t",
     "already declared on line 6"},
    {"type order",
     H + "[[types]]\nname = \"a\"\ntype = \"array(0 to 1) of b\"\n[[types]]\nname = \"b\"\ntype = \"bit\"\n", 7, "a",
     "unknown type 'b'"},
    {"constant without value", H + "[[constants]]\nname = \"k\"\ntype = \"bit\"\n", 5, "k", "missing field 'value'"},
    {"value on a variable", H + "[[variables]]\nname = \"v\"\ntype = \"bit\"\nvalue = \"1\"\n", 8, "v",
     "unknown field 'value'"},
    // types
    {"unknown type", H + "[[signals]]\nname = \"s\"\ntype = \"std_logc\"\n", 7, "s", "unknown type 'std_logc'"},
    {"type syntax", H + "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(7 downto)\"\n", 7, "s",
     "expected an integer but found ')'"},
    {"unconstrained signal", H + "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector\"\n", 7, "s",
     "needs a constrained type"},
    {"file variable", H + "[[variables]]\nname = \"f\"\ntype = \"file of string\"\n", 7, "f",
     "cannot have a file or access type"},
    {"record signal", H + "[[signals]]\nname = \"s\"\ntype = \"record(a: bit)\"\n", 7, "s",
     "cannot have a record type"},
    {"record parameter", H + "[[parameters]]\nname = \"p\"\ntype = \"record(a: bit)\"\nvalue = [\"1\"]\n", 7,
     "p", "cannot have a record type"},
    {"record value not an array", H + "[[constants]]\nname = \"k\"\ntype = \"record(a: bit)\"\nvalue = \"1\"\n",
     8, "k", "an array with one value per field"},
    {"record value count", H + "[[constants]]\nname = \"k\"\ntype = \"record(a: bit, b: bit)\"\nvalue = [\"1\"]\n",
     8, "k", "has 2 fields but the array has 1 values"},
    {"record field value",
     H + "[[constants]]\nname = \"k\"\ntype = \"record(a: integer range 0 to 3)\"\nvalue = [4]\n", 8, "k",
     "integer 4 is outside integer range 0 to 3"},
    {"huge type", H + "[[signals]]\nname = \"s\"\ntype = \"array(0 to 100000000) of integer\"\n", 7, "s", "too large"},
    {"unit too large",
     H + "[[types]]\nname = \"big\"\ntype = \"array(0 to 3999999) of integer\"\n" +
         [] {
             std::string s;
             for (int i = 0; i < 17; ++i) s += "[[signals]]\nname = \"s" + std::to_string(i) + "\"\ntype = \"big\"\n";
             return s;
         }(),
     57, "s16", "exceed"},
    {"range on a vector", H + "[[signals]]\nname = \"s\"\ntype = \"bit_vector range 0 to 1\"\n", 7, "s",
     "only integer types take a range"},
    {"bound too big", H + "[[signals]]\nname = \"s\"\ntype = \"bit_vector(0 to 2147483648)\"\n", 7, "s",
     "not a 32-bit integer"},
    // values
    {"vector length", H + "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(3 downto 0)\"\ninitial = \"010\"\n", 8,
     "s", "has 3 elements but std_logic_vector(3 downto 0) has 4"},
    {"std_logic char", H + "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(3 downto 0)\"\ninitial = \"01u1\"\n",
     8, "s", "bad std_ulogic value \"u\""},
    {"hex length", H + "[[signals]]\nname = \"s\"\ntype = \"std_logic_vector(7 downto 0)\"\ninitial = 'x\"F\"'\n", 8,
     "s", "has 4 elements"},
    {"integer range", H + "[[parameters]]\nname = \"n\"\ntype = \"integer range 0 to 15\"\nvalue = 16\n", 8, "n",
     "integer 16 is outside integer range 0 to 15"},
    {"integer as text", H + "[[parameters]]\nname = \"n\"\ntype = \"integer\"\nvalue = \"5\"\n", 8, "n",
     "expected an integer for integer but found the string \"5\""},
    {"time unit", H + "[[parameters]]\nname = \"t\"\ntype = \"time\"\nvalue = \"10 ks\"\n", 8, "t",
     "bad time unit \"ks\""},
    {"time fs", H + "[[parameters]]\nname = \"t\"\ntype = \"time\"\nvalue = \"1500 fs\"\n", 8, "t",
     "not a whole number of picoseconds"},
    {"time range", H + "[[parameters]]\nname = \"t\"\ntype = \"time\"\nvalue = \"10000000000 sec\"\n", 8, "t",
     "out of range"},
    {"boolean text", H + "[[constants]]\nname = \"b\"\ntype = \"boolean\"\nvalue = \"true\"\n", 8, "b",
     "expected true or false"},
    {"enum literal", H + "[[signals]]\nname = \"s\"\ntype = \"(idle, run)\"\ninitial = \"stop\"\n", 8, "s",
     "\"stop\" is not a literal of (idle, run)"},
    {"real nan", H + "[[constants]]\nname = \"r\"\ntype = \"real\"\nvalue = nan\n", 8, "r", "real value out of range"},
    {"array count", H + "[[constants]]\nname = \"a\"\ntype = \"array(0 to 2) of integer\"\nvalue = [1, 2]\n", 8, "a",
     "has 2 elements"},
    {"array element",
     H + "[[constants]]\nname = \"a\"\ntype = \"array(0 to 1) of natural\"\nvalue = [\n  1,\n  -2,\n]\n", 10, "a",
     "integer -2 is outside natural"},
    {"resolved integer", H + "[[signals]]\nname = \"s\"\ntype = \"integer\"\nresolved = true\n", 8, "s",
     "can be resolved"},
    // processes
    {"no drivers field", H + "[[processes]]\nname = \"p\"\nwaits = []\n", 5, "p", "missing field 'drivers'"},
    {"wait unknown", H + kClk + "[[processes]]\nname = \"p\"\nwaits = [[\"clk\"], [\"nope\"]]\ndrivers = []\n", 11, "p",
     "wait point 2: 'nope' is not a port or signal of this unit"},
    {"wait on constant",
     H + "[[constants]]\nname = \"k\"\ntype = \"bit\"\nvalue = \"0\"\n[[processes]]\nname = \"p\"\n"
         "waits = [[\"k\"]]\ndrivers = []\n",
     11, "p", "'k' is a constant, not a port or signal"},
    {"waits not lists", H + kClk + "[[processes]]\nname = \"p\"\nwaits = [\"clk\"]\ndrivers = []\n", 11, "p",
     "wait point 1 must be an array of signal references"},
    {"slice outside", H + kD + "[[processes]]\nname = \"p\"\nwaits = [[\"d(8 downto 4)\"]]\ndrivers = []\n", 10, "p",
     "'d(8 downto 4)' is outside the range of 'd' (7 downto 0)"},
    {"index outside", H + kD + "[[processes]]\nname = \"p\"\nwaits = [[\"d(-1)\"]]\ndrivers = []\n", 10, "p",
     "'d(-1 downto -1)' is outside the range"},
    {"slice direction", H + kD + "[[processes]]\nname = \"p\"\nwaits = [[\"d(0 to 3)\"]]\ndrivers = []\n", 10, "p",
     "runs the other way"},
    {"null slice", H + kD + "[[processes]]\nname = \"p\"\nwaits = [[\"d(3 downto 4)\"]]\ndrivers = []\n", 10, "p",
     "empty slice"},
    {"index on scalar", H + kClk + "[[processes]]\nname = \"p\"\nwaits = [[\"clk(0)\"]]\ndrivers = []\n", 11, "p",
     "'clk' is not an array"},
    {"bad reference", H + kD + "[[processes]]\nname = \"p\"\nwaits = [[\"d(7 downto\"]]\ndrivers = []\n", 10, "p",
     "bad signal reference \"d(7 downto\""},
    {"drives in port", H + kClk + "[[processes]]\nname = \"p\"\nwaits = []\ndrivers = [{ target = \"clk\" }]\n", 12,
     "p", "'clk' is an in port and cannot be driven"},
    {"two drivers",
     H + kD +
         "[[processes]]\nname = \"p\"\nwaits = []\ndrivers = [\n{ target = \"d(7 downto 4)\" },\n"
         "{ target = \"d(3 downto 0)\" },\n]\n",
     13, "p", "two drivers of 'd'"},
    {"driver field", H + kD + "[[processes]]\nname = \"p\"\nwaits = []\ndrivers = [{ target = \"d\", fast = true }]\n",
     11, "p", "unknown field 'fast'"},
    {"same label",
     H + "[[processes]]\nname = \"x\"\nwaits = []\ndrivers = []\n[[instances]]\nname = \"x\"\nunit = \"c\"\n", 10, "x",
     "label 'x' is already used on line 6"},
    // instances
    {"instance without unit", H + "[[instances]]\nname = \"u1\"\n", 5, "u1", "missing field 'unit'"},
    {"ports not a table", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = \"a\"\n", 8, "u1",
     "'ports' must be a table"},
    {"actual unknown", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { d = \"nope\" }\n", 8, "u1",
     "port 'd': 'nope' is not a port or signal"},
    {"actual slice", H + kD + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { a = \"d(9)\" }\n", 11, "u1",
     "port 'a': 'd(9 downto 9)' is outside"},
    {"bad number actual", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { d = \"12 parsecs\" }\n", 8, "u1",
     "bad literal \"12 parsecs\""},
    {"bad char actual", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { d = \"'ab'\" }\n", 8, "u1",
     "bad character literal"},
    {"bad string actual", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { d = '\"01' }\n", 8, "u1",
     "bad string literal"},
    {"formal twice", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nports = { d = \"open\", D = \"open\" }\n", 8,
     "u1", "port 'd' is associated twice"},
    {"array parameter", H + "[[instances]]\nname = \"u1\"\nunit = \"c\"\nparameters = { w = [1] }\n", 8, "u1",
     "parameter 'w': the value must be a string, a number or true/false"},
    {"bad unit", H + "[[instances]]\nname = \"u1\"\nunit = \"a b\"\n", 7, "u1", "not a valid unit name"},
    // elaboration calls
    {"bad signature", H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"i(p,q)\"\nargs = []\n", 8,
     "signature", "bad signature \"i(p,q)\""},
    {"signature comma", H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(i,)\"\nargs = []\n", 8,
     "signature", "missing after the last comma"},
    {"array result without o", H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"a(p)\"\nargs = []\n", 8,
     "signature", "exactly one 'o'"},
    {"o without array", H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"i(p,o)\"\nargs = []\n", 8,
     "signature", "only an array result"},
    {"arity",
     H + "[[elaborate]]\nname = \"c\"\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\n"
         "args = [{ image = \"self\" }]\n",
     10, "c", "takes 2 argument(s) but 'args' has 1"},
    {"own position",
     H + "subprograms = 2\n[[elaborate]]\ntable = \"own\"\nposition = 2\nsignature = \"v(p)\"\nargs = [{ image = \"self\" }]\n", 8,
     "position", "outside the unit's subprogram table (2 entries)"},
    {"argument letter",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,p)\"\nargs = [{ image = \"x\" }, { int = 5 }]\n",
     9, "args", "argument 2: an int cannot be passed as a pointer (p)"},
    {"argument two kinds",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\n"
         "args = [{ image = \"x\" }, { int = 5, real = 1.0 }]\n",
     9, "args", "argument 2 has both 'int' and 'real'"},
    {"argument kind missing", H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\nargs = [{ image = \"x\" }, {}]\n", 9,
     "args", "needs one of int, enum"},
    {"result unknown",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\n"
         "args = [{ image = \"x\" }, { result = \"w\" }]\n",
     9, "args", "no earlier call is named 'w'"},
    {"result later",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\nargs = [{ image = \"x\" }, { result = \"w\" }]\n"
         "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"i(p)\"\nargs = [{ image = \"x\" }]\nresult_type = "
         "\"integer\"\n",
     9, "args", "no earlier call is named 'w'"},
    {"result of nothing",
     H + "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"x\" }]\n"
         "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\nargs = [{ image = \"x\" }, { result = \"w\" }]\n",
     15, "args", "the call 'w' has no result value"},
    {"result type missing",
     H + "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"i(p)\"\nargs = [{ image = \"x\" }]\n", 5, "w",
     "missing field 'result_type'"},
    {"result type mismatch",
     H + "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"i(p)\"\n"
         "args = [{ image = \"x\" }]\nresult_type = \"real\"\n",
     11, "w", "real does not match the signature's result, an integer (i)"},
    {"record result type",
     H + "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"p(p)\"\n"
         "args = [{ image = \"x\" }]\nresult_type = \"integer\"\n",
     11, "w", "integer does not match the signature's result, a record (p)"},
    {"record result into an integer",
     H + "[[constants]]\nname = \"k\"\ntype = \"integer\"\nvalue = 0\n"
         "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"p(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\nresult_type = \"record(a: integer)\"\n",
     14, "result", "'k' (integer) cannot hold a record (p)"},
    {"result of void",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\n",
     10, "result", "returns nothing"},
    {"result constant unknown",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"i(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\nresult_type = \"integer\"\n",
     10, "result", "'k' is not a constant or variable of this unit"},
    {"result instance unknown",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"i(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { instance = \"u9\", parameter = \"w\" }\nresult_type = \"integer\"\n",
     10, "result", "'u9' is not an instance of this unit"},
    {"param unknown",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\nargs = [{ image = \"x\" }, { param = \"w\" }]\n", 9, "args",
     "'w' is not a parameter of this unit"},
    {"param type",
     H + "[[parameters]]\nname = \"w\"\ntype = \"real\"\nvalue = 1.0\n[[elaborate]]\ntable = \"x\"\n"
         "position = 0\nsignature = \"v(p,i)\"\nargs = [{ image = \"x\" }, { param = \"w\" }]\n",
     13, "args", "parameter 'w' (real) cannot be passed as an integer (i)"},
    {"constant by value as pointer",
     H + "[[constants]]\nname = \"k\"\ntype = \"integer\"\nvalue = 1\n[[elaborate]]\ntable = \"x\"\nposition = 0\n"
         "signature = \"v(p,p)\"\nargs = [{ image = \"x\" }, { constant = \"k\" }]\n",
     13, "args", "set address = true"},
    {"vector type",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,a)\"\n"
         "args = [{ image = \"x\" }, { vector = \"01\", type = \"integer\" }]\n",
     9, "args", "must be an array type"},
    {"call named twice",
     H + "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"x\" }]\n"
         "[[elaborate]]\nname = \"w\"\ntable = \"x\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"x\" }]\n",
     12, "w", "another call is already named 'w'"},
    {"bad table", H + "[[elaborate]]\ntable = \"other one\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"x\" }]\n", 6,
     "table", "must be \"own\" or a package unit name"},
    // an image argument: the image of the called subprogram's own unit
    {"another package's image",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p)\"\nargs = [{ image = \"y\" }]\n", 9, "args",
     "argument 1: a subprogram of package 'x' takes that package's image, not the image of 'y'"},
    {"the unit's own image to a package's subprogram",
     H + "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"v(p,i)\"\n"
         "args = [\n{ image = \"self\" },\n{ int = 1 },\n]\n",
     10, "args", "argument 1: a subprogram of package 'x' takes that package's image, not the unit's own image (\"self\")"},
    {"a package's image to the unit's own subprogram",
     H + "subprograms = 1\n[[elaborate]]\nname = \"c\"\ntable = \"own\"\nposition = 0\nsignature = \"v(p)\"\n"
         "args = [{ image = \"x\" }]\n",
     11, "c", "argument 1: the unit's own subprogram takes the unit's own image (\"self\"), not the image of 'x'"},
    // a result's type: the type of the constant it goes into
    {"result of another enumeration",
     H + "[[constants]]\nname = \"k\"\ntype = \"(add, sub, pin)\"\nvalue = \"add\"\n"
         "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"b(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\nresult_type = \"boolean\"\n",
     15, "result_type", "the result's type, boolean, is not the type of 'k' ((add, sub, pin))"},
    {"result of other literals",
     H + "[[types]]\nname = \"t\"\ntype = \"(add, sub)\"\n[[constants]]\nname = \"k\"\ntype = \"(add, sub, pin)\"\n"
         "value = \"add\"\n[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"b(p)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\nresult_type = \"t\"\n",
     18, "result_type", "the result's type, t, is not the type of 'k' ((add, sub, pin))"},
    {"result of another length",
     H + "[[constants]]\nname = \"k\"\ntype = \"std_logic_vector(3 downto 0)\"\nvalue = \"0000\"\n"
         "[[elaborate]]\ntable = \"x\"\nposition = 0\nsignature = \"a(p,o)\"\nargs = [{ image = \"x\" }]\n"
         "result = { constant = \"k\" }\nresult_type = \"std_logic_vector(7 downto 0)\"\n",
     15, "result_type", "is not the type of 'k' (std_logic_vector(3 downto 0))"},
};

// parse_unit is given "bad.didat" as the name, and the error must carry exactly that name.
// Reaching ADD_FAILURE means the text was accepted. Any exception other than DataFileError escapes
// the loop and fails the whole test rather than one case.
TEST(DataFile, RejectsMalformedFiles) {
    for (const BadFile& c : kBadFiles) {
        SCOPED_TRACE(c.name);
        try {
            parse_unit(c.text, "bad.didat");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "bad.didat");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.item(), c.item) << e.what();
            // what() is streamed on failure so the full error text shows beside the fragment that
            // was not found.
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
        }
    }
}

// A compiled subprogram reaches its unit's objects through its first argument, at the offsets of
// that unit's layout: argument 1 is the callee's image and no other argument is one. Every other
// kind of argument in the first place, and an image in a later one, is refused as the file is
// read, on the argument's line, for a call of the unit's own table and of a package's.
TEST(DataFile, OnlyTheFirstArgumentOfACallIsTheCalleesImage) {
    const std::string unit = H + "subprograms = 1\n" +                                    // line 5
                             "[[parameters]]\nname = \"w\"\ntype = \"integer\"\nvalue = 1\n" +  // 6-9
                             "[[constants]]\nname = \"k\"\ntype = \"integer\"\nvalue = 2\n" +   // 10-13
                             "[[elaborate]]\nname = \"r\"\ntable = \"own\"\nposition = 0\n"     // 14-17
                             "signature = \"i(p)\"\nargs = [{ image = \"self\" }]\nresult_type = \"integer\"\n";
    // From the header on 21 follow table on 22, position on 23, signature on 24 and "args = [" on
    // 25. A signature error is therefore expected on 24, argument 1 on 26 and argument 2 on 27.
    const int kCall = 21;  // the [[elaborate]] header of the call under test: its signature on line 24, args 26 on
    const struct {
        const char* what;
        const char* signature;
        std::string args;
        int line;
        std::string message;  // after "argument N: ", for the own table; "{image}" stands for the image wanted
    } cases[] = {
        {"an int", "v(p)", "{ int = 5 }", 26, "{image} here, not an int"},
        {"an enum", "v(p)", "{ enum = 2 }", 26, "{image} here, not an enum"},
        {"a real", "v(p)", "{ real = 1.5 }", 26, "{image} here, not a real"},
        {"a time", "v(p)", "{ time = \"5 ns\" }", 26, "{image} here, not a time"},
        {"a string", "v(p)", "{ string = \"abc\" }", 26, "{image} here, not a string"},
        {"a vector", "v(p)", "{ vector = \"0101\" }", 26, "{image} here, not a vector"},
        {"a parameter", "v(p)", "{ param = \"w\" }", 26, "{image} here, not parameter 'w'"},
        {"a constant", "v(p)", "{ constant = \"k\" }", 26, "{image} here, not the value of 'k'"},
        {"a constant's address", "v(p)", "{ constant = \"k\", address = true }", 26,
         "{image} here, not the address of 'k'"},
        {"an earlier result", "v(p)", "{ result = \"r\" }", 26, "{image} here, not the result of 'r'"},
        {"an image second, as a pointer", "v(p,p)", "{ image = \"{table}\" },\n{ image = \"{table}\" }", 27,
         "argument 2: only argument 1 passes an image, the callee's own; here the subprogram takes an object's "
         "address or a record"},
        {"an image second, as an integer", "v(p,i)", "{ image = \"{table}\" },\n{ image = \"{table}\" }", 27,
         "argument 2: only argument 1 passes an image, the callee's own; here the subprogram takes an integer (i)"},
        {"no pointer first", "v(i)", "{ int = 5 }", 24,
         "bad signature \"v(i)\": the first argument must be 'p', the callee's image"},
        {"no argument", "i()", "", 24, "bad signature \"i()\": the first argument must be 'p', the callee's image"},
    };
    // Replaces every occurrence, resuming the search after the inserted text so that a replacement
    // containing the pattern cannot loop. "{image}" becomes the wanted-image phrase, and "{table}"
    // in the two-image cases becomes self or pkg.
    const auto with = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    // Each case runs against the unit's own table and against a package named pkg. The image
    // passed is the correct one for that table, "self" or pkg, so only the argument's position or
    // kind is wrong, and the message must be the one for that rule.
    for (const char* table : {"own", "pkg"}) {
        const std::string image = std::string(table) == "own" ? "self" : table;
        const std::string wanted = std::string(table) == "own"
                                       ? "the unit's own subprogram takes the unit's own image (\"self\")"
                                       : "a subprogram of package 'pkg' takes that package's image";
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(table) + ": " + c.what);
            const std::string text = unit + "[[elaborate]]\ntable = \"" + table + "\"\nposition = 0\nsignature = \"" +
                                     c.signature + "\"\nargs = [\n" + with(c.args, "{table}", image) +
                                     (c.args.empty() ? "" : ",") + "\n]\n";
            // Guards the line arithmetic: if the base unit grows or shrinks, this fails at once
            // instead of every case reporting a shifted line.
            ASSERT_EQ(std::count(text.begin(), text.begin() + long(text.rfind("[[elaborate]]")), '\n') + 1, kCall);
            std::string message = with(c.message, "{image}", wanted);
            // rfind with position 0 is a starts-with test. Messages that already name an argument
            // or a bad signature keep their text, and the rest get "argument 1: " in front. The
            // detail is then compared whole, not as a substring.
            if (message.rfind("argument ", 0) != 0 && message.rfind("bad signature", 0) != 0)
                message = "argument 1: " + message;
            try {
                parse_unit(text, "calls.didat");
                ADD_FAILURE() << "accepted";
            } catch (const DataFileError& e) {
                EXPECT_EQ(e.line(), c.line) << e.what();
                EXPECT_EQ(e.detail(), message) << e.what();
            }
        }
    }
}

TEST(DataFile, LoadUnitNamesAFileItCannotOpen) {
    for (const auto& path : {kSourceDir / "tests/fixtures/data_files/missing.didat", kSourceDir / "tests"}) {
        try {
            load_unit(path, "vesk/missing.didat");
            ADD_FAILURE() << "accepted " << path;
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "vesk/missing.didat");
            EXPECT_EQ(e.line(), 0);
            EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
        }
    }
}

// Inputs that would make the reader wait for ever, take all memory or recurse out of its stack
// are refused before they are read or parsed, with the file named.
TEST(DataFile, RunawayInputsAreRefusedBeforeTheyAreRead) {
    // The directory name carries the process id so concurrent runs do not share it, and remove_all
    // first clears anything an earlier run left. Reading the link to /dev/zero would never end,
    // and opening the FIFO with no writer would block, so both must be refused from the file's
    // type alone.
    const auto dir = std::filesystem::temp_directory_path() / ("nelto_runaway_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.didat");
    ASSERT_EQ(mkfifo((dir / "fifo.didat").c_str(), 0600), 0);
    {
        // The inner scope closes the stream so the empty file exists before it is resized.
        std::ofstream huge(dir / "huge.didat");
    }
    // The expected message puts kMaxDataFileBytes at 67108864, so this file has 67108865 bytes,
    // one past the bound.
    std::filesystem::resize_file(dir / "huge.didat", kMaxDataFileBytes + 1);  // sparse: no disk used
    const struct {
        const char* what;
        std::filesystem::path file;
        const char* message;
    } files[] = {
        {"a link to /dev/zero", dir / "zero.didat", "it is a character device"},
        {"a FIFO", dir / "fifo.didat", "it is a FIFO"},
        {"a directory", dir, "it is a directory"},
        {"a file larger than the bound", dir / "huge.didat", "it has 67108865 bytes, more than the 67108864"},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.what);
        try {
            load_unit(c.file, "vesk/unit.didat");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "vesk/unit.didat");
            EXPECT_EQ(e.line(), 0);
            // The detail names the real path passed to load_unit together with the reason, while
            // file() returns the display name.
            EXPECT_NE(e.detail().find("cannot open data file " + c.file.string() + ": " + c.message),
                      std::string::npos)
                << e.what();
        }
    }
    std::filesystem::remove_all(dir);

    const std::string head = "format = 1\nunit = \"u\"\nkind = \"package\"\nsource = \"s.vhd\"\n";
    auto repeat = [](const std::string& piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    // Each text nests about 50,000 levels against a bound of 64, and the error must come on the
    // line of the deep construct. The last case holds only 20 inline tables, so it is refused
    // because the dotted keys inside them count toward the depth too.
    const struct {
        const char* what;
        std::string text;
        int line;
    } texts[] = {
        {"a dotted key 50,000 deep", head + "a" + repeat(".a", 50000) + " = 1\n", 5},
        {"a table header 50,000 deep", head + "[a" + repeat(".a", 50000) + "]\n", 5},
        {"arrays 50,000 deep", head + "\n[[constants]]\nname = \"c\"\ntype = \"integer\"\nvalue = " +
                                   repeat("[", 50000) + repeat("]", 50000) + "\n", 9},
        {"inline tables 50,000 deep", head + "x = " + repeat("{a = ", 50000) + "1" + repeat("}", 50000) + "\n", 5},
        {"dotted keys inside inline tables", head + "x = " + repeat("{a.a.a = ", 20) + "1" + repeat("}", 20) + "\n", 5},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.what);
        try {
            parse_unit(c.text, "deep.didat");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(e.detail().find("nests more than 64 levels deep"), std::string::npos) << e.what();
        }
    }
    // What the data files really nest stays far below the bound.
    for (const std::string& text : {head + "x = " + repeat("{a.b = [", 10) + "1" + repeat("]}", 10) + "\n",
                                    read_text(kExample)}) {
        try {
            parse_unit(text, "ok.didat");
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.detail().find("nests"), std::string::npos) << e.what();
        }
    }
}

// Inputs that once broke the reader: each must parse or fail with a DataFileError, and what
// it reads must print and read back unchanged.
TEST(DataFile, FuzzRegressionsFailCleanly) {
    // Entries that are not regular files, and .md notes, are skipped. For each stored input, a
    // DataFileError counts as a pass, any other exception fails the test, and a unit that parses
    // must also round-trip. The count > 0 check keeps a directory with no inputs from passing with
    // nothing checked.
    const auto dir = kSourceDir / "tests/fixtures/fuzz_regressions";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        std::optional<UnitData> unit;
        try {
            // Only the file name is passed as the display name, so error locations read as the
            // stored input's name.
            unit = parse_unit(read_text(entry.path()), entry.path().filename().string());
        } catch (const DataFileError&) {
        }
        if (unit) expect_round_trip(*unit);
    }
    EXPECT_GT(count, 0);
}

// ---- types ------------------------------------------------------------------------------

struct TypeCase {
    // The type text to parse, and what it must give. name is empty for anonymous inline forms,
    // count is the number of scalars the type holds, and bytes is its byte_size.
    const char* text;
    std::string name;
    Type::Kind kind;
    ScalarKind scalar;
    uint32_t count;
    uint32_t bytes;
    bool resolved;
    bool unconstrained;
};

// Sizes follow from element count times scalar size: array(0 to 15) of real is 16 × 8 = 128 bytes,
// and four three-element std_logic vectors make 4 × 3 = 12 one-byte scalars. -2 downto -3 holds 2
// times of 8 bytes each. A null range such as 0 downto 7 holds nothing, and an unconstrained array
// reports 0 for both. std_logic is resolved where STD_ULOGIC is not.
TEST(TypeText, ParsesEachForm) {
    using K = Type::Kind;
    using S = ScalarKind;
    const TypeCase cases[] = {
        {"std_logic", "std_logic", K::scalar, S::std_ulogic, 1, 1, true, false},
        {"STD_ULOGIC", "std_ulogic", K::scalar, S::std_ulogic, 1, 1, false, false},
        {"severity_level", "severity_level", K::scalar, S::enumeration, 1, 1, false, false},
        {"integer range 0 to 15", "integer", K::scalar, S::integer, 1, 4, false, false},
        {"time", "time", K::scalar, S::time, 1, 8, false, false},
        {"(idle, '0', Run)", "", K::scalar, S::enumeration, 1, 1, false, false},
        {"std_logic_vector(7 downto 0)", "std_logic_vector", K::array, S::std_ulogic, 8, 8, true, false},
        {"std_logic_vector(0 downto 7)", "std_logic_vector", K::array, S::std_ulogic, 0, 0, true, false},
        {"string(1 to 8)", "string", K::array, S::character, 8, 8, false, false},
        {"bit_vector", "bit_vector", K::array, S::bit, 0, 0, false, true},
        {"array(0 to 15) of real", "", K::array, S::real, 16, 128, false, false},
        {"array(1 to 4) of std_logic_vector(2 downto 0)", "", K::array, S::std_ulogic, 12, 12, true, false},
        {"array(natural range <>) of integer", "", K::array, S::integer, 0, 0, false, true},
        {"array ( -2 downto -3 ) of time", "", K::array, S::time, 2, 16, false, false},
        {"file of string", "", K::file, S::std_ulogic, 1, 8, false, false},
        {"access string", "", K::access, S::std_ulogic, 1, 8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypeRef t = type_of(c.text);
        EXPECT_EQ(t->name, c.name);
        EXPECT_EQ(t->kind, c.kind);
        // The scalar field is not compared for file and access types.
        if (c.kind != K::file && c.kind != K::access) {
            EXPECT_EQ(t->scalar, c.scalar);
        }
        EXPECT_EQ(t->scalar_count(), c.count);
        EXPECT_EQ(t->byte_size(), c.bytes);
        EXPECT_EQ(t->resolved_subtype, c.resolved);
        EXPECT_EQ(t->unconstrained, c.unconstrained);
    }
    // Identifiers among the literals fold to lower case, while a character literal keeps its
    // quotes: Run becomes run and '0' stays '0'.
    EXPECT_EQ(type_of("(idle, '0', Run)")->literals, (std::vector<std::string>{"idle", "'0'", "run"}));
    EXPECT_EQ(type_of("access string")->element->name, "string");
    // A downto range keeps its bounds as written and is marked by direction -1.
    const Range r = type_of("std_logic_vector(7 downto 0)")->range;
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.direction, -1);
}

// Fields lie at offsets aligned to their scalars' size; the size is rounded up to the widest.
TEST(TypeText, RecordFieldsAndLayout) {
    struct Case {
        const char* text;
        std::vector<uint32_t> offsets;
        uint32_t size;
    };
    // Worked from that rule for record(w: integer, s: string(1 to 5), n: integer): w takes bytes 0
    // to 3, the five one-byte characters take 4 to 8, n moves up to the next multiple of 4 at 12,
    // and the size is 16. For record(t: time, b: bit), b sits at 8 and the size rounds 9 up to 16,
    // a multiple of the 8-byte time.
    const Case cases[] = {
        {"record(a: integer, b: integer)", {0, 4}, 8},
        {"record(flag: boolean, width: integer)", {0, 4}, 8},
        {"record(w: integer, s: string(1 to 5), n: integer)", {0, 4, 12}, 16},
        {"record(a: integer, b: integer, c: integer, d: integer, swapped: boolean)", {0, 4, 8, 12, 16}, 20},
        {"record(t: time, b: bit)", {0, 8}, 16},
        {"record(v: std_logic_vector(2 downto 0), e: (x, y))", {0, 3}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypeRef t = type_of(c.text);
        ASSERT_EQ(t->kind, Type::Kind::record);
        ASSERT_EQ(t->fields.size(), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i) EXPECT_EQ(t->fields[i].offset, c.offsets[i]) << i;
        EXPECT_EQ(t->byte_size(), c.size);
    }
    // Field names fold to lower case like other names.
    EXPECT_EQ(type_of("record(A_Width: natural)")->fields[0].name, "a_width");
}

// A record constant: one value per field, in order; padding is 0; defaults per field.
TEST(DataFile, RecordConstantsAndVariables) {
    // By the layout rule, n sits at 0 in four bytes, the three characters of s at 4 to 6 and the
    // boolean at 7: eight bytes, the sixteen hex digits checked. Integer bytes run low first, so
    // 258 starts with 02 01. format_value gives "(no value)" for this record, so the record values
    // are checked through their bytes instead.
    const UnitData u = parse_unit(
        H + "[[types]]\nname = \"pair\"\ntype = \"record(n: integer, s: string(1 to 3), on: boolean)\"\n"
            "[[constants]]\nname = \"k\"\ntype = \"pair\"\nvalue = [258, \"abc\", true]\n"
            "[[variables]]\nname = \"v\"\ntype = \"pair\"\n",
        "r.didat");
    EXPECT_EQ(hex(u.constants[0].value.bytes), "0201000061626301");
    EXPECT_EQ(hex(u.variables[0].value.bytes), "0000008000000000");  // integer'left, NUL, false
    EXPECT_EQ(format_value(u.constants[0].value), "(no value)");
}

TEST(TypeText, UsesDeclaredTypes) {
    std::vector<TypeDecl> declared;
    // The parsed unconstrained bit array is copied into a new Type before renaming, so the type
    // that type_of returned keeps its own name.
    auto word = std::make_shared<Type>(*type_of("array(natural range <>) of bit"));
    word->name = "word";
    declared.push_back({"word", word, 1, 1});
    // Constraining a declared unconstrained type keeps the declared name and takes the element
    // count from the given range: 3 downto 0 gives 4. builtin_type matches names without regard to
    // case. It returns nullptr for a name it does not know, here line, which the package fixture
    // declares itself.
    const TypeRef t = parse_type("word(3 downto 0)", declared, "test", 1, "t");
    EXPECT_EQ(t->name, "word");
    EXPECT_EQ(t->scalar_count(), 4u);
    EXPECT_EQ(builtin_type("Natural")->range.left, 0);
    EXPECT_EQ(builtin_type("line"), nullptr);
}

// Each bad text must fail at the line and item passed in, 7 and s. The cases cover trailing text,
// an unclosed parenthesis, an empty range, a duplicate literal or field in any case, a non-natural
// index type, and an element that is neither a scalar nor a constrained array. 2,147,483,648
// one-bit elements are too large even though each bound fits in 32 bits.
TEST(TypeText, RejectsBadTypes) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "expected a type but found end of text"},
        {"std_logic_vector(7 downto 0", "expected ')'"},
        {"std_logic_vector(7 to 0) x", "unexpected 'x' after the type"},
        {"std_logic(0 to 1)", "is not an unconstrained array type"},
        {"std_logic_vector(7 downto 0)(1 to 2)", "unexpected '('"},
        {"integer range 0 to -1", "is empty"},
        {"natural range -1 to 3", "is not within natural"},
        {"(a, b, A)", "literal 'a' appears twice"},
        {"()", "expected an enumeration literal"},
        {"array(integer range <>) of bit", "must be natural or positive"},
        {"array(0 to 1) of string", "must be a scalar or a constrained array"},
        {"array(0 to 1) of file of string", "must be a scalar or a constrained array"},
        {"bit_vector(0 to 1a)", "bad number"},
        {"bit_vector(0 to 99999999999999999999)", "not a 32-bit integer"},
        {"my$type", "unexpected character"},
        {"std__logic", "is not a valid name"},
        {"array(0 to 2147483647) of bit", "too large"},
        {"record()", "expected a field name"},
        {"record(a integer)", "expected ':'"},
        {"record(a: bit, A: bit)", "field 'a' appears twice"},
        {"record(s: string)", "must be a scalar or a constrained array"},
        {"record(r: record(a: bit))", "must be a scalar or a constrained array"},
        {"record(f: file of string)", "must be a scalar or a constrained array"},
        {"array(0 to 1) of record(a: bit)", "must be a scalar or a constrained array"},
        {"record(a: bit_vector(0 to 20000000))", "too large"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            parse_type(text, {}, "f.didat", 7, "s");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), 7);
            EXPECT_EQ(e.item(), "s");
            EXPECT_NE(e.detail().find(message), std::string::npos) << e.what();
        }
    }
    // Forty levels of nested one-element arrays must be refused.
    std::string nested = "bit";
    for (int i = 0; i < 40; ++i) nested = "array(0 to 0) of " + nested;
    EXPECT_THROW(parse_type(nested, {}, "f", 1, "s"), DataFileError);
}

// length counts the elements of a range and is 0 for a null one in either direction. The full
// 32-bit range would have 2^32 elements, so its length saturates at INT32_MAX. INT32_MIN in inside
// or outside marks a check to skip.
TEST(TypeRange, LengthAndContains) {
    struct Case {
        Range r;
        int32_t length;
        int32_t inside, outside;
    };
    const Case cases[] = {
        {{0, 7, 1}, 8, 7, 8},
        {{7, 0, -1}, 8, 0, -1},
        {{0, -1, 1}, 0, INT32_MIN, 0},
        {{3, 4, -1}, 0, INT32_MIN, 3},
        {{INT32_MIN, INT32_MAX, 1}, INT32_MAX, 0, INT32_MIN},  // saturates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r.left) + "/" + std::to_string(c.r.right));
        EXPECT_EQ(c.r.length(), c.length);
        // Containment is only probed inside non-empty ranges; for the null ranges, only a nearby
        // bound is checked to lie outside.
        if (c.length > 0 && c.inside != INT32_MIN) {
            EXPECT_TRUE(c.r.contains(c.inside));
        }
        if (c.outside != INT32_MIN) {
            EXPECT_FALSE(c.r.contains(c.outside));
        }
    }
}

// ---- values -----------------------------------------------------------------------------

struct ValueCase {
    // type is text for type_of, and text is the value text parsed against that type.
    const char* type;
    const char* text;
    const char* shown;  // format_value of the result
    const char* bytes;  // hex, or "" to skip
};

// Beyond printed form and bytes, each value's byte count must equal its type's size, and its
// printed form must parse back to the same bytes. "2000 fs" prints as "2 ps". An enumeration's
// character literal is accepted without quotes and printed with them. x"A5" gives eight elements,
// four per hex digit, and an underscore may separate digits.
TEST(ValueText, ParsesAndFormats) {
    const ValueCase cases[] = {
        {"std_logic", "1", "1", "03"},
        {"std_logic", "'Z'", "Z", "04"},
        {"bit", "'1'", "1", "01"},
        {"boolean", "TRUE", "true", "01"},
        {"character", "'a'", "a", "61"},
        {"character", "\xc3\xa9", "\xc3\xa9", "e9"},
        {"integer", "-42", "-42", "d6ffffff"},
        {"natural", "+7", "7", "07000000"},
        {"real", "1.5", "1.5", "000000000000f83f"},
        {"real", "-2", "-2", "00000000000000c0"},
        {"real", "1e+20", "1e+20", ""},
        {"real", "-0.25E-1", "-0.025000000000000001", ""},
        {"time", "10 ns", "10 ns", "1027000000000000"},
        {"time", "2000 fs", "2 ps", "0200000000000000"},
        {"time", "-3 US", "-3 us", ""},
        {"time", "-9223372036854775808 ps", "-9223372036854775808 ps", "0000000000000080"},
        {"time", "1 sec", "1 sec", ""},
        {"severity_level", "Warning", "warning", "01"},
        {"(a, '0', b)", "'0'", "'0'", "01"},
        {"(a, '0', b)", "0", "'0'", "01"},
        {"std_logic_vector(3 downto 0)", "01XZ", "01XZ", "02030104"},
        {"std_logic_vector(3 downto 0)", "\"-LHW\"", "-LHW", "08060705"},
        {"std_logic_vector(7 downto 0)", "x\"A5\"", "10100101", "0302030202030203"},
        {"bit_vector(0 to 7)", "X\"9_1\"", "10010001", "0100000100000001"},
        {"std_logic_vector", "0101", "0101", "02030203"},
        {"string", "\"say \"\"hi\"\"\"", "say \"hi\"", ""},
        {"string", "\"\"", "", ""},
        {"string", "x\"0F\"", "x\"0F\"", ""},
        {"array(0 to 2) of integer", "(1, -2, 3)", "(1, -2, 3)", "01000000feffffff03000000"},
        {"array(0 to 1) of std_logic_vector(1 downto 0)", "( 01 , \"10\" )", "(01, 10)", "02030302"},
        {"array(0 to 1) of string(1 to 3)", "(\"a,b\", \"(\"\")\")", "(\"a,b\", \"(\"\")\")", ""},
        {"character", " ", " ", "20"},
        {"character", " ' ' ", " ", "20"},
        {"string", " a b ", " a b ", ""},
        {"string", "\" a \"", " a ", ""},
        {"array(0 to 1) of (x, ',')", "(',', x)", "(',', x)", "0100"},
        {"array(natural range <>) of boolean", "()", "()", ""},
        {"array(0 to 1) of bit_vector(1 to 0)", "(\"\", \"\")", "(\"\", \"\")", ""},
        {"bit_vector(1 to 0)", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " <- " + c.text);
        const TypeRef type = type_of(c.type);
        const Value v = parse_value_text(c.text, type, "test", 1, "v");
        EXPECT_EQ(format_value(v), c.shown);
        if (*c.bytes) {
            EXPECT_EQ(hex(v.bytes), c.bytes);
        }
        // The size is checked against v.type, since the value's type may differ from the one
        // passed in, as when an unconstrained vector or string gets its length from the text.
        EXPECT_EQ(v.bytes.size(), v.type->byte_size());
        // What format_value prints reads back as the same value.
        EXPECT_EQ(parse_value_text(format_value(v), v.type, "t", 1, "v").bytes, v.bytes);
    }
    // An unconstrained string gets 1 to N from its value, and an empty aggregate for a
    // natural-indexed array gets the null range 0 to -1.
    const Value s = parse_value_text("\"abc\"", builtin_type("string"), "t", 1, "v");
    EXPECT_EQ(s.type->range.left, 1);
    EXPECT_EQ(s.type->range.right, 3);
    const Value e = parse_value_text("()", type_of("array(natural range <>) of boolean"), "t", 1, "v");
    EXPECT_EQ(e.type->range.left, 0);
    EXPECT_EQ(e.type->range.right, -1);
}

// Each case must fail with the line and item passed in, 3 and g. Reals need digits on both sides
// of the point, so ".5" and "1.e4" are refused. Time is held as a signed 64-bit count of
// picoseconds, so 9223372036854775808 ps is out of range while its negative is accepted in
// ParsesAndFormats.
TEST(ValueText, RejectsBadText) {
    struct Case {
        const char* type;
        const char* text;
        const char* message;
    };
    const Case bad[] = {
        {"std_logic", "u", "bad std_ulogic value \"u\""},
        {"std_logic", "01", "expected one character"},
        {"std_logic", "x\"1\"", "expected one character"},
        {"bit", "2", "bad bit value"},
        {"integer", "1.5", "expected an integer"},
        {"integer", "99999999999", "outside"},
        {"integer", "", "expected an integer"},
        {"natural", "-1", "integer -1 is outside natural"},
        {"real", "1e400", "real value out of range"},
        {"real", "1.e4", "expected a number"},
        {"real", "1.0e400", "real value out of range"},
        {"real", ".5", "expected a number"},
        {"time", "10", "bad time"},
        {"time", "ns", "bad time"},
        {"time", "9999999999 sec", "out of range"},
        {"time", "9223372036854775808 ps", "out of range"},
        {"time", "99999999999999999999999 ps", "out of range"},
        {"boolean", "yes", "expected true or false"},
        {"(a, b)", "c", "\"c\" is not a literal of (a, b)"},
        {"character", "\xe2\x82\xac", "character outside the 8-bit character set"},
        {"std_logic_vector(1 downto 0)", "011", "has 3 elements but std_logic_vector(1 downto 0) has 2"},
        {"std_logic_vector(3 downto 0)", "x\"G\"", "bad hexadecimal literal"},
        {"std_logic_vector(3 downto 0)", "x\"_1\"", "bad hexadecimal literal"},
        {"string(1 to 3)", "\"a\"b\"", "bad string literal"},
        {"array(0 to 1) of integer", "1, 2", "expected a list"},
        {"array(0 to 1) of integer", "((1), 2", "expected a list"},
        {"array(0 to 1) of integer", "((1, 2)", "unbalanced parentheses"},
        {"array(0 to 1) of integer", "(1)", "has 1 elements"},
        {"file of string", "x", "has no literal values"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.type) + " <- " + c.text);
        try {
            parse_value_text(c.text, type_of(c.type), "cmd", 3, "g");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), 3);
            EXPECT_EQ(e.item(), "g");
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
        }
    }
}

// A default is the type's leftmost value, not zero or its lowest. Integer gives INT32_MIN,
// positive gives 1, and integer range 5 downto 1 gives 5. Real gives the most negative double,
// printed as -1.7976931348623157e+308. Arrays repeat the element default, and an unconstrained
// bit_vector has no elements and no bytes.
TEST(ValueText, DefaultsAreTheLeftmostValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"std_logic", "00"},
        {"bit", "00"},
        {"boolean", "00"},
        {"character", "00"},
        {"(idle, run)", "00"},
        {"integer", "00000080"},
        {"natural", "00000000"},
        {"positive", "01000000"},
        {"integer range 5 downto 1", "05000000"},
        {"real", "ffffffffffffefff"},
        {"time", "0000000000000080"},
        {"std_logic_vector(3 downto 0)", "00000000"},
        {"array(0 to 1) of positive", "0100000001000000"},
        {"array(0 to 2) of positive", "010000000100000001000000"},
        {"bit_vector", ""},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text);
        const Value v = default_value(type_of(text));
        EXPECT_EQ(hex(v.bytes), bytes);
    }
    EXPECT_EQ(format_value(default_value(type_of("real"))), "-1.7976931348623157e+308");
    EXPECT_EQ(format_value(default_value(type_of("integer"))), "-2147483648");
    // A default-constructed Value prints "(no value)". An integer value holding one byte instead
    // of four prints "(malformed value)" rather than a number.
    EXPECT_EQ(format_value(Value{}), "(no value)");
    EXPECT_EQ(format_value(Value{type_of("integer"), {1}}), "(malformed value)");
}

}  // namespace
}  // namespace nelto::engine
