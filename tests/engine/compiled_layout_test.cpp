// A data file against the layout its unit's code was compiled with: any edit that moves, resizes
// or reshapes what the code reaches is refused with the file, the line and the first item that
// differs; edits of values alone are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/tables.h"
#include "fixtures/script_unit.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/layout/fingerprint.h"
#include "platform/engine/testbench/testbench.h"

using fixture::process_table_of;
using nelto::engine::DataFileError;
using nelto::engine::LayoutItem;
using nelto::testbench::TestBench;

namespace {

const std::string kCompiled = R"d(format = 1
unit = "fx_layout"
kind = "architecture"
source = "fx_layout.vhd"
[[types]]
name = "state_t"
type = "(idle, run)"
[[types]]
name = "word"
type = "std_logic_vector(7 downto 0)"
[[ports]]
name = "clk"
mode = "in"
type = "std_logic"
[[ports]]
name = "q"
mode = "out"
type = "word"
[[signals]]
name = "state"
type = "state_t"
[[parameters]]
name = "width"
type = "integer"
value = 8
[[constants]]
name = "k"
type = "time"
value = "200 ns"
[[constants]]
name = "message"
type = "string"
value = "overflow"
[[tables]]
name = "steps"
type = "array(0 to 3) of integer"
value = [1, 2, 4, 8]
[[variables]]
name = "count"
type = "natural"
[[processes]]
name = "clocked"
waits = [["clk"]]
drivers = [{ target = "q" }, { target = "state" }]
[[processes]]
name = "start"
waits = []
drivers = []
)d";

// Registers the layout of `text` as its unit's compiled layout, as a program built with that
// file holds it; once for each unit.
void compile_once(const std::string& text) {
    static std::map<std::string, std::pair<std::string, nelto::engine::CompiledLayout>> compiled;  // by unit
    const auto unit = nelto::engine::parse_unit(text, "compiled.didat");
    if (compiled.count(unit.name)) return;
    const auto layout = nelto::engine::compute_layout(unit);
    auto& [name, entry] = *compiled.try_emplace(unit.name).first;
    entry.first = nelto::engine::layout_text(unit, layout);
    entry.second = {name.c_str(), nelto::engine::layout_fingerprint(unit, layout), entry.first.c_str()};
    nelto::engine::register_compiled_layouts(&entry.second, 1, false);
}

// `text` with each `find` replaced by its `replace`, in order.
std::string edited(std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
    for (const auto& [find, replace] : edits) {
        const size_t at = text.find(find);
        EXPECT_NE(at, std::string::npos) << find;
        if (at != std::string::npos) text.replace(at, find.size(), replace);
    }
    return text;
}

int line_of(const std::string& text, const std::string& piece) {
    const size_t at = text.find(piece);
    return at == std::string::npos ? -1 : 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// A refusal that sets the data file's side against the code's says what differs: the two sides
// are never the same text.
void expect_sides_differ(const std::string& detail) {
    const std::string has = "the data file has ", where = " where the code has ";
    const size_t from = detail.find(has), to = detail.find(where);
    if (from == std::string::npos || to == std::string::npos) return;
    EXPECT_NE(detail.substr(from + has.size(), to - from - has.size()), detail.substr(to + where.size())) << detail;
}

TEST(CompiledLayout, EditsOfWhatTheCodeReachesAreRefused) {
    compile_once(kCompiled);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
        const char* item;
        std::string at;  // the text whose line is reported
        const char* message;
    };
    const Case cases[] = {
        {"a constant retyped", {{"type = \"time\"\nvalue = \"200 ns\"", "type = \"integer\"\nvalue = 200"}}, "k",
         "name = \"k\"", "the data file has constant 'k' (integer, 4 bytes at offset 200) where the code has constant "
                          "'k' (time, 8 bytes at offset 200)"},
        {"a constant text shortened", {{"\"overflow\"", "\"over\""}}, "message", "name = \"message\"",
         "constant 'message' (array(1 to 4) of character, 4 bytes at offset 208) where the code has constant "
         "'message' (array(1 to 8) of character, 8 bytes"},
        {"a table lengthened", {{"(0 to 3) of integer\"\nvalue = [1, 2, 4, 8]", "(0 to 4) of integer\"\nvalue = [1, 2, 4, 8, 16]"}},
         "steps", "name = \"steps\"", "table 'steps' (array(0 to 4) of integer, 20 bytes"},
        {"a type added", {{"[[ports]]", "[[types]]\nname = \"extra\"\ntype = \"bit\"\n[[ports]]"}}, "extra",
         "name = \"extra\"", "the data file has type 'extra' (bit, 80 bytes at offset 376) where the code has table 'steps'"},
        {"a port's range turned round", {{"(7 downto 0)", "(0 to 7)"}}, "q", "name = \"q\"",
         "port 'q' (array(0 to 7) of std_ulogic, 16 bytes at offset 80) where the code has port 'q' (array(7 downto 0)"},
        {"a driver removed", {{"{ target = \"q\" }, { target = \"state\" }", "{ target = \"q\" }"}}, "width",
         "name = \"width\"", "where the code has driver 'clocked_state'"},
        {"a wait point added", {{"name = \"start\"\nwaits = []", "name = \"start\"\nwaits = [[\"clk\"]]"}}, "start_0",
         "name = \"start\"", "the data file has wait 'start_0'"},
        {"two constants swapped",
         {{"[[constants]]\nname = \"k\"\ntype = \"time\"\nvalue = \"200 ns\"\n", ""},
          {"[[tables]]", "[[constants]]\nname = \"k\"\ntype = \"time\"\nvalue = \"200 ns\"\n[[tables]]"}},
         "message", "name = \"message\"", "the data file has constant 'message'"},
        {"a signal renamed", {{"name = \"state\"", "name = \"status\""}, {"target = \"state\"", "target = \"status\""}},
         "status", "name = \"status\"", "signal 'status' (enumeration idle run, 16 bytes at offset 96) where the code has signal 'state'"},
        {"an enumeration lengthened", {{"(idle, run)", "(idle, run, done)"}}, "state", "name = \"state\"",
         "(enumeration idle run done,"},
        {"a variable removed", {{"[[variables]]\nname = \"count\"\ntype = \"natural\"\n", ""}}, "steps",
         "name = \"steps\"", "the data file ends here, before the code's variable 'count'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = edited(kCompiled, c.edits);
        TestBench bench;
        try {
            bench.add_unit(text, process_table_of(2));
            bench.elaborate("fx_layout");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_EQ(e.line(), line_of(text, c.at)) << e.what();
            EXPECT_NE(e.detail().find("the unit's code was compiled against another layout: "), std::string::npos)
                << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
            expect_sides_differ(e.detail());
        }
    }
}

TEST(CompiledLayout, EditsOfValuesAreTaken) {
    compile_once(kCompiled);
    const std::vector<std::pair<std::string, std::string>> cases[] = {
        {},
        {{"\"200 ns\"", "\"100 ns\""}},
        {{"\"overflow\"", "\"overfull\""}},
        {{"[1, 2, 4, 8]", "[8, 4, 2, 1]"}},
        {{"value = 8", "value = 16"}},
        {{"mode = \"in\"", "mode = \"inout\""}},
        {{"source = \"fx_layout.vhd\"", "source = \"other.vhd\"\n# a comment"}},
    };
    for (const auto& edits : cases) {
        const std::string text = edited(kCompiled, edits);
        SCOPED_TRACE(text);
        TestBench bench;
        EXPECT_NO_THROW({
            bench.add_unit(text, process_table_of(2));
            bench.elaborate("fx_layout");
        });
    }
}

// A unit whose calls' callees build their results in memory, a record and an array: the code of
// a callee lays its result out as the data file's result_type did when the code was built.
const std::string kCalls = R"d(format = 1
unit = "fx_layout_calls"
kind = "architecture"
source = "fx_layout_calls.vhd"
subprograms = 3
[[elaborate]]
name = "pair"
table = "own"
position = 1
signature = "p(p,i,i)"
args = [{ image = "self" }, { int = 7 }, { int = 9 }]
result_type = "record(lo: integer, hi: integer)"
[[elaborate]]
name = "words"
table = "own"
position = 0
signature = "a(p,o,i)"
args = [{ image = "self" }, { int = 2 }]
result_type = "array(0 to 1) of std_logic_vector(3 downto 0)"
)d";

char* two_words(char*, vector_bounds* out, int32_t fill) {
    auto* words = static_cast<char*>(qni_get_transient_memory(8));
    std::fill(words, words + 8, char(fill));
    *out = {0, 1, 1, 2};
    return words;
}
struct Pair {
    int32_t lo, hi;
};
Pair* pair_of(char*, int32_t lo, int32_t hi) {
    auto* pair = static_cast<Pair*>(qni_get_transient_memory(sizeof(Pair)));
    *pair = {lo, hi};
    return pair;
}
const auto kCallSubprograms = qni::make_subprogram_table(&two_words, &pair_of, &two_words);

// The result types of the calls whose callees build their results are part of the layout: a
// result_type edited since the build is refused on the call's line, even where the size stays
// (elements of another kind, which the engine cannot tell from the block the callee returns).
TEST(CompiledLayout, EditsOfCallResultTypesAreRefused) {
    compile_once(kCalls);
    const std::string words = "array(0 to 1) of std_logic_vector(3 downto 0)";
    const std::string code_words =
        " where the code has the result of subprogram 0 of the unit's own table (array(0 to 1) of array(3 downto 0) "
        "of std_ulogic, 8 bytes)";
    const struct {
        const char* what;
        std::string find, replace;
        const char* item;
        std::string message;
    } cases[] = {
        {"array elements of another kind of the same size", words, "array(0 to 1) of integer", "words",
         "the data file has the result of subprogram 0 of the unit's own table (array(0 to 1) of integer, 8 bytes)" +
             code_words},
        {"wider array elements", words, "array(0 to 1) of std_logic_vector(7 downto 0)", "words",
         "the data file has the result of subprogram 0 of the unit's own table (array(0 to 1) of array(7 downto 0) "
         "of std_ulogic, 16 bytes)" + code_words},
        {"a record field of another kind", "record(lo: integer, hi: integer)", "record(lo: bit, hi: integer)", "pair",
         "the data file has the result of subprogram 1 of the unit's own table (record(0: bit; 4: integer; 8 bytes), "
         "8 bytes) where the code has the result of subprogram 1 of the unit's own table (record(0: integer; 4: "
         "integer; 8 bytes), 8 bytes)"},
        {"the array call removed", kCalls.substr(kCalls.find("[[elaborate]]\nname = \"words\"")), "", "fx_layout_calls",
         "the data file has no call for the result of subprogram 0 of the unit's own table (array(0 to 1) of "
         "array(3 downto 0) of std_ulogic, 8 bytes)"},
        {"the array call made of another subprogram", "position = 0", "position = 2", "words",
         "the data file has the result of subprogram 2 of the unit's own table (array(0 to 1) of array(3 downto 0) "
         "of std_ulogic, 8 bytes), which the code has not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = edited(kCalls, {{c.find, c.replace}});
        TestBench bench;
        try {
            bench.add_unit(text, nullptr, kCallSubprograms.entries);
            bench.elaborate("fx_layout_calls");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), c.item) << e.what();
            // The unit (line 0) where no call of the file is at fault.
            const bool unit = std::string(c.item) == "fx_layout_calls";
            EXPECT_EQ(e.line(), unit ? 0 : line_of(text, "name = \"" + std::string(c.item) + "\"")) << e.what();
            EXPECT_NE(e.detail().find("the unit's code was compiled against another layout: " + c.message),
                      std::string::npos)
                << e.what();
            expect_sides_differ(e.detail());
        }
    }
    // Its arguments' values are the data file's to change.
    TestBench bench;
    EXPECT_NO_THROW({
        bench.add_unit(edited(kCalls, {{"{ int = 2 }", "{ int = 3 }"}}), nullptr, kCallSubprograms.entries);
        bench.elaborate("fx_layout_calls");
    });
}

// A unit whose calls pass what their callees read without bounds (`d`: the eight bytes of two
// words) or by address (`p`: a record), and arrays with their bounds (`a`: std_logic, a string),
// beside calls that build an array of words, one of integers and a record, and an ordinary call.
const std::string kArgs = R"d(format = 1
unit = "fx_layout_args"
kind = "architecture"
source = "fx_layout_args.vhd"
subprograms = 8
[[types]]
name = "pair_t"
type = "record(lo: integer, hi: integer)"
[[types]]
name = "words_t"
type = "array(0 to 1) of std_logic_vector(3 downto 0)"
[[constants]]
name = "given"
type = "pair_t"
value = [4, 5]
[[constants]]
name = "skewed"
type = "record(lo: integer, hi: boolean)"
value = [4, true]
[[constants]]
name = "ints"
type = "array(0 to 1) of integer"
value = [1, 2]
[[constants]]
name = "nothing"
type = "std_logic_vector(-1 downto 0)"
value = ""
[[constants]]
name = "pattern"
type = "words_t"
value = ["0101", "1111"]
[[constants]]
name = "ones"
type = "integer"
value = 0
[[constants]]
name = "ones_given"
type = "integer"
value = 0
[[constants]]
name = "letters"
type = "integer"
value = 0
[[constants]]
name = "pair_sum"
type = "integer"
value = 0
[[constants]]
name = "twice"
type = "integer"
value = 0
[[elaborate]]
name = "pair"
table = "own"
position = 1
signature = "p(p,i,i)"
args = [{ image = "self" }, { int = 7 }, { int = 9 }]
result_type = "pair_t"
[[elaborate]]
name = "words"
table = "own"
position = 0
signature = "a(p,o,i)"
args = [{ image = "self" }, { int = 3 }]
result_type = "words_t"
[[elaborate]]
name = "numbers"
table = "own"
position = 5
signature = "a(p,o,i)"
args = [{ image = "self" }, { int = 3 }]
result_type = "array(0 to 1) of integer"
[[elaborate]]
table = "own"
position = 6
signature = "i(p,a)"
args = [{ image = "self" },
        { vector = "0110" }]
result = { constant = "ones_given" }
result_type = "integer"
[[elaborate]]
table = "own"
position = 7
signature = "i(p,a)"
args = [{ image = "self" },
        { string = "banana" }]
result = { constant = "letters" }
result_type = "integer"
[[elaborate]]
table = "own"
position = 4
signature = "i(p,i)"
args = [{ image = "self" }, { int = 21 }]
result = { constant = "twice" }
result_type = "integer"
[[elaborate]]
table = "own"
position = 2
signature = "i(p,d)"
args = [{ image = "self" },
        { result = "words" }]
result = { constant = "ones" }
result_type = "integer"
[[elaborate]]
table = "own"
position = 3
signature = "i(p,p)"
args = [{ image = "self" },
        { constant = "given", address = true }]
result = { constant = "pair_sum" }
result_type = "integer"
)d";

// The ones among the eight std_ulogic bytes of two words ('1' is 3).
int32_t ones_in(char*, const char* words) { return int32_t(std::count(words, words + 8, char(3))); }
int32_t sum_of(char*, const Pair* pair) { return pair->lo * 100 + pair->hi; }
int32_t twice(char*, int32_t value) { return 2 * value; }
char* two_numbers(char*, vector_bounds* out, int32_t value) {
    auto* numbers = static_cast<int32_t*>(qni_get_transient_memory(8));
    numbers[0] = numbers[1] = value;
    *out = {0, 1, 1, 2};
    return reinterpret_cast<char*>(numbers);
}
// The '1's of a std_logic vector and the 'a's of a string, each as long as its bounds say.
int32_t ones_of(char*, const char* vector, const vector_bounds* bounds) {
    return int32_t(std::count(vector, vector + bounds->length, char(3)));
}
int32_t letters_a(char*, const char* text, const vector_bounds* bounds) {
    return int32_t(std::count(text, text + bounds->length, 'a'));
}
const auto kArgSubprograms = qni::make_subprogram_table(&two_words, &pair_of, &ones_in, &sum_of, &twice,
                                                        &two_numbers, &ones_of, &letters_a);

int32_t constant_of(TestBench& bench, const char* name) {
    int32_t value;
    std::memcpy(&value, bench.image("") + fixture::offset("fx_layout_args", LayoutItem::Kind::constant, name), 4);
    return value;
}

// What a callee reads without bounds or by address is part of the layout as the data file
// passes it: its size and the kind of its innermost elements (the whole record for a record).
// An argument that differs in either is refused when the file is read, on the argument's line,
// with what the data file passes and what the code reads: the callee would read past it, or
// read its bytes as what they are not. An array passed with its bounds (`a`) is read as far as
// its bounds say, but its elements as the callee's code lays them out: elements of another size
// or innermost kind are refused alike (two-bit words, characters or integers read as std_logic,
// std_logic read as characters).
TEST(CompiledLayout, ArgumentsReadOtherwiseThanTheirCalleeReadsThemAreRefused) {
    compile_once(kArgs);
    const std::string words = "{ result = \"words\" }", given = "{ constant = \"given\", address = true }";
    const std::string vector = "{ vector = \"0110\" }", text = "{ string = \"banana\" }";
    const std::string reads_words =
        " where the code has argument 2 of subprogram 2 of the unit's own table (8 bytes of std_ulogic)";
    const std::string reads_pair = " where the code has argument 2 of subprogram 3 of the unit's own table (8 bytes "
                                   "of record(0: integer; 4: integer; 8 bytes))";
    const std::string reads_logic =
        " where the code has argument 2 of subprogram 6 of the unit's own table (elements of 1 byte of std_ulogic)";
    const std::map<std::string, std::string> item_of = {
        {words, "ones"}, {given, "pair_sum"}, {vector, "ones_given"}, {text, "letters"}};
    const struct {
        const char* what;
        std::string find, replace;
        std::string message;
    } cases[] = {
        {"one element short", words, "{ vector = \"0101111\" }",
         "the data file has argument 2 of subprogram 2 of the unit's own table (array(6 downto 0) of std_ulogic: 7 "
         "bytes of std_ulogic)" + reads_words},
        {"no bytes", words, "{ constant = \"nothing\" }",
         "(array(-1 downto 0) of std_ulogic: 0 bytes of std_ulogic)" + reads_words},
        {"a short literal", words, "{ vector = \"0101\" }",
         "(array(3 downto 0) of std_ulogic: 4 bytes of std_ulogic)" + reads_words},
        {"a string of as many bytes", words, "{ string = \"abcdefgh\" }",
         "(array(1 to 8) of character: 8 bytes of character)" + reads_words},
        {"a constant of another type of as many bytes", words, "{ constant = \"ints\" }",
         "(array(0 to 1) of integer: 8 bytes of integer)" + reads_words},
        {"an earlier result of another type of as many bytes", words, "{ result = \"numbers\" }",
         "(array(0 to 1) of integer: 8 bytes of integer)" + reads_words},
        {"the address of another record of as many bytes", given, "{ constant = \"skewed\", address = true }",
         "the data file has argument 2 of subprogram 3 of the unit's own table (record(0: integer; 4: boolean; 8 "
         "bytes): 8 bytes of record(0: integer; 4: boolean; 8 bytes))" + reads_pair},
        {"the address of an array for a record", given, "{ constant = \"ints\", address = true }",
         "(array(0 to 1) of integer: 8 bytes of integer)" + reads_pair},
        {"words of four std_logic for std_logic", vector, "{ result = \"words\" }",
         "the data file has argument 2 of subprogram 6 of the unit's own table (array(0 to 1) of array(3 downto 0) "
         "of std_ulogic: elements of 4 bytes of std_ulogic)" + reads_logic},
        {"a string for std_logic", vector, "{ string = \"0110\" }",
         "(array(1 to 4) of character: elements of 1 byte of character)" + reads_logic},
        {"an integer array for std_logic", vector, "{ constant = \"ints\" }",
         "(array(0 to 1) of integer: elements of 4 bytes of integer)" + reads_logic},
        {"std_logic for a string", text, "{ vector = \"0101\" }",
         "the data file has argument 2 of subprogram 7 of the unit's own table (array(3 downto 0) of std_ulogic: "
         "elements of 1 byte of std_ulogic) where the code has argument 2 of subprogram 7 of the unit's own table "
         "(elements of 1 byte of character)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string unit = edited(kArgs, {{c.find, c.replace}});
        TestBench bench;
        try {
            bench.add_unit(unit, nullptr, kArgSubprograms.entries);
            bench.elaborate("fx_layout_args");
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.item(), item_of.at(c.find)) << e.what();
            EXPECT_EQ(e.line(), line_of(unit, c.replace)) << e.what();
            EXPECT_NE(e.detail().find("the unit's code was compiled against another layout: "), std::string::npos)
                << e.what();
            EXPECT_NE(e.detail().find(c.message), std::string::npos) << e.what();
            expect_sides_differ(e.detail());
        }
    }
}

// Where the code's callee reads an argument of two layouts (two calls of it, words and integers),
// a call's argument that is neither is set against the one the data file no longer passes.
TEST(CompiledLayout, ArgumentsAreSetAgainstTheCodesLineTheFileNoLongerHas) {
    std::string two_calls = edited(kArgs, {{"unit = \"fx_layout_args\"", "unit = \"fx_layout_args_twice\""}});
    two_calls += "[[elaborate]]\ntable = \"own\"\nposition = 2\nsignature = \"i(p,d)\"\n"
                 "args = [{ image = \"self\" }, { constant = \"ints\" }]\nresult_type = \"integer\"\n";
    compile_once(two_calls);
    const std::string text = edited(two_calls, {{"{ constant = \"ints\" }]", "{ vector = \"0101\" }]"}});
    TestBench bench;
    try {
        bench.add_unit(text, nullptr, kArgSubprograms.entries);
        bench.elaborate("fx_layout_args_twice");
        ADD_FAILURE() << "accepted";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), line_of(text, "{ vector = \"0101\" }")) << e.what();
        EXPECT_NE(e.detail().find("the data file has argument 2 of subprogram 2 of the unit's own table (array(3 "
                                  "downto 0) of std_ulogic: 4 bytes of std_ulogic) where the code has argument 2 of "
                                  "subprogram 2 of the unit's own table (8 bytes of integer)"),
                  std::string::npos)
            << e.what();
    }
}

// A program whose record of a unit's layout holds the same text under another fingerprint was
// built wrongly: that is what the refusal says, with or without call lines.
TEST(CompiledLayout, AFingerprintThatDoesNotMatchItsTextIsNamed) {
    for (const std::string& base : {kCompiled, kCalls}) {
        const std::string text = edited(base, {{"unit = \"fx_layout", "unit = \"fx_misrecorded"}});
        struct Record {
            std::string name, text;
            nelto::engine::CompiledLayout layout;
        };
        static std::list<Record> records;  // registered for good: their places stay
        const auto unit = nelto::engine::parse_unit(text, "compiled.didat");
        const auto layout = nelto::engine::compute_layout(unit);
        Record& record = records.emplace_back(Record{unit.name, nelto::engine::layout_text(unit, layout), {}});
        record.layout = {record.name.c_str(), nelto::engine::layout_fingerprint(unit, layout) + 1, record.text.c_str()};
        nelto::engine::register_compiled_layouts(&record.layout, 1, false);
        TestBench bench;
        try {
            bench.add_unit(text, process_table_of(base == kCompiled ? 2 : 0), kCallSubprograms.entries);
            bench.elaborate(unit.name);
            ADD_FAILURE() << "accepted";
        } catch (const DataFileError& e) {
            EXPECT_NE(e.detail().find("its fingerprint differs from the program's record of it"), std::string::npos)
                << e.what();
        }
    }
}

// What passes the same bytes as the same elements is taken, and so is any call that builds or
// reads nothing in memory, repeated or added, and the calls in another order: the layout holds
// what each callee lays out, not where its call stands.
TEST(CompiledLayout, ArgumentsOfTheSizeAndElementsTheCalleeReadsAreTaken) {
    compile_once(kArgs);
    const std::string words = "{ result = \"words\" }";
    const std::string twice_call = kArgs.substr(kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 4"),
                                                kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 2") -
                                                    kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 4"));
    const std::string ones_call = kArgs.substr(kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 2"),
                                               kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 3") -
                                                   kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 2"));
    const std::string pair_sum_call = kArgs.substr(kArgs.find("[[elaborate]]\ntable = \"own\"\nposition = 3"));
    const std::string first_call = "[[elaborate]]\nname = \"pair\"";
    const std::string vector = "{ vector = \"0110\" }", text = "{ string = \"banana\" }";
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> edits;
        int32_t ones, pair_sum, ones_given = 2, letters = 3;
    } cases[] = {
        {"as built", {}, 8, 405},
        {"a literal of eight std_logic", {{words, "{ vector = \"01010000\" }"}}, 2, 405},
        {"a constant of the words' type", {{words, "{ constant = \"pattern\" }"}}, 6, 405},
        {"an earlier record result for the constant's address",
         {{"{ constant = \"given\", address = true }", "{ result = \"pair\" }"}}, 8, 709},
        {"an ordinary call repeated", {{twice_call, twice_call + twice_call}}, 8, 405},
        {"an ordinary call added before the array results", {{first_call, twice_call + first_call}}, 8, 405},
        {"a call that reads an argument repeated", {{ones_call, ones_call + ones_call}}, 8, 405},
        {"the calls that read arguments in the other order", {{pair_sum_call, ""}, {ones_call, pair_sum_call + ones_call}},
         8, 405},
        {"a longer std_logic literal with its bounds", {{vector, "{ vector = \"1111111\" }"}}, 8, 405, 7},
        {"a std_logic constant of no elements with its bounds", {{vector, "{ constant = \"nothing\" }"}}, 8, 405, 0},
        {"a longer string with its bounds", {{text, "{ string = \"abracadabra\" }"}}, 8, 405, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestBench bench;
        EXPECT_NO_THROW({
            bench.add_unit(edited(kArgs, c.edits), nullptr, kArgSubprograms.entries);
            bench.elaborate("fx_layout_args");
        });
        EXPECT_EQ(constant_of(bench, "twice"), 42);
        EXPECT_EQ(constant_of(bench, "ones"), c.ones);
        EXPECT_EQ(constant_of(bench, "pair_sum"), c.pair_sum);
        EXPECT_EQ(constant_of(bench, "ones_given"), c.ones_given);
        EXPECT_EQ(constant_of(bench, "letters"), c.letters);
    }
}

}  // namespace
