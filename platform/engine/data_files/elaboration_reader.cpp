// [[elaborate]]: the subprogram calls the engine makes while elaborating an instance.
#include <algorithm>
#include <climits>
#include <map>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {

namespace {

// 'v' can only be a result and 'o' and 'd' can only be arguments; the other letters can be either.
constexpr std::string_view kResultLetters = "vibrtap";
constexpr std::string_view kArgumentLetters = "pibrtado";

struct Signature {
    // Argument letters are one per entry; 'o' is included here, although no 'args' table is
    // written for it.
    std::string text;  // without spaces
    char result = 'v';
    std::string arguments;  // one letter per argument, 'o' included
};

// Spaces and tabs are dropped first, so "a(p, i, o)" becomes "a(p,i,o)", giving result 'a' and
// arguments "pio". The first check that fails throws through `f`, so later checks see only a
// well-formed prefix.
Signature parse_signature(std::string_view written, const FieldReader& f) {
    Signature sig;
    for (const char c : written)
        if (c != ' ' && c != '\t') sig.text += c;
    const std::string& s = sig.text;
    const auto bad = [&](const std::string& problem) {
        f.fail("signature", f.find("signature"), "bad signature " + in_quotes(written) + ": " + problem);
    };
    // The size test comes first, so s[1] and s.back() are always in range; "v()" passes here but
    // fails later because it has no arguments.
    if (s.size() < 3 || s[1] != '(' || s.back() != ')') bad("expected R(A,A,...)");
    if (kResultLetters.find(s[0]) == std::string_view::npos) bad("the result must be one of v i b r t a p");
    sig.result = s[0];
    const std::string_view args = std::string_view(s).substr(2, s.size() - 3);
    // Letters must sit at even positions and commas at odd ones, so "pi" fails the comma check and
    // "p," fails the trailing-comma check, because there i + 1 equals size - 1.
    for (size_t i = 0; i < args.size(); i += 2) {
        if (kArgumentLetters.find(args[i]) == std::string_view::npos) bad("an argument must be one of p i b r t a d o");
        if (i + 1 < args.size() && args[i + 1] != ',') bad("arguments are separated by commas");
        if (i + 1 == args.size() - 1) bad("an argument is missing after the last comma");
        sig.arguments += args[i];
    }
    // Every subprogram takes the image of its unit first (see check_image_position).
    if (sig.arguments.empty() || sig.arguments[0] != 'p') bad("the first argument must be 'p', the callee's image");
    // For example, "a(p,o)" has one 'o' and is accepted, "i(p,o)" is rejected, and "a(p)" is
    // rejected.
    const auto outs = std::count(sig.arguments.begin(), sig.arguments.end(), 'o');
    if (sig.result == 'a' && outs != 1) bad("an array result needs exactly one 'o' argument");
    if (sig.result != 'a' && outs != 0) bad("only an array result has an 'o' argument");
    return sig;
}

// Whether a value of `type` can be passed, or returned, as `letter`.
bool fits(char letter, const Type& type) {
    // 'b' accepts any scalar whose size is 1, whatever its kind. 'a' and 'd' accept any array.
    // Every letter not listed, which in practice is 'p', accepts any type.
    const bool scalar = type.kind == Type::Kind::scalar;
    switch (letter) {
        case 'i': return scalar && type.scalar == ScalarKind::integer;
        case 'b': return scalar && type.scalar_size() == 1;
        case 'r': return scalar && type.scalar == ScalarKind::real;
        case 't': return scalar && type.scalar == ScalarKind::time;
        case 'a':
        case 'd': return type.is_array();
        default: return true;  // 'p': the address of anything
    }
}

// Whether a result returned as `letter` can be held as `type`: 'p' returns a record by address.
bool result_fits(char letter, const Type& type) {
    // As an argument, 'p' accepts anything, but as a result it must be a record.
    return letter == 'p' ? type.kind == Type::Kind::record : fits(letter, type);
}

std::string result_letter_name(char letter);

std::string letter_name(char letter) {
    switch (letter) {
        case 'p': return "a pointer (p)";
        case 'i': return "an integer (i)";
        case 'b': return "a byte (b)";
        case 'r': return "a real (r)";
        case 't': return "a time (t)";
        case 'a': return "an array (a)";
        case 'd': return "array data (d)";
        // Any other letter is shown as the bare letter.
        default: return std::string(1, letter);
    }
}

std::string result_letter_name(char letter) { return letter == 'p' ? "a record (p)" : letter_name(letter); }

// A single reader serves every [[elaborate]] table of a unit, in file order. results_ therefore
// lets a call use only the results of earlier named calls.
class CallReader {
public:
    CallReader(UnitData& unit, const NameIndex& names) : unit_(unit), names_(names) {}

    ElabCall read(const TomlNode& table) {
        FieldReader f(table, unit_.path);
        ElabCall call;
        // The call's name is read before allow_only, so an unknown field is reported under the
        // call's name. A call without a name uses the table's line.
        if (f.find("name")) {
            call.name = f.name();
            call.line = line_of(f.need("name"));
        } else {
            call.line = f.line();
        }
        f.allow_only({"name", "table", "position", "signature", "args", "result", "result_type"});
        if (!call.name.empty()) {
            // Only earlier named calls are checked; two calls without names never clash.
            if (results_.count(call.name))
                f.fail("name", f.find("name"), "another call is already named '" + call.name + "'");
        }

        const std::string table_name = *f.string("table", true);
        // "own" leaves the package empty. Any other value must be an identifier and is
        // lower-cased, so "Pkg" and "pkg" name the same package.
        if (table_name != "own") {
            if (!is_identifier(table_name))
                f.fail("table", f.find("table"),
                       "'table' must be \"own\" or a package unit name, not " + in_quotes(table_name));
            call.package = to_lower(table_name);
        }
        call.position = static_cast<int>(*f.integer("position", true, 0, INT32_MAX));
        // The position is bounded only for the unit's own table; a position in a package's table
        // is not checked against any size here.
        if (call.package.empty() && call.position >= unit_.subprogram_count)
            f.fail("position", f.find("position"),
                   "position " + std::to_string(call.position) + " is outside the unit's subprogram table (" +
                       std::to_string(unit_.subprogram_count) + " entries)");

        const Signature sig = parse_signature(*f.string("signature", true), f);
        call.signature = sig.text;
        arguments(f, sig, call);
        result(f, sig, call);
        // The name is recorded only after its arguments are read, so a call cannot take its own
        // result. Without a result_type, the entry holds an empty TypeRef, and a later reference
        // to it is rejected as having no result value.
        if (!call.name.empty()) results_[call.name] = call.result_type;
        return call;
    }

private:
    // An 'o' argument gets no table. For "a(p,i,o)", letters is "pi" and 'args' must hold exactly
    // two tables, the first matched to 'p' and the second to 'i'.
    void arguments(const FieldReader& f, const Signature& sig, ElabCall& call) {
        const TomlNode& args = f.need("args");
        if (!args.is_array()) f.fail("args", &args, "'args' must be an array of argument tables");
        std::string letters;
        for (const char c : sig.arguments)
            if (c != 'o') letters += c;
        const std::span<const TomlNode> list = args.array();
        if (list.size() != letters.size())
            f.fail("args", &args,
                   "signature '" + sig.text + "' takes " + std::to_string(letters.size()) +
                       " argument(s) but 'args' has " + std::to_string(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            const TomlNode& node = list[i];
            const std::string context = "argument " + std::to_string(i + 1);
            if (!node.is_table()) f.fail("args", &node, context + " must be a table such as { int = 5 }");
            call.args.push_back(argument(call, node, letters[i], i, f.item_for("args")));
        }
    }

    // The unit whose image the called subprogram takes: empty for the unit's own table.
    std::string callee_of(const ElabCall& call) const {
        // A package named like the unit itself counts as the unit's own table, so "self" is then
        // the image expected.
        return call.package == unit_.name ? std::string() : call.package;
    }

    // What the called subprogram takes as its first argument: the image of its own unit.
    std::string wanted_image(const ElabCall& call) const {
        const std::string callee = callee_of(call);
        return callee.empty() ? "the unit's own subprogram takes the unit's own image (\"self\")"
                              : "a subprogram of package '" + callee + "' takes that package's image";
    }

    // The compiled subprogram reaches its unit's objects through its first argument, at the
    // offsets of that unit's layout: that argument is the callee's image and no other is an
    // image (a later pointer is an object's address or a record, read at its own offsets).
    void check_image_position(const ElabCall& call, const FieldReader& a, std::string_view kind, char letter,
                              size_t index, const std::string& context) const {
        // Argument 1 must be an image. Example: {int = 5} there gives "argument 1: the unit's own
        // subprogram takes the unit's own image ("self") here, not an int".
        if (index == 0 && kind != "image") {
            const TomlNode& value = a.need(kind);
            const std::string name = value.is_string() ? std::string(value.string()) : std::string();
            // Only "int" and "enum" take "an"; every other kind takes "a".
            std::string given = "a" + std::string(kind == "int" || kind == "enum" ? "n " : " ") + std::string(kind);
            if (kind == "param") given = "parameter '" + name + "'";
            if (kind == "constant")
                given = (a.boolean("address").value_or(false) ? "the address of '" : "the value of '") + name + "'";
            if (kind == "result") given = "the result of '" + name + "'";
            a.fail(kind, &value, context + ": " + wanted_image(call) + " here, not " + given);
        }
        if (index > 0 && kind == "image")
            a.fail(kind, a.find(kind),
                   context + ": only argument 1 passes an image, the callee's own; here the subprogram takes " +
                       (letter == 'p' ? "an object's address or a record" : letter_name(letter)));
    }

    CallArg argument(const ElabCall& call, const TomlNode& table, char letter, size_t index, const std::string& item) {
        const std::string context = "argument " + std::to_string(index + 1);
        FieldReader a(table, unit_.path, item);
        // Every kind is tried in this order, and the first two found are named: { real = 1, int =
        // 2 } is reported as having both 'int' and 'real'.
        static constexpr std::string_view kKinds[] = {"int",    "enum",  "real",     "time",   "string",
                                                      "vector", "param", "constant", "result", "image"};
        std::string_view kind;
        for (const auto k : kKinds) {
            if (!a.find(k)) continue;
            if (!kind.empty())
                a.fail(k, a.find(k), context + " has both '" + std::string(kind) + "' and '" + std::string(k) + "'");
            kind = k;
        }
        if (kind.empty())
            a.fail("args", nullptr,
                   context + " needs one of int, enum, real, time, string, vector, param, constant, result, image");
        // Only vector and constant allow a second field, 'type' and 'address' respectively.
        if (kind == "vector")
            a.allow_only({"vector", "type"});
        else if (kind == "constant")
            a.allow_only({"constant", "address"});
        else
            a.allow_only({kind});
        // This runs before any value is read, so an image in the wrong place is reported as such
        // rather than as a mismatch of letters.
        check_image_position(call, a, kind, letter, index, context);

        const TomlNode& value = a.need(kind);
        const auto fail = [&](const std::string& problem) { a.fail(kind, &value, context + ": " + problem); };
        const auto expect_letter = [&](std::string_view letters, const std::string& what) {
            if (letters.find(letter) == std::string_view::npos)
                fail(what + " cannot be passed as " + letter_name(letter));
        };
        const auto name_in = [&](std::string_view field) {
            const std::string text = *a.string(field, true);
            if (!is_identifier(text)) fail(in_quotes(text) + " is not a valid name");
            return to_lower(text);
        };

        CallArg arg;
        arg.line = line_of(table);
        // An int is bounded to 32 bits and needs 'i'; an enum is one byte, 0 to 255, and needs
        // 'b'.
        if (kind == "int" || kind == "enum") {
            const bool is_int = kind == "int";
            expect_letter(is_int ? "i" : "b", is_int ? "an int" : "an enum");
            arg.kind = is_int ? CallArg::Kind::integer : CallArg::Kind::enum_byte;
            arg.integer = *a.integer(kind, true, is_int ? INT32_MIN : 0, is_int ? INT32_MAX : 255);
        } else if (kind == "real") {
            expect_letter("r", "a real");
            arg.kind = CallArg::Kind::real;
            // An integer is accepted and converted, so { real = 2 } passes as 2.0.
            if (value.is_integer())
                arg.real = static_cast<double>(value.integer_value);
            else if (value.is_floating_point())
                arg.real = value.real_value;
            else
                fail("'real' must be a number");
        } else if (kind == "time") {
            expect_letter("t", "a time");
            arg.kind = CallArg::Kind::time;
            std::string error;
            // parse_time returns picoseconds, or sets `error`, which becomes the message.
            const auto ps = parse_time(*a.string("time", true), error);
            if (!ps) fail(error);
            arg.integer = *ps;
        } else if (kind == "string" || kind == "vector") {
            // Both kinds can be passed either whole ('a') or as their data only ('d').
            expect_letter("ad", "a " + std::string(kind));
            arg.kind = CallArg::Kind::vector;
            arg.literal = literal(a, kind, item);
            arg.type = arg.literal.type;
        } else if (kind == "param") {
            arg.kind = CallArg::Kind::parameter;
            arg.name = name_in("param");
            const NamedObject* obj = names_.find(arg.name);
            if (!obj || obj->cls != ObjectClass::parameter) fail("'" + arg.name + "' is not a parameter of this unit");
            arg.type = obj->decl->type;
            if (!fits(letter, *obj->decl->type))
                fail("parameter '" + arg.name + "' (" + describe_type(*obj->decl->type) + ") cannot be passed as " +
                     letter_name(letter));
        } else if (kind == "constant") {
            arg.kind = CallArg::Kind::constant;
            arg.name = name_in("constant");
            arg.address = a.boolean("address").value_or(false);
            const NamedObject* obj = names_.find(arg.name);
            if (!obj || (obj->cls != ObjectClass::constant && obj->cls != ObjectClass::variable &&
                         obj->cls != ObjectClass::table))
                fail("'" + arg.name + "' is not a constant, variable or table of this unit");
            arg.type = obj->decl->type;
            // fits would accept any type for 'p'. Passing by value as 'p' is therefore refused
            // explicitly, with a hint to pass the object's address instead.
            if (arg.address)
                expect_letter("p", "an address");
            else if (!fits(letter, *obj->decl->type) || letter == 'p')
                fail("'" + arg.name + "' (" + describe_type(*obj->decl->type) + ") cannot be passed as " +
                     letter_name(letter) + (letter == 'p' ? "; set address = true to pass its address" : ""));
        } else if (kind == "result") {
            arg.kind = CallArg::Kind::result;
            arg.name = name_in("result");
            const auto it = results_.find(arg.name);
            // results_ holds only earlier calls that have a name; a call with a name but no
            // result_type is present with an empty type.
            if (it == results_.end()) fail("no earlier call is named '" + arg.name + "'");
            if (!it->second) fail("the call '" + arg.name + "' has no result value");
            arg.type = it->second;
            if (!fits(letter, *it->second))
                fail("the result of '" + arg.name + "' (" + describe_type(*it->second) + ") cannot be passed as " +
                     letter_name(letter));
        } else {  // image: the image the called subprogram belongs to, the unit's own ("self", or
                  // the unit's own name) to its own table, a package's to that package's table
            expect_letter("p", "an image");
            arg.kind = CallArg::Kind::image;
            const std::string text = *a.string("image", true);
            // "self" leaves the name empty, and so does the unit's own name after this step.
            // Either way it is compared with callee_of, which is empty for the own table.
            if (text != "self") arg.name = name_in("image");
            if (arg.name == unit_.name) arg.name.clear();
            if (arg.name != callee_of(call))
                fail(wanted_image(call) + ", not " +
                     (arg.name.empty() ? "the unit's own image (\"self\")" : "the image of '" + arg.name + "'"));
        }
        return arg;
    }

    // {string = "abc"} (a STRING, 1 to n) or {vector = "0101", type = "..."} (by default
    // std_logic_vector(n-1 downto 0)).
    Value literal(const FieldReader& a, std::string_view kind, const std::string& item) {
        const TomlNode& value = a.need(kind);
        // A string literal is read as the built-in string type, indexed from 1 to n.
        if (kind == "string") return value_from_toml(value, builtin_type("string"), unit_.path, item);
        if (const TomlNode* type_node = a.find("type")) {
            const TypeRef type =
                parse_type(*a.string("type", true), unit_.types, unit_.path, line_of(*type_node), item);
            if (!type->is_array())
                a.fail("type", type_node, "a vector's type must be an array type, not " + describe_type(*type));
            return value_from_toml(value, type, unit_.path, item);
        }
        Value v = value_from_toml(value, builtin_type("std_logic_vector"), unit_.path, item);
        // The literal keeps its length but is re-indexed descending: "0101" gives n = 4 and the
        // type std_logic_vector(3 downto 0).
        const int32_t n = v.type->range.length();
        v.type = constrain(builtin_type("std_logic_vector"), Range{n - 1, 0, -1}, unit_.path, line_of(value), item);
        return v;
    }

    void result(const FieldReader& f, const Signature& sig, ElabCall& call) {
        const TomlNode* target = f.find("result");
        const TomlNode* type_node = f.find("result_type");
        // A 'v' call may have neither a target nor a result_type.
        if (sig.result == 'v') {
            if (target) f.fail("result", target, "a call with signature '" + sig.text + "' returns nothing");
            if (type_node) f.fail("result_type", type_node, "a call with signature '" + sig.text + "' returns nothing");
            return;
        }
        // A named call needs a result_type even without a target, because a later call may take
        // its result.
        if (!type_node && (target || !call.name.empty()))
            f.fail("result_type", nullptr, "missing field 'result_type' (the call's result is used)");
        if (type_node) {
            call.result_type = parse_type(*f.string("result_type", true), unit_.types, unit_.path, line_of(*type_node),
                                          f.item_for("result_type"));
            if (!result_fits(sig.result, *call.result_type))
                f.fail("result_type", type_node,
                       describe_type(*call.result_type) + " does not match the signature's result, " +
                           result_letter_name(sig.result));
        }
        if (!target) return;
        if (!target->is_table())
            f.fail("result", target, "'result' must be { constant = ... } or { instance = ..., parameter = ... }");
        // Faults inside the target table are named after the call, or after "result" when the call
        // has no name.
        FieldReader r(*target, unit_.path, f.item_for("result"));
        const auto name_in = [&](std::string_view field) {
            const std::string text = *r.string(field, true);
            if (!is_identifier(text)) r.fail(field, r.find(field), in_quotes(text) + " is not a valid name");
            return to_lower(text);
        };
        if (r.find("constant")) {
            r.allow_only({"constant"});
            call.result.kind = CallTarget::Kind::constant;
            call.result.name = name_in("constant");
            const NamedObject* obj = names_.find(call.result.name);
            // A table may be passed as an argument, but only a constant or variable may receive a
            // result.
            if (!obj || (obj->cls != ObjectClass::constant && obj->cls != ObjectClass::variable))
                r.fail("constant", r.find("constant"),
                       "'" + call.result.name + "' is not a constant or variable of this unit");
            if (!result_fits(sig.result, *obj->decl->type))
                r.fail("constant", r.find("constant"),
                       "'" + call.result.name + "' (" + describe_type(*obj->decl->type) + ") cannot hold " +
                           result_letter_name(sig.result));
            // The letter's check alone would let any array hold an array result, so the declared
            // result_type must also share the target's base type.
            if (call.result_type && !same_base_type(*call.result_type, *obj->decl->type))
                f.fail("result_type", type_node,
                       "the result's type, " + describe_type(*call.result_type) + ", is not the type of '" +
                           call.result.name + "' (" + describe_type(*obj->decl->type) + ")");
        } else {
            // A table with neither "constant" nor "instance" fails here with a missing 'instance'
            // field. The parameter's name is only read as an identifier and is not looked up.
            r.allow_only({"instance", "parameter"});
            call.result.kind = CallTarget::Kind::child_parameter;
            call.result.instance = name_in("instance");
            call.result.name = name_in("parameter");
            // The instance is looked up in unit_.instances, so those must already be read when
            // this runs.
            const bool known = std::any_of(unit_.instances.begin(), unit_.instances.end(),
                                           [&](const InstanceDecl& i) { return i.name == call.result.instance; });
            if (!known)
                r.fail("instance", r.find("instance"),
                       "'" + call.result.instance + "' is not an instance of this unit");
        }
    }

    UnitData& unit_;
    const NameIndex& names_;
    std::map<std::string, TypeRef> results_;  // named calls so far and their result types
};

}  // namespace

void read_elaboration(const TomlNode& root, UnitData& unit, const NameIndex& names) {
    CallReader reader(unit, names);
    // Calls are read and appended in file order, which is also the order later calls rely on when
    // they name earlier results.
    for (const TomlNode* table : table_array(root, "elaborate", unit.path))
        unit.elaboration.push_back(reader.read(*table));
}

}  // namespace nelto::engine::data_file_detail
