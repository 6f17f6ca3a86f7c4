// The plain-form reader of data files against the full TOML parser: whatever it reads must
// read exactly as the full parser reads it (values, kinds, lines, the order of keys), what lies
// outside the plain form must be left to the full parser, and both must keep to the same bounds.
#include "platform/engine/data_files/toml_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "platform/engine/data_files/data_file.h"

namespace nelto::engine::data_file_detail {
namespace {

const std::filesystem::path kSourceDir = NELTO_SOURCE_DIR;

std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tree as text, one line per value with its line number, keys with theirs.
void describe(const TomlNode& n, std::string& out, int depth) {
    out += std::string(size_t(depth) * 2, ' ') + "@" + std::to_string(n.line) + " ";
    switch (n.kind) {
        case TomlNode::Kind::string: out += "string [" + std::string(n.string()) + "]\n"; return;
        case TomlNode::Kind::integer: out += "integer " + std::to_string(n.integer_value) + "\n"; return;
        case TomlNode::Kind::floating_point: out += "real " + std::to_string(n.real_value) + "\n"; return;
        case TomlNode::Kind::boolean: out += n.boolean_value ? "true\n" : "false\n"; return;
        case TomlNode::Kind::date_time: out += "date\n"; return;
        case TomlNode::Kind::array:
            out += "array\n";
            for (const TomlNode& e : n.array()) describe(e, out, depth + 1);
            return;
        case TomlNode::Kind::table:
            out += "table\n";
            for (const TomlEntry& e : n.entries()) {
                out += std::string(size_t(depth) * 2 + 1, ' ') + std::string(e.key) + " @" + std::to_string(e.line) + "\n";
                describe(e.value, out, depth + 1);
            }
            return;
    }
}

std::string describe(const TomlTree& tree) {
    std::string out;
    describe(tree.root(), out, 0);
    return out;
}

std::optional<TomlTree> plain(std::string_view text) {
    TomlTree tree;
    if (!read_plain_toml(text, tree)) return std::nullopt;
    return tree;
}

// The full parser's reading, or nullopt when it (or the bounds check before it) refuses the text.
std::optional<TomlTree> full(std::string_view text) {
    try {
        return read_full_toml(text, "test");
    } catch (const DataFileError&) {
        return std::nullopt;
    }
}

void expect_same(const TomlTree& mine, const TomlTree& theirs) {
    EXPECT_TRUE(mine.root() == theirs.root());
    EXPECT_EQ(describe(mine), describe(theirs));
}

// Reads as the full parser does whenever the plain reader takes the text.
void expect_same_when_plain(std::string_view text) {
    const auto mine = plain(text);
    if (!mine) return;
    const auto theirs = full(text);
    ASSERT_TRUE(theirs) << "the plain reader took text the full parser refuses:\n" << text;
    expect_same(*mine, *theirs);
}

TEST(PlainToml, ReadsEveryDataFileOfTheProgramAsTheFullParser) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir / "vesk")) {
        if (entry.path().extension() != ".didat") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string text = read_text(entry.path());
        const auto mine = plain(text);
        // The generators write the plain form: a file outside it would be read the slow way.
        ASSERT_TRUE(mine) << "not in the plain form";
        expect_same(*mine, *full(text));
        ++files;
    }
    EXPECT_GT(files, 300);
}

TEST(PlainToml, ReadsTheTestFixturesAsTheFullParser) {
    for (const char* dir : {"tests/fixtures", "tests/engine/fixtures"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir / dir)) {
            if (entry.path().extension() != ".didat") continue;
            SCOPED_TRACE(entry.path().string());
            expect_same_when_plain(read_text(entry.path()));
        }
}

struct PlainCase {
    const char* name;
    std::string text;
};

// Texts in the plain form, each with features the generators may use.
const PlainCase kPlain[] = {
    {"empty", ""},
    {"comments only", "# one\n\n   # two\n"},
    {"no final line end", "a = 1"},
    {"scalars", "s = \"text with 'quotes' and\ttab\"\nl = 'x\"0F\"'\ni = -42\nz = 0\nm = -0\nt = true\nf = false\n"},
    {"integer limits", "big = 9223372036854775807\nsmall = -9223372036854775808\n"},
    {"keys", "a-b_1 = 1\n2x = 2\n123 = 3\n  indented=4 # comment\n"},
    {"empty strings", "a = \"\"\nb = ''\nc = \"\"\"\"\"\"\n"},
    {"multi-line string", "t = \"\"\"record(a: integer,\n  b: integer)\"\"\"\nafter = 1\n"},
    {"multi-line string, no first line end", "t = \"\"\"one\ntwo\n\"\"\"\nafter = 1\n"},
    {"arrays", "a = []\nb = [1, 2, 3,]\nc = [\n  # first\n  \"x\", # tail\n\n  [1, [2, []]],\n  { k = 1 },\n]\n"},
    {"inline tables", "p = {}\nq = { a = \"x\", b = [1, 2], c = { d = true } }\n"},
    {"array of tables", "f = 1\n\n[[ports]]\nname = \"a\"\n\n[[signals]]\nname = \"s\"\n[[ports]]\n# gap\nname = \"b\"\n"},
    {"empty table of an array", "[[x]]\n[[x]]\na = 1\n"},
    {"same key in two tables", "[[x]]\na = 1\n[[x]]\na = 2\n"},
};

TEST(PlainToml, ReadsThePlainFormAsTheFullParser) {
    for (const PlainCase& c : kPlain) {
        SCOPED_TRACE(c.name);
        const auto mine = plain(c.text);
        ASSERT_TRUE(mine) << "refused";
        const auto theirs = full(c.text);
        ASSERT_TRUE(theirs);
        expect_same(*mine, *theirs);
    }
}

// Texts outside the plain form, valid TOML or not: left to the full parser.
const PlainCase kNotPlain[] = {
    {"float", "a = 1.5\n"},
    {"exponent", "a = 1e5\n"},
    {"plus", "a = +1\n"},
    {"underscore", "a = 1_000\n"},
    {"hexadecimal", "a = 0x1F\n"},
    {"leading zero", "a = 01\n"},
    {"overflow", "a = 9223372036854775808\n"},
    {"negative overflow", "a = -9223372036854775809\n"},
    {"date", "a = 1979-05-27\n"},
    {"time", "a = 07:32:00\n"},
    {"inf", "a = inf\n"},
    {"escape", "a = \"x\\ty\"\n"},
    {"backslash in a literal string", "a = 'x\\y'\n"},
    {"multi-line literal", "a = '''x'''\n"},
    {"quote in a multi-line string", "a = \"\"\"x\"y\"\"\"\n"},
    {"quote after a multi-line string", "a = \"\"\"x\"\"\"\"\n"},
    {"unterminated string", "a = \"x\n"},
    {"line end in a string", "a = 'x\ny'\n"},
    {"CR LF", "a = 1\r\n"},
    {"non-ASCII", "a = \"\xc3\xa9\"\n"},
    {"control byte", "a = \"\x01\"\n"},
    {"control byte in a comment", "# \x7f\na = 1\n"},
    {"table header", "[t]\na = 1\n"},
    {"dotted header", "[[a.b]]\n"},
    {"spaced header", "[[ a ]]\n"},
    {"dotted key", "a.b = 1\n"},
    {"quoted key", "\"a\" = 1\n"},
    {"key twice", "a = 1\na = 2\n"},
    {"key twice in a header table", "[[x]]\na = 1\nb = 2\na = 3\n"},
    {"key twice in an inline table", "a = { b = 1, b = 2 }\n"},
    {"header names a key", "x = 1\n[[x]]\n"},
    {"header names a static array", "x = [{ a = 1 }]\n[[x]]\n"},
    {"trailing comma in an inline table", "a = { b = 1, }\n"},
    {"line end in an inline table", "a = { b = 1,\n c = 2 }\n"},
    {"line end in an array in an inline table", "a = { b = [1,\n2] }\n"},
    {"comment in an inline table", "a = { b = [1, # c\n] }\n"},
    {"two values on a line", "a = 1 b = 2\n"},
    {"text after a header", "[[x]] a = 1\n"},
    {"missing value", "a =\n"},
    {"missing key", "= 1\n"},
    {"missing comma", "a = [1 2]\n"},
    {"leading comma", "a = [, 1]\n"},
    {"unclosed array", "a = [1, 2\n"},
    {"bad word", "a = truth\n"},
    {"too deep", "a = " + std::string(64, '[') + std::string(64, ']') + "\n"},
};

TEST(PlainToml, LeavesEverythingElseToTheFullParser) {
    for (const PlainCase& c : kNotPlain) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(plain(c.text));
    }
}

// ---- bounds --------------------------------------------------------------------------------

std::string repeat(std::string_view piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The same text with CR LF line ends: outside the plain form, so the full parser reads it.
std::string with_cr_lf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// What reading `text` as a data file says, in both forms; "" when it is read.
std::string refusal(std::string_view text) {
    try {
        (void)read_toml(text, "test.didat");
        return "";
    } catch (const DataFileError& e) {
        return e.what();
    }
}

// Nesting by levels of `kinds` ('k' a key, '[' an array, '{' an inline table), the first after
// `head`, which leaves the text `base` levels deep; the kinds after `first` repeat `cycle`.
struct NestingCase {
    const char* name;
    std::string head;
    size_t base;
    std::string first;
    std::string cycle;
};

const NestingCase kNesting[] = {
    {"arrays", "", 0, "k", "["},
    {"inline tables", "", 0, "", "k{"},
    {"arrays of inline tables", "", 0, "", "k[{"},
    {"inline tables in a [[table]]", "f = 1\n\n[[x]]\n", 2, "", "k{"},
    {"arrays in a [[table]]", "[[x]]\n", 2, "k", "["},
};

// The case's text whose deepest level is `depth`.
std::string nested(const NestingCase& c, size_t depth) {
    std::string text = c.head, closing;
    char kind = 0;
    for (size_t level = c.base + 1, k = 0; level <= depth; ++level, ++k) {
        kind = k < c.first.size() ? c.first[k] : c.cycle[(k - c.first.size()) % c.cycle.size()];
        if (kind == 'k') {
            text += "a = ";
        } else {
            text += kind;
            closing.insert(closing.begin(), kind == '[' ? ']' : '}');
        }
    }
    if (kind == 'k') text += "1";
    return text + closing + "\n";
}

TEST(PlainToml, BothReadersTakeTheSameNesting) {
    for (const NestingCase& c : kNesting) {
        SCOPED_TRACE(c.name);
        const std::string deepest = nested(c, kMaxNesting);
        const auto mine = plain(deepest);
        const auto theirs = full(deepest);
        EXPECT_TRUE(mine && theirs) << deepest;
        if (mine && theirs) expect_same(*mine, *theirs);
        EXPECT_EQ(refusal(with_cr_lf(deepest)), "");

        const std::string too_deep = nested(c, kMaxNesting + 1);
        EXPECT_FALSE(plain(too_deep));
        const std::string line = std::to_string(1 + std::count(c.head.begin(), c.head.end(), '\n'));
        for (const std::string& text : {too_deep, with_cr_lf(too_deep)})
            EXPECT_EQ(refusal(text),
                      "test.didat:" + line + ": the file nests more than 64 levels deep (arrays, inline tables, dotted keys)");
    }
}

// Texts of exactly `n` values of one kind; `line(n)` is where the n-th value stands.
struct ValueCase {
    const char* name;
    std::function<std::string(size_t n)> text;
    std::function<size_t(size_t n)> line;
};

const ValueCase kValues[] = {
    {"integers in an array on one line", [](size_t n) { return "q = [" + repeat("1, ", n - 1) + "]\n"; },
     [](size_t) { return size_t{1}; }},
    {"integers in an array, one per line", [](size_t n) { return "q = [\n" + repeat("1,\n", n - 1) + "]\n"; },
     [](size_t n) { return n; }},
    {"strings in an array", [](size_t n) { return "q = [" + repeat("'x', ", n - 1) + "]\n"; },
     [](size_t) { return size_t{1}; }},
    {"inline tables in an array",
     [](size_t n) { return "q = [" + repeat("{ a = 1 }, ", (n - 1) / 2) + (n % 2 ? "" : "{}") + "]\n"; },
     [](size_t) { return size_t{1}; }},
    {"keys",
     [](size_t n) {
         std::string text;
         for (size_t i = 0; i < n; ++i) text += "k" + std::to_string(i) + " = 1\n";
         return text;
     },
     [](size_t n) { return n; }},
    {"empty [[tables]]", [](size_t n) { return repeat("[[x]]\n", n); }, [](size_t n) { return n; }},
    {"[[tables]] with a key",
     [](size_t n) { return repeat("[[x]]\na = 1\n", n / 2) + (n % 2 ? "[[x]]\n" : ""); },
     [](size_t n) { return n; }},
};

TEST(PlainToml, BothReadersTakeTheSameNumberOfValues) {
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(c.name);
        const std::string most = c.text(kMaxValues);
        EXPECT_TRUE(plain(most));
        EXPECT_NO_THROW(check_toml_bounds(with_cr_lf(most), "test.didat"));

        const std::string too_many = c.text(kMaxValues + 1);
        EXPECT_FALSE(plain(too_many));
        for (const std::string& text : {too_many, with_cr_lf(too_many)})
            EXPECT_EQ(refusal(text), "test.didat:" + std::to_string(c.line(kMaxValues + 1)) +
                                         ": the file holds more than 1000000 values (keys, array elements, table "
                                         "headers)");
    }
}

// Mutations of a file in the plain form: whatever the plain reader still takes, the full parser
// must take too and read the same. A fixed seed keeps the run the same every time.
TEST(PlainToml, MutatedTextIsReadAsTheFullParserReadsIt) {
    // The documented example (its one real made an integer: reals are outside the plain form).
    std::string base = read_text(kSourceDir / "tests/fixtures/data_files/example.didat");
    base.replace(base.find("1.5"), 3, "15");
    base += R"toml(
[[signals]]
name = "m"
type = """std_logic_vector(
  1 downto 0)"""
t = [ -0, 12, true, 'x"1"', "", [], {}, { a = [ 1, [ 2 ] ] } ]
)toml";
    ASSERT_TRUE(plain(base));
    const std::string alphabet = "[]{}\"'=,.#-+_ \t\n\r\\0129aexfnt";
    std::mt19937 random(23);
    int taken = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = base;
        const int edits = 1 + int(random() % 3);
        for (int k = 0; k < edits; ++k) {
            const size_t at = random() % text.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + ptrdiff_t(at), c); break;
                default: text.erase(at, 1 + random() % 4); break;
            }
        }
        if (plain(text)) ++taken;
        expect_same_when_plain(text);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(taken, 100);  // the test saw the plain reader take mutated text, not only refuse it
}

}  // namespace
}  // namespace nelto::engine::data_file_detail
