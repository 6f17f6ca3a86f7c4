// Signal references, [[processes]] and [[instances]] of a data file.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {

namespace {

// Parses a full signal reference: an optional "package." prefix, a name, and an optional
// parenthesised index or range, with blanks or tabs allowed between tokens. It is the slow path of
// parse_signal_ref, and every error throws DataFileError quoting the whole reference.
class RefScanner {
public:
    // The scanner keeps references and a view, so it must not outlive the strings passed in.
    RefScanner(std::string_view text, const std::string& path, int line, const std::string& item)
        : text_(text), path_(path), line_(line), item_(item) {}

    SignalRef parse() {
        SignalRef ref;
        ref.line = line_;
        ref.name = word();
        // A dot makes the first word the package. For example, "lib.bus(3)" gives package "lib"
        // and name "bus".
        if (accept('.')) {
            ref.package = ref.name;
            ref.name = word();
        }
        if (accept('(')) {
            Range r;
            r.left = number();
            r.right = r.left;
            r.direction = 0;  // one element: takes the signal's direction when checked
            skip_space();
            // After the first index, a letter starts a direction word, and anything else leaves a
            // one-element slice. For example, "d(7 downto 0)" gives left 7, right 0 and direction
            // -1.
            if (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
                const std::string dir = word();
                if (dir != "to" && dir != "downto") fail("expected 'to' or 'downto'");
                r.direction = dir == "to" ? 1 : -1;
                r.right = number();
            }
            if (!accept(')')) fail("expected ')'");
            // check_signal_ref returns early for packaged references, so such a slice gets
            // direction 1 here rather than keeping 0.
            if (!ref.package.empty() && r.direction == 0) r.direction = 1;
            ref.slice = r;
        }
        skip_space();
        // Leftover text, such as a second ')' or "a b", is rejected.
        if (pos_ != text_.size()) fail("unexpected text after the reference");
        return ref;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw DataFileError(path_, line_, item_, "bad signal reference " + in_quotes(text_) + ": " + problem);
    }
    void skip_space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    // accept skips blanks before testing, so "a . b" and "a(3 )" both parse.
    bool accept(char c) {
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // word collects letters, digits and underscores, then lets is_identifier decide whether they
    // form a valid name. The result is lower-cased, so "A.B" and "a.b" give the same reference.
    std::string word() {
        skip_space();
        const size_t start = pos_;
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        const std::string_view w = text_.substr(start, pos_ - start);
        if (!is_identifier(w)) fail(w.empty() ? "expected a name" : in_quotes(w) + " is not a valid name");
        return to_lower(w);
    }
    // number reads an optional sign and decimal digits into int64 and then requires the value to
    // fit int32. For example, "3000000000" fits int64 but fails as out of range.
    int32_t number() {
        skip_space();
        const size_t start = pos_;
        if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        const std::string_view digits = text_.substr(start, pos_ - start);
        if (!is_integer_text(digits)) fail("expected an index");
        // from_chars does not accept a leading '+', so the sign is dropped first; a '-' is passed
        // through.
        const std::string_view unsigned_digits = digits.front() == '+' ? digits.substr(1) : digits;
        int64_t v = 0;
        const auto [end, ec] =
            std::from_chars(unsigned_digits.data(), unsigned_digits.data() + unsigned_digits.size(), v);
        if (ec != std::errc() || v < INT32_MIN || v > INT32_MAX)
            fail("index " + std::string(digits) + " is out of range");
        return static_cast<int32_t>(v);
    }

    std::string_view text_;
    const std::string& path_;
    int line_;
    const std::string& item_;
    // pos_ only moves forward through text_.
    size_t pos_ = 0;
};

// Gives the words used in error messages. The final return covers a value outside the listed
// cases.
std::string noun_of(ObjectClass cls) {
    switch (cls) {
        case ObjectClass::port: return "port";
        case ObjectClass::signal: return "signal";
        case ObjectClass::parameter: return "parameter";
        case ObjectClass::constant: return "constant";
        case ObjectClass::variable: return "variable";
        case ObjectClass::table: return "table";
    }
    return "object";
}

// The text of a TOML number or boolean as a literal.
std::optional<std::string> scalar_text(const TomlNode& n) {
    if (n.is_integer()) return std::to_string(n.integer_value);
    if (n.is_boolean()) return std::string(n.boolean_value ? "true" : "false");
    if (n.is_floating_point()) {
        char buf[40];
        // %.17g prints enough digits to round-trip a double. For example, 2.0 prints "2" and
        // becomes "2.0". Output that already contains '.', 'e' or 'n' (as in "inf" or "nan") is
        // kept as it is.
        std::snprintf(buf, sizeof buf, "%.17g", n.real_value);
        std::string s = buf;
        if (s.find_first_of(".en") == std::string::npos) s += ".0";  // keep it a real literal
        return s;
    }
    return std::nullopt;
}

// Whether `text`, in any letter case, is `lower`.
bool is_word(std::string_view text, std::string_view lower) {
    // Only ASCII capitals are folded, so lower must already be lower-case.
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i]) != lower[i]) return false;
    return true;
}

// Whether `text` is a literal (as opposed to open or a signal reference); fails on a malformed one.
template <class Fail>
bool is_literal(std::string_view text, const Fail& fail) {
    // text must not be empty, because front() is read; read_instances rejects an empty actual
    // before calling. The cases are tried in order: boolean words, character, string, hex, then
    // numeric. Anything else, such as a name, returns false and is treated as a signal reference.
    // fail is expected to throw.
    if (is_word(text, "true") || is_word(text, "false")) return true;
    const char c = text.front();
    if (c == '\'') {
        const bool one_byte = text.size() == 3;
        // A two-byte character is a UTF-8 sequence whose lead byte is 0xC2 or 0xC3. The mask 0xfe
        // lets both through.
        const bool two_bytes = text.size() == 4 && (static_cast<unsigned char>(text[1]) & 0xfe) == 0xc2;
        const bool ok = (one_byte || two_bytes) && text.back() == '\'';
        if (!ok) fail("bad character literal " + in_quotes(text));
        return true;
    }
    if (c == '"') {
        bool ok = text.size() >= 2 && text.back() == '"';
        // A quote inside the string must be doubled. The loop steps past it and requires that the
        // next byte is a quote and is not the closing one. For example, "a""b" passes and "a"b"
        // fails.
        for (size_t i = 1; ok && i + 1 < text.size(); ++i)
            if (text[i] == '"') ok = text[++i] == '"' && i + 1 < text.size();
        if (!ok) fail("bad string literal " + in_quotes(text));
        return true;
    }
    if ((c == 'x' || c == 'X') && text.size() >= 2 && text[1] == '"') {
        bool ok = text.size() >= 3 && text.back() == '"';
        for (size_t i = 2; ok && i + 1 < text.size(); ++i)
            ok = std::isxdigit(static_cast<unsigned char>(text[i])) || text[i] == '_';
        if (!ok) fail("bad hexadecimal literal " + in_quotes(text));
        return true;
    }
    // Text that looks numeric must be an integer, a real or a time. parse_time's error text is
    // appended to the message when it gives one.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') {
        std::string error;
        if (!is_integer_text(text) && !is_real_text(text) && !parse_time(text, error))
            fail("bad literal " + in_quotes(text) + (error.empty() ? "" : ": " + error));
        return true;
    }
    return false;
}

// Processes and instances share one set of labels.
class LabelSet {
public:
    // The map is seeded with the unit's existing processes and instances, so a new label also
    // clashes with those. The reserve covers the labels about to be added.
    LabelSet(const UnitData& unit, size_t more) {
        lines_.reserve(unit.processes.size() + unit.instances.size() + more);
        for (const auto& p : unit.processes) lines_.emplace(p.name, p.line);
        for (const auto& i : unit.instances) lines_.emplace(i.name, i.line);
    }
    void add(const std::string& label, int line, const FieldReader& f) {
        // emplace keeps the first line on a clash, so the message points at the earlier use.
        // f.fail is expected to throw.
        if (const auto [it, fresh] = lines_.emplace(label, line); !fresh)
            f.fail("name", f.find("name"),
                   "label '" + label + "' is already used on line " + std::to_string(it->second));
    }

private:
    std::unordered_map<std::string, int> lines_;
};

// The formals one association map has named so far: a scan of the few a cell has, a set for a
// long map.
class FormalNames {
public:
    void clear() {
        few_.clear();
        many_.clear();
    }
    // Once more than 16 names have been inserted, all of them are copied into the set, and only
    // the set is consulted after that. insert returns false for a name already present.
    bool insert(const std::string& name) {
        if (!many_.empty()) return many_.insert(name).second;
        if (std::find(few_.begin(), few_.end(), name) != few_.end()) return false;
        few_.push_back(name);
        if (few_.size() > 16) many_.insert(few_.begin(), few_.end());
        return true;
    }

private:
    std::vector<std::string> few_;
    std::set<std::string> many_;
};

}  // namespace

// The fast path handles a bare identifier, or one followed by an unsigned decimal index with no
// blanks. For example, "data(12)" gives name "data" and index 12. Anything else, including blanks,
// signs, ranges or a package, goes to RefScanner.
SignalRef parse_signal_ref(std::string_view text, const std::string& path, int line, const std::string& item) {
    text = trim(text);
    // A whole signal, as most references are, or one element of it by a plain index: "a", "a(3)".
    const size_t open = text.find('(');
    const std::string_view name = text.substr(0, open);
    int32_t index = 0;
    bool plain = is_identifier(name);
    if (plain && open != std::string_view::npos) {
        const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
        // At most 9 digits keeps the index below INT32_MAX. Leading zeros are refused except for
        // "0" itself.
        plain = text.back() == ')' && !digits.empty() && digits.size() <= 9 && (digits[0] != '0' || digits.size() == 1);
        for (size_t k = 0; plain && k < digits.size(); ++k) {
            plain = digits[k] >= '0' && digits[k] <= '9';
            index = index * 10 + (digits[k] - '0');
        }
    }
    if (!plain) return RefScanner(text, path, line, item).parse();
    SignalRef ref;
    ref.name = to_lower(name);
    ref.line = line;
    // Direction 0 is left for check_signal_ref to fill from the signal's type.
    if (open != std::string_view::npos) ref.slice = Range{index, index, 0};  // takes the signal's direction when checked
    return ref;
}

// Resolves an unpackaged reference in names and requires it to be a port or signal. For a slice,
// it also requires an array, fills in direction 0, and checks the direction, non-emptiness and
// bounds. Each fail throws with a prefix such as "port 'clk': ".
void check_signal_ref(SignalRef& ref, const NameIndex& names, const std::string& path, const std::string& item,
                      std::string_view context, std::string_view formal) {
    if (!ref.package.empty()) return;
    const auto fail = [&](const std::string& problem) {
        const std::string named = formal.empty() ? std::string(context) : std::string(context) + " '" + std::string(formal) + "'";
        throw DataFileError(path, ref.line, item, named + ": " + problem);
    };
    const NamedObject* obj = names.find(ref.name);
    if (!obj) fail("'" + ref.name + "' is not a port or signal of this unit");
    if (obj->cls != ObjectClass::port && obj->cls != ObjectClass::signal)
        fail("'" + ref.name + "' is a " + noun_of(obj->cls) + ", not a port or signal");
    if (!ref.slice) return;
    const Type& type = *obj->decl->type;
    if (!type.is_array()) fail("'" + ref.name + "' is not an array; it has no elements to select");
    Range& s = *ref.slice;
    // For example, with a signal typed 7 downto 0, "d(3)" takes direction -1, while "d(0 to 3)"
    // keeps +1 and fails as running the other way.
    if (s.direction == 0) s.direction = type.range.direction;
    const auto shown = [&] { return "'" + ref.name + "(" + describe_range(s) + ")'"; };
    if (s.direction != type.range.direction)
        fail(shown() + " runs the other way than '" + ref.name + "' (" + describe_range(type.range) + ")");
    if (s.length() == 0) fail(shown() + " is an empty slice");
    if (!type.range.contains(s.left) || !type.range.contains(s.right))
        fail(shown() + " is outside the range of '" + ref.name + "' (" + describe_range(type.range) + ")");
}

// Each [[processes]] table needs name, waits and drivers; source_line is optional and defaults to
// 0. Waits are arrays of arrays of references. Drivers are tables with a target reference and an
// optional port flag.
void read_processes(const TomlNode& root, UnitData& unit, const NameIndex& names) {
    const std::vector<const TomlNode*> tables = table_array(root, "processes", unit.path);
    LabelSet labels(unit, tables.size());
    unit.processes.reserve(tables.size());
    for (const TomlNode* table : tables) {
        FieldReader f(*table, unit.path);
        ProcessDecl p;
        p.name = f.name();
        p.line = line_of(f.need("name"));
        f.allow_only({"name", "source_line", "waits", "drivers"});
        labels.add(p.name, p.line, f);
        p.source_line = static_cast<int>(f.integer("source_line", false, 0, INT32_MAX).value_or(0));

        const TomlNode& waits = f.need("waits");
        if (!waits.is_array()) f.fail("waits", &waits, "'waits' must be an array of wait points");
        for (const TomlNode& point : waits.array()) {
            // Wait points are numbered from 1 in messages, for example "wait point 3".
            const std::string context = "wait point " + std::to_string(p.waits.size() + 1);
            if (!point.is_array()) f.fail("waits", &point, context + " must be an array of signal references");
            WaitPoint w;
            for (const TomlNode& ref_node : point.array()) {
                if (!ref_node.is_string())
                    f.fail("waits", &ref_node, context + ": a signal reference must be a string");
                SignalRef ref = parse_signal_ref(ref_node.string(), unit.path, line_of(ref_node), p.name);
                check_signal_ref(ref, names, unit.path, p.name, context);
                w.sensitivity.push_back(std::move(ref));
            }
            p.waits.push_back(std::move(w));
        }

        const TomlNode& drivers = f.need("drivers");
        if (!drivers.is_array())
            f.fail("drivers", &drivers, "'drivers' must be an array of { target = ..., port = ... }");
        std::set<std::pair<std::string, std::string>> targets;
        for (const TomlNode& d : drivers.array()) {
            if (!d.is_table()) f.fail("drivers", &d, "a driver must be a table { target = ..., port = ... }");
            FieldReader df(d, unit.path, p.name);
            df.allow_only({"target", "port"});
            DriverDecl driver;
            const TomlNode& target = df.need("target");
            driver.target = parse_signal_ref(*df.string("target", true), unit.path, line_of(target), p.name);
            driver.port = df.boolean("port").value_or(false);
            check_signal_ref(driver.target, names, unit.path, p.name, "driver");
            // obj is non-null here, because check_signal_ref has already thrown for an unknown
            // unpackaged name.
            if (driver.target.package.empty()) {
                const NamedObject* obj = names.find(driver.target.name);
                if (obj->cls == ObjectClass::port && obj->decl->mode == PortMode::in)
                    df.fail("target", &target,
                            "driver: '" + driver.target.name + "' is an in port and cannot be driven");
            }
            // Duplicates are keyed on package and name only, so "d(0)" and "d(1)" in one process
            // count as two drivers of d.
            if (!targets.emplace(driver.target.package, driver.target.name).second)
                df.fail("target", &target, "the process has two drivers of '" + driver.target.name + "'");
            p.drivers.push_back(std::move(driver));
        }
        unit.processes.push_back(std::move(p));
    }
}

// Reads each [[instances]] table: name and unit, then optional ports and parameters tables. Port
// actuals are classified as open, constant or signal, and signal actuals are checked against
// names. The two FormalNames are reused and cleared for each instance.
void read_instances(const TomlNode& root, UnitData& unit, const NameIndex& names) {
    const std::vector<const TomlNode*> tables = table_array(root, "instances", unit.path);
    LabelSet labels(unit, tables.size());
    unit.instances.reserve(tables.size());
    FormalNames port_names, parameter_names;
    for (const TomlNode* table : tables) {
        FieldReader f(*table, unit.path);
        InstanceDecl inst;
        inst.name = f.name();
        inst.line = line_of(f.need("name"));
        f.allow_only({"name", "unit", "ports", "parameters"});
        labels.add(inst.name, inst.line, f);
        const std::string_view child = f.text("unit");
        if (!is_identifier(child)) f.fail("unit", f.find("unit"), in_quotes(child) + " is not a valid unit name");
        inst.unit = to_lower(child);

        port_names.clear();
        parameter_names.clear();
        // Keys are lower-cased before the duplicate check, so "CLK" and "clk" clash.
        const auto formal_name = [&](const TomlEntry& key, std::string_view what, FormalNames& formals) {
            if (!is_identifier(key.key))
                throw DataFileError(unit.path, line_of(key), inst.name,
                                    std::string(what) + " " + in_quotes(key.key) + " is not a valid name");
            std::string name = to_lower(key.key);
            if (!formals.insert(name))
                throw DataFileError(unit.path, line_of(key), inst.name,
                                    std::string(what) + " '" + name + "' is associated twice");
            return name;
        };

        if (const TomlNode* ports = f.find("ports")) {
            if (!ports->is_table()) f.fail("ports", ports, "'ports' must be a table { formal = \"actual\", ... }");
            // count is the number of entries in the ports table, one association each.
            inst.ports.reserve(ports->count);
            for (const TomlEntry& association : ports->entries()) {
                const TomlNode* node = &association.value;
                PortAssoc a;
                a.port = formal_name(association, "port", port_names);
                a.line = line_of(*node);
                const auto fail = [&](const std::string& problem) {
                    throw DataFileError(unit.path, a.line, inst.name, "port '" + a.port + "': " + problem);
                };
                // A TOML number or boolean becomes a constant with its literal text. A string is
                // trimmed and then tested, in order, for open, a literal, or a signal reference,
                // so "TRUE" is a constant and not a signal.
                if (const auto text = scalar_text(*node)) {
                    a.text = *text;
                    a.actual.kind = Actual::Kind::constant;
                } else if (node->is_string()) {
                    a.text = std::string(trim(node->string()));
                    if (a.text.empty()) fail("the actual is empty");
                    if (is_word(a.text, "open")) {
                        a.actual.kind = Actual::Kind::open;
                    } else if (is_literal(a.text, fail)) {
                        a.actual.kind = Actual::Kind::constant;
                    } else {
                        a.actual.kind = Actual::Kind::signal;
                        a.actual.signal = parse_signal_ref(a.text, unit.path, a.line, inst.name);
                        check_signal_ref(a.actual.signal, names, unit.path, inst.name, "port", a.port);
                    }
                } else {
                    fail("the actual must be a string, a number or true/false");
                }
                inst.ports.push_back(std::move(a));
            }
        }

        if (const TomlNode* params = f.find("parameters")) {
            if (!params->is_table()) f.fail("parameters", params, "'parameters' must be a table { name = value, ... }");
            for (const TomlEntry& association : params->entries()) {
                const TomlNode* node = &association.value;
                ParamAssoc a;
                a.name = formal_name(association, "parameter", parameter_names);
                a.line = line_of(*node);
                // raw keeps the typed value. text holds the string as given or scalar_text's
                // rendering, which exists here because the node is a number or a boolean.
                if (node->is_integer())
                    a.raw = node->integer_value;
                else if (node->is_floating_point())
                    a.raw = node->real_value;
                else if (node->is_boolean())
                    a.raw = node->boolean_value;
                else if (node->is_string())
                    a.raw = std::string(node->string());
                else
                    throw DataFileError(
                        unit.path, a.line, inst.name,
                        "parameter '" + a.name + "': the value must be a string, a number or true/false");
                a.text = node->is_string() ? std::string(node->string()) : *scalar_text(*node);
                inst.parameters.push_back(std::move(a));
            }
        }
        unit.instances.push_back(std::move(inst));
    }
}

}  // namespace nelto::engine::data_file_detail
