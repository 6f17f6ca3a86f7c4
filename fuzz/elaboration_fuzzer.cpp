// libFuzzer target for elaboration: the input is the data file of a unit that a fixed top
// instantiates (fuzz/elaboration_harness.h). Whatever it says, elaboration either builds the
// design or refuses it with a data-file error; a crash, a hang or a leak is a finding.
//
// Byte edits of a data file break its TOML almost always, which leaves the fuzzer in the TOML
// parser (the data-file fuzzer's ground). So an input that reads as TOML is mutated as a TOML
// tree instead: a string replaced by another under the same key or by a word for that key (a
// name of the fixed top, a mode, a type, an image, `open` or a literal for a port map's actual),
// an integer by an edge value, a declaration copied under a new name, an array element or a
// table's key copied or removed; the tree is written back as TOML. The unit's own name stays (the
// top instantiates `fz_unit`), and a call given another table takes that table's image half the
// time. One mutation in eight is a byte edit, kept when the text stays TOML. At exit the fuzzer
// says how many inputs read as a unit and went to elaboration, and how many elaborated.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <toml++/toml.h>

#include "fuzz/elaboration_harness.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

// Words a string under a key may take besides the strings under the same key elsewhere in the
// file: the names of the fixed top and the words of the format, so that most edits still read
// as a unit and go on to elaboration.
struct Words {
    const char* key;
    std::vector<const char*> words;
};
const Words kWords[] = {
    {"mode", {"in", "out", "inout", "buffer"}},
    {"kind", {"architecture", "package"}},
    {"type", {"std_logic", "std_logic_vector(3 downto 0)", "std_logic_vector(7 downto 0)", "integer", "real",
              "boolean", "natural", "bit"}},
    {"result_type", {"integer", "real", "boolean", "std_logic"}},
    {"unit", {"fz_unit", "fz_leaf", "fz_pkg", "fz_top"}},
    {"table", {"own", "fz_pkg", "fz_unit", "fz_leaf"}},
    {"image", {"self", "fz_pkg", "fz_unit", "fz_leaf"}},
    {"signature", {"i(p,i)", "r(p,r)", "i(p,r)", "v(p)"}},
    {"", {"clk", "bus", "gsr", "fz_pkg.gsr", "d", "n", "q", "io", "b", "s", "dut", "leaf", "width"}},  // names
};
// A port map's actual may also be open or a literal.
const std::vector<const char*> kActualWords = {"open", "'1'", "'0'", "x\"0F\"", "d", "q", "s", "clk", "fz_pkg.gsr"};
// Keys that a unit may leave out: removing one mostly changes what elaboration builds instead of
// stopping the reader.
const std::set<std::string> kOptional = {"initial",   "resolved",  "port",      "result",    "result_type",
                                         "subprograms", "ports",  "signals",   "constants", "parameters",
                                         "processes", "instances", "elaborate"};
constexpr int64_t kIntegers[] = {0, 1, -1, 2, 3, 7, 8, 64, 1000, 2147483647, -2147483648LL, 4294967296LL};

// Where a value lies: the table keys down to it, arrays skipped ("ports.mode" for a port's
// mode, "instances.ports.d" for the actual of formal `d`).
struct Place {
    std::string key;   // of the nearest table member above it
    std::string path;  // empty for the root table
    toml::table* table;  // the table it lies in (through arrays)
};

struct Leaf : Place {
    toml::node* node;
};

// A key of a table, and the table's path.
struct Key {
    toml::table* table;
    const std::string* path;
    std::string key;
};

// The root's header, which every unit has and which names the unit the top instantiates.
bool is_header(const std::string& path) {
    return path == "format" || path == "unit" || path == "kind" || path == "source";
}

struct Tree {
    std::vector<Leaf> leaves;  // strings, integers, floats, booleans
    std::vector<toml::array*> arrays;
    std::vector<std::pair<toml::table*, std::string>> tables;  // with their paths

    void collect(toml::node& node, const Place& place) {
        if (auto* table = node.as_table()) {
            tables.emplace_back(table, place.path);
            for (auto&& [name, child] : *table) {
                const std::string key(name.str());
                collect(child, {key, place.path.empty() ? key : place.path + "." + key, table});
            }
        } else if (auto* array = node.as_array()) {
            arrays.push_back(array);
            for (auto& child : *array) collect(child, place);
        } else {
            leaves.push_back({place, &node});
        }
    }

    // Every key of every table but the root's header.
    std::vector<Key> keys() const {
        std::vector<Key> found;
        for (const auto& [t, path] : tables)
            for (auto&& [name, value] : *t) {
                std::string key(name.str());
                if (!path.empty() || !is_header(key)) found.push_back({t, &path, std::move(key)});
            }
        return found;
    }
};

bool is_actual(const Leaf& leaf) { return leaf.path.starts_with("instances.ports."); }

// A call's image arguments set to those of `table`'s subprograms.
void take_image_of(toml::table& call, const std::string& table) {
    if (auto* args = call.get_as<toml::array>("args"))
        for (auto& arg : *args)
            if (auto* image = arg.is_table() ? arg.as_table()->get_as<std::string>("image") : nullptr)
                *image = table == "own" ? "self" : table;
}

// One edit of the tree; false when the tree has nothing it applies to.
bool edit(toml::table& root, std::minstd_rand& random) {
    Tree tree;
    tree.collect(root, {"", "", &root});
    const auto pick = [&](size_t count) { return size_t(random() % count); };
    std::vector<toml::array*> filled;
    for (toml::array* a : tree.arrays)
        if (!a->empty()) filled.push_back(a);
    switch (random() % 10) {
        case 0: case 1: case 2: case 3: {  // a string takes another under the same key, or a word
            std::vector<const Leaf*> strings;
            for (const Leaf& leaf : tree.leaves)
                if (leaf.node->is_string() && leaf.path != "unit") strings.push_back(&leaf);  // the top names it
            if (strings.empty()) return false;
            const Leaf& target = *strings[pick(strings.size())];
            std::vector<std::string> choices;
            for (const Leaf* other : strings)
                if (other->key == target.key) choices.push_back(other->node->as_string()->get());
            const Words* words = &kWords[std::size(kWords) - 1];
            for (const Words& w : kWords)
                if (target.key == w.key) words = &w;
            const auto& extra = is_actual(target) ? kActualWords : words->words;
            choices.insert(choices.end(), extra.begin(), extra.end());
            const std::string& chosen = choices[pick(choices.size())];
            *target.node->as_string() = chosen;
            if (target.path == "elaborate.table" && random() % 2) take_image_of(*target.table, chosen);
            return true;
        }
        case 4: {  // an integer takes an edge value, or moves by one
            std::vector<toml::value<int64_t>*> integers;
            for (const Leaf& leaf : tree.leaves)
                if (auto* i = leaf.node->as_integer(); i && leaf.path != "format") integers.push_back(i);
            if (integers.empty()) return false;
            auto& target = *integers[pick(integers.size())];
            if (random() % 2) target = kIntegers[pick(std::size(kIntegers))];
            else target = target.get() + (random() % 2 ? 1 : -1);
            return true;
        }
        case 5: case 6: {  // an array element copied next to itself: a declaration (renamed), a wait list
            if (filled.empty()) return false;
            toml::array& array = *filled[pick(filled.size())];
            const size_t at = pick(array.size());
            array[at].visit([&](const auto& element) {
                auto copy = element;  // before the array moves its elements
                if constexpr (std::is_same_v<decltype(copy), toml::table>)
                    if (auto* name = copy.template get_as<std::string>("name"))
                        *name = name->get() + "_" + std::to_string(at);
                array.insert(array.cbegin() + ptrdiff_t(at), std::move(copy));
            });
            return true;
        }
        case 7: {  // an array element removed
            if (filled.empty()) return false;
            toml::array& array = *filled[pick(filled.size())];
            array.erase(array.cbegin() + ptrdiff_t(pick(array.size())));
            return true;
        }
        case 8: {  // a key removed from a table, mostly one that a unit may leave out
            const std::vector<Key> keys = tree.keys();
            std::vector<const Key*> optional;
            for (const Key& k : keys)
                if (kOptional.count(k.key)) optional.push_back(&k);
            if (keys.empty()) return false;
            const Key& k =
                !optional.empty() && random() % 4 ? *optional[pick(optional.size())] : keys[pick(keys.size())];
            k.table->erase(k.key);
            return true;
        }
        default: {  // a key and its value copied into another table, mostly one of the same place
            const std::vector<Key> keys = tree.keys();
            if (keys.empty()) return false;
            const Key& from = keys[pick(keys.size())];
            std::vector<toml::table*> alike;
            for (const auto& [t, path] : tree.tables)
                if (path == *from.path && t != from.table) alike.push_back(t);
            toml::table& to = !alike.empty() && random() % 4 ? *alike[pick(alike.size())]
                                                             : *tree.tables[pick(tree.tables.size())].first;
            from.table->get(from.key)->visit([&](const auto& value) {
                auto copy = value;  // before `to` replaces it, when it is the same key of the same table
                to.insert_or_assign(from.key, std::move(copy));
            });
            return true;
        }
    }
}

struct Reach {
    uint64_t inputs = 0, read = 0, elaborated = 0;
    ~Reach() {
        std::fprintf(stderr,
                     "elaboration_fuzzer: %llu inputs, %llu read as a unit and went to elaboration, %llu elaborated\n",
                     (unsigned long long)inputs, (unsigned long long)read, (unsigned long long)elaborated);
    }
} reach;

}  // namespace

namespace {

std::optional<toml::table> read_toml(const uint8_t* data, size_t size) {
    try {
        return toml::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const toml::parse_error&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
    std::minstd_rand random(seed);
    std::optional<toml::table> root = read_toml(data, size);
    if (!root) return LLVMFuzzerMutate(data, size, max_size);  // an input of another kind
    if (random() % 8 == 0) {
        // A byte edit is kept only while the text stays TOML: the corpus stays data files.
        std::vector<uint8_t> bytes(data, data + size);
        bytes.resize(max_size);
        const size_t edited = LLVMFuzzerMutate(bytes.data(), size, max_size);
        if (read_toml(bytes.data(), edited)) {
            std::memcpy(data, bytes.data(), edited);
            return edited;
        }
    }
    for (int tries = 0; tries < 4 && !edit(*root, random); ++tries) {
    }
    std::ostringstream text;
    text << *root << '\n';
    const std::string out = text.str();
    if (out.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto result = nelto::fuzz::elaborate_under_fixed_top(
        std::string_view(reinterpret_cast<const char*>(data), size), NELTO_SOURCE_DIR);
    ++reach.inputs;
    if (result.read) ++reach.read;
    if (result.outcome == nelto::fuzz::Outcome::elaborated) ++reach.elaborated;
    return 0;
}
