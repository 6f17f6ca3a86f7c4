#include "platform/engine/elaboration/elaboration_calls.h"

#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/data_files/data_file.h"
#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/engine_state.h"
#include "platform/engine/core/failure.h"
#include "platform/engine/elaboration/images.h"
#include "platform/engine/elaboration/registered_tables.h"
#include "platform/engine/elaboration/std_standard.h"
#include "platform/engine/layout/layout.h"

namespace nelto::engine {

namespace {

// One C argument as the invoker hands it over.
struct CArg {
    uint64_t bits = 0;
    double real = 0;
};

struct CallResult {
    uint64_t bits = 0;
    double real = 0;
};

template <class T>
T take(const CArg& a) {
    if constexpr (std::is_pointer_v<T>) return reinterpret_cast<T>(static_cast<uintptr_t>(a.bits));
    else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(a.real);
    else return static_cast<T>(a.bits);
}

template <class R>
CallResult wrap(R r) {
    CallResult out;
    if constexpr (std::is_pointer_v<R>) out.bits = reinterpret_cast<uintptr_t>(r);
    else if constexpr (std::is_floating_point_v<R>) out.real = r;
    else out.bits = static_cast<uint64_t>(static_cast<int64_t>(r));
    return out;
}

template <class R, class... A, size_t... I>
CallResult call(qni_subprogram fn, const std::vector<CArg>& args, std::index_sequence<I...>) {
    auto typed = reinterpret_cast<R (*)(A...)>(fn);
    if constexpr (std::is_void_v<R>) {
        typed(take<A>(args[I])...);
        return {};
    } else {
        return wrap(typed(take<A>(args[I])...));
    }
}

template <class R, class... A>
CallResult invoke(qni_subprogram fn, const std::vector<CArg>& args) {
    return call<R, A...>(fn, args, std::index_sequence_for<A...>{});
}

using Invoker = CallResult (*)(qni_subprogram, const std::vector<CArg>&);

using P = char*;
using B = vector_bounds*;
using I = int32_t;
using U8 = uint8_t;
using T = int64_t;
using D = double;

// Signatures in use: result letter, then the argument letters (see the data-file format).
// 'a' stands for two C arguments (data, bounds); 'o' is the bounds record of an array result.
const std::map<std::string, Invoker>& invokers() {
    static const std::map<std::string, Invoker> table = {
        {"v(p)", &invoke<void, P>},
        {"v(p,p)", &invoke<void, P, P>},
        {"v(p,i)", &invoke<void, P, I>},
        {"v(p,p,i)", &invoke<void, P, P, I>},
        {"v(p,p,a)", &invoke<void, P, P, P, B>},
        {"v(p,p,i,i)", &invoke<void, P, P, I, I>},
        {"v(p,p,a,a)", &invoke<void, P, P, P, B, P, B>},
        {"i(p)", &invoke<I, P>},
        {"i(p,i)", &invoke<I, P, I>},
        {"i(p,i,i)", &invoke<I, P, I, I>},
        {"i(p,i,i,i)", &invoke<I, P, I, I, I>},
        {"i(p,a)", &invoke<I, P, P, B>},
        {"i(p,a,i)", &invoke<I, P, P, B, I>},
        {"i(p,a,a)", &invoke<I, P, P, B, P, B>},
        {"i(p,d)", &invoke<I, P, P>},
        {"i(p,b)", &invoke<I, P, U8>},
        {"i(p,r)", &invoke<I, P, D>},
        {"i(p,t)", &invoke<I, P, T>},
        {"b(p)", &invoke<U8, P>},
        {"b(p,i)", &invoke<U8, P, I>},
        {"b(p,i,i)", &invoke<U8, P, I, I>},
        {"b(p,a)", &invoke<U8, P, P, B>},
        {"b(p,a,i)", &invoke<U8, P, P, B, I>},
        {"b(p,a,a)", &invoke<U8, P, P, B, P, B>},
        {"b(p,b,a)", &invoke<U8, P, U8, P, B>},
        {"r(p,r)", &invoke<D, P, D>},
        {"r(p,i)", &invoke<D, P, I>},
        {"t(p,t)", &invoke<T, P, T>},
        {"t(p,i)", &invoke<T, P, I>},
        {"a(p,o,i)", &invoke<P, P, B, I>},
        {"a(p,o,i,i)", &invoke<P, P, B, I, I>},
        {"a(p,o,a)", &invoke<P, P, B, P, B>},
        {"a(p,o,a,i)", &invoke<P, P, B, P, B, I>},
        {"a(p,o,a,a)", &invoke<P, P, B, P, B, P, B>},
        {"a(p,o,d)", &invoke<P, P, B, P>},
        {"a(p,o,a,i,i)", &invoke<P, P, B, P, B, I, I>},
        {"a(p,o,i,i,a,d)", &invoke<P, P, B, I, I, P, B, P>},
        {"a(p,o,i,i,a,d,i)", &invoke<P, P, B, I, I, P, B, P, I>},
        {"p(p,i,i)", &invoke<P, P, I, I>},
        {"i(p,p)", &invoke<I, P, P>},
        // The multiplier configuration package: records by address ('p'), the family first.
        {"p(p,a)", &invoke<P, P, P, B>},
        {"p(p,a,p)", &invoke<P, P, P, B, P>},
        {"i(p,a,p)", &invoke<I, P, P, B, P>},
        {"p(p,a,i,i,i,i,p)", &invoke<P, P, P, B, I, I, I, I, P>},
        {"i(p,a,i,i,i,i,i,i,i,a)", &invoke<I, P, P, B, I, I, I, I, I, I, I, P, B>},
        {"i(p,a,i,i,i,i,i,i,i,i,a)", &invoke<I, P, P, B, I, I, I, I, I, I, I, I, P, B>},
        {"p(p,a,i,i,i,i,i,i,i,i,a)", &invoke<P, P, P, B, I, I, I, I, I, I, I, I, P, B>},
        {"p(p,a,i,i,i,i,i,i,i,i,i,i,i,i,i,a,i,i,i)",
         &invoke<P, P, P, B, I, I, I, I, I, I, I, I, I, I, I, I, I, P, B, I, I, I>},
        {"a(p,o,i,i,i,i,i,i,a,i)", &invoke<P, P, B, I, I, I, I, I, I, P, B, I>},
        // The IP-core models' parameter checks: register, adder/subtractor, counter, adder/subtractor shell.
        {"i(p,i,a,a,i,i,i,i,i,i,i,i,b,b)",
         &invoke<I, P, I, P, B, P, B, I, I, I, I, I, I, I, I, U8, U8>},
        {"i(p,i,i,i,i,i,b,b,b,i,a,a,a,b,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i)",
         &invoke<I, P, I, I, I, I, I, U8, U8, U8, I, P, B, P, B, P, B, U8, I, I, I, I, I, I, I, I, I, I, I, I, I, I,
                 I, I, I, I, I, I, I, I, I, I, I, I, I, I>},
        {"i(p,i,i,a,a,b,a,i,a,a,b,b,b,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i)",
         &invoke<I, P, I, I, P, B, P, B, U8, P, B, I, P, B, P, B, U8, U8, U8, I, I, I, I, I, I, I, I, I, I, I, I, I,
                 I, I, I, I, I>},
        {"i(p,i,i,i,i,i,i,i,a,a,a,a,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i,i)",
         &invoke<I, P, I, I, I, I, I, I, I, P, B, P, B, P, B, P, B, I, I, I, I, I, I, I, I, I, I, I, I, I, I, I, I,
                 I, I, I>},
    };
    return table;
}

// Where an object of the instance's image lies: its declaration and offset.
struct ImageObject {
    const ObjectDecl* decl = nullptr;
    uint32_t offset = 0;
    const char* what = "";  // "parameter", "constant", "variable" or "table"
};

ImageObject find_object(const qni_instance& inst, const std::string& name, bool parameters) {
    const UnitData& u = *inst.unit;
    const Layout& l = *inst.layout;
    if (parameters) {
        for (size_t i = 0; i < u.parameters.size(); ++i)
            if (u.parameters[i].name == name) return {&u.parameters[i], l.parameter_offsets[i], "parameter"};
        return {};
    }
    for (size_t i = 0; i < u.constants.size(); ++i)
        if (u.constants[i].name == name) return {&u.constants[i], l.constant_offsets[i], "constant"};
    for (size_t i = 0; i < u.variables.size(); ++i)
        if (u.variables[i].name == name) return {&u.variables[i], l.variable_offsets[i], "variable"};
    for (size_t i = 0; i < u.tables.size(); ++i)
        if (u.tables[i].name == name) return {&u.tables[i], l.table_offsets[i], "table"};
    return {};
}

// A value kept across calls: scalar bits or array data with bounds, in engine-owned storage.
struct Held {
    TypeRef type;
    char* data = nullptr;
    vector_bounds* bounds = nullptr;
    uint64_t bits = 0;
    double real = 0;
};

// Records the transient blocks taken while it lives (one elaboration call).
class RecordedCall {
public:
    explicit RecordedCall(TransientArena& arena) : arena_(arena) { arena_.begin_recording(); }
    RecordedCall(const RecordedCall&) = delete;
    RecordedCall& operator=(const RecordedCall&) = delete;
    ~RecordedCall() { arena_.end_recording(); }

private:
    TransientArena& arena_;
};

std::string bytes_text(size_t bytes) { return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes"); }

char* owned(size_t bytes) {
    Engine& e = engine();
    e.owned_storage.push_back(std::make_unique<char[]>(bytes ? bytes : 1));
    std::memset(e.owned_storage.back().get(), 0, bytes ? bytes : 1);
    return e.owned_storage.back().get();
}

vector_bounds* owned_bounds(const Type& t) {
    auto* b = reinterpret_cast<vector_bounds*>(owned(sizeof(vector_bounds)));
    *b = {t.range.left, t.range.right, t.range.direction, t.range.length()};
    return b;
}

uint64_t scalar_bits(const char* at, const Type& t) {
    uint64_t v = 0;
    switch (t.scalar_size()) {
        case 1: v = uint8_t(*at); break;
        case 4: {
            int32_t x;
            std::memcpy(&x, at, 4);
            v = uint64_t(int64_t(x));
            break;
        }
        default: std::memcpy(&v, at, 8); break;
    }
    return v;
}

class CallRunner {
public:
    CallRunner(qni_instance& inst, std::map<std::string, std::map<std::string, Value>>& children)
        : inst_(inst), unit_(*inst.unit), children_(children) {}

    void run(const ElabCall& call) {
        auto it = invokers().find(call.signature);
        if (it == invokers().end())
            throw DataFileError(unit_.path, call.line, call.label(),
                                "no invoker for signature '" + call.signature + "'");
        qni_subprogram fn = target_function(call);
        char result_kind = call.signature[0];
        std::string letters = call.signature.substr(2, call.signature.size() - 3);
        std::vector<CArg> args;
        vector_bounds out_bounds{0, -1, 1, 0};
        size_t next = 0;
        for (size_t k = 0; k < letters.size(); k += 2) {
            char letter = letters[k];
            if (letter == 'o') {
                args.push_back({reinterpret_cast<uintptr_t>(&out_bounds), 0});
                continue;
            }
            if (next >= call.args.size())
                throw DataFileError(unit_.path, call.line, call.label(), "too few arguments for the signature");
            add_argument(call, call.args[next++], letter, args);
        }
        if (next != call.args.size())
            throw DataFileError(unit_.path, call.line, call.label(), "too many arguments for the signature");

        Engine& e = engine();
        e.current_instance = &inst_;
        e.current_process = Engine::kNoProcess;
        e.current_source = nullptr;
        {
            // The blocks the callee takes are recorded, so that its result is copied only as far
            // as the block it built reaches.
            const RecordedCall recorded(e.transient);
            CallResult r = it->second(fn, args);
            if (const std::string held = e.release_held(); !held.empty())
                fail_run("elaboration call '" + call.label() + "' returned without giving back " + held);
            store_result(call, result_kind, r, out_bounds);
        }
        e.current_instance = nullptr;
        e.transient.reset();
    }

private:
    qni_subprogram target_function(const ElabCall& call) {
        Engine& e = engine();
        const std::string& unit_name = call.package.empty() ? unit_.name : call.package;
        auto reg = e.units.find(unit_name);
        if (reg == e.units.end())
            throw DataFileError(unit_.path, call.line, call.label(),
                                "unknown package '" + unit_name + "' (not registered)");
        // A package's image (and so its data file and tables) is checked when it is built.
        if (!call.package.empty()) call_package(call, unit_name);
        return registered_subprogram(unit_, call, reg->second);
    }

    // The image of a package that a call names (its table or an image argument); a name that is
    // not a registered package is the call's fault.
    qni_instance* call_package(const ElabCall& call, const std::string& name) {
        Engine& e = engine();
        const std::string& item = call.label();
        if (!e.units.count(name) && name != kStdStandardName)
            throw DataFileError(unit_.path, call.line, item, "unknown package '" + name + "' (not registered)");
        if (e.unit(name).kind != UnitKind::package)
            throw DataFileError(unit_.path, call.line, item, "'" + name + "' is an architecture, not a package");
        return package_instance(name);
    }

    [[noreturn]] void mismatch(const ElabCall& call, char letter, const std::string& what) {
        throw DataFileError(unit_.path, call.line, call.label(),
                            "argument " + what + " does not fit signature letter '" + std::string(1, letter) + "'");
    }

    void add_held(const ElabCall& call, char letter, const Held& h, std::vector<CArg>& args, const std::string& what) {
        bool array = h.type && h.type->is_array();
        if (letter == 'a' || letter == 'd') {
            if (!array) mismatch(call, letter, what);
            args.push_back({reinterpret_cast<uintptr_t>(h.data), 0});
            if (letter == 'a') args.push_back({reinterpret_cast<uintptr_t>(h.bounds), 0});
            return;
        }
        if (array) mismatch(call, letter, what);
        const bool record = h.type && h.type->kind == Type::Kind::record;
        if (letter == 'p') {  // a record by address
            if (!record) mismatch(call, letter, what);
            args.push_back({reinterpret_cast<uintptr_t>(h.data), 0});
            return;
        }
        if (record) mismatch(call, letter, what);
        if (letter == 'r') {
            if (!h.type || h.type->scalar != ScalarKind::real) mismatch(call, letter, what);
            args.push_back({0, h.real});
            return;
        }
        args.push_back({h.bits, 0});
    }

    Held from_image(const ImageObject& o) {
        Held h;
        h.type = o.decl->type;
        char* at = inst_.image + o.offset;
        if (h.type->is_array()) {
            h.data = at;
            h.bounds = owned_bounds(*h.type);
        } else if (h.type->kind == Type::Kind::record) {
            h.data = at;
        } else if (h.type->scalar == ScalarKind::real) {
            std::memcpy(&h.real, at, 8);
        } else {
            h.bits = scalar_bits(at, *h.type);
        }
        return h;
    }

    void add_argument(const ElabCall& call, const CallArg& arg, char letter, std::vector<CArg>& args) {
        using K = CallArg::Kind;
        switch (arg.kind) {
            case K::integer:
            case K::enum_byte:
            case K::time:
                if (letter != 'i' && letter != 'b' && letter != 't') mismatch(call, letter, "integer literal");
                args.push_back({uint64_t(arg.integer), 0});
                return;
            case K::real:
                if (letter != 'r') mismatch(call, letter, "real literal");
                args.push_back({0, arg.real});
                return;
            case K::vector: {
                Held h;
                h.type = arg.literal.type;
                h.data = owned(arg.literal.bytes.size());
                if (!arg.literal.bytes.empty()) std::memcpy(h.data, arg.literal.bytes.data(), arg.literal.bytes.size());
                h.bounds = owned_bounds(*h.type);
                add_held(call, letter, h, args, "literal");
                return;
            }
            case K::parameter:
            case K::constant: {
                ImageObject o = find_object(inst_, arg.name, arg.kind == K::parameter);
                if (!o.decl) throw DataFileError(unit_.path, call.line, arg.name, "no such object in the image");
                if (arg.address) {
                    if (letter != 'p') mismatch(call, letter, "address of " + arg.name);
                    args.push_back({reinterpret_cast<uintptr_t>(inst_.image + o.offset), 0});
                    return;
                }
                add_held(call, letter, from_image(o), args, arg.name);
                return;
            }
            case K::result: {
                auto it = results_.find(arg.name);
                if (it == results_.end())
                    throw DataFileError(unit_.path, call.line, arg.name, "no earlier call has this result name");
                add_held(call, letter, it->second, args, arg.name);
                return;
            }
            case K::image: {
                if (letter != 'p') mismatch(call, letter, "image");
                char* image = arg.name.empty() ? inst_.image : call_package(call, arg.name)->image;
                args.push_back({reinterpret_cast<uintptr_t>(image), 0});
                return;
            }
        }
    }

    void store_result(const ElabCall& call, char kind, const CallResult& r, const vector_bounds& out_bounds) {
        if (kind == 'v' || (!call.result_type && call.result.kind == CallTarget::Kind::none && call.name.empty()))
            return;
        if (!call.result_type) return;
        const Type& type = *call.result_type;
        Held h;
        h.type = call.result_type;
        std::vector<uint8_t> bytes;
        if (kind == 'a') {
            if (!type.is_array()) throw DataFileError(unit_.path, call.line, call.label(), "array result into a scalar");
            uint32_t length = uint32_t(out_bounds.length < 0 ? 0 : out_bounds.length);
            uint32_t per_index = type.element ? type.element->scalar_count() : 1;
            size_t size = size_t(length) * per_index * type.scalar_size();
            if (length != uint32_t(type.range.length()))
                fail_run("elaboration call '" + call.label() + "' returned " + std::to_string(length) +
                         " elements where " + std::to_string(type.range.length()) + " were expected");
            if (size != 0)  // a null array, or elements of no bytes, is not read
                check_block(call, r, size, [&](size_t block) {
                    const Type& element = *type.element;
                    std::string text = "the callee returned " + std::to_string(length) + " elements in " +
                                       bytes_text(block);
                    if (block % length == 0) text += ", " + bytes_text(block / length) + " each,";
                    return text + " where result_type declares elements of " + layout_shape(&element) + ", " +
                           bytes_text(element.byte_size()) + " each";
                });
            h.data = owned(size);
            if (size) std::memcpy(h.data, reinterpret_cast<const char*>(uintptr_t(r.bits)), size);
            h.bounds = owned_bounds(type);
            bytes.assign(h.data, h.data + size);
        } else if (kind == 'p') {  // a record, built by the callee, copied here
            if (type.kind != Type::Kind::record)
                throw DataFileError(unit_.path, call.line, call.label(), "record result into another type");
            const auto* record = reinterpret_cast<const char*>(uintptr_t(r.bits));
            if (!record) fail_run("elaboration call '" + call.label() + "' returned no record");
            check_block(call, r, type.record_size, [&](size_t block) {
                return "the callee returned a record of " + bytes_text(block) + " where result_type declares " +
                       bytes_text(type.record_size) + ": " + layout_shape(&type);
            });
            h.data = owned(type.record_size);
            std::memcpy(h.data, record, type.record_size);
            bytes.assign(h.data, h.data + type.record_size);
        } else {
            h.bits = r.bits;
            h.real = r.real;
            uint32_t size = type.scalar_size();
            bytes.resize(size);
            if (type.scalar == ScalarKind::real) std::memcpy(bytes.data(), &r.real, 8);
            else std::memcpy(bytes.data(), &r.bits, size);  // little-endian low bytes
        }
        if (!call.name.empty()) results_[call.name] = h;

        if (call.result.kind == CallTarget::Kind::constant) {
            ImageObject o = find_object(inst_, call.result.name, false);
            if (!o.decl) throw DataFileError(unit_.path, call.line, call.result.name, "no such constant or variable");
            if (o.decl->type->byte_size() != bytes.size())
                throw DataFileError(unit_.path, call.line, call.result.name,
                                    "result of " + std::to_string(bytes.size()) + " bytes for an object of " +
                                        std::to_string(o.decl->type->byte_size()));
            if (const std::string outside = value_outside_subtype(*o.decl->type, bytes.data()); !outside.empty())
                throw DataFileError(unit_.path, call.line, call.result.name,
                                    "the call's result does not fit " + std::string(o.what) + " '" +
                                        call.result.name + "': " + outside);
            if (!bytes.empty()) std::memcpy(inst_.image + o.offset, bytes.data(), bytes.size());
        } else if (call.result.kind == CallTarget::Kind::child_parameter) {
            children_[call.result.instance][call.result.name] = Value{call.result_type, std::move(bytes)};
        }
    }

    // A result the callee built in memory is read only where it is one block that the call took
    // from transient memory, of exactly the `declared` bytes that result_type gives it: a larger
    // declaration would read past the block, a smaller one would leave a later callee that reads
    // the held copy with the callee's own layout reading past the copy. `mismatch(block)` says
    // how the sizes differ.
    template <class Mismatch>
    void check_block(const ElabCall& call, const CallResult& r, size_t declared, Mismatch mismatch) {
        const std::optional<size_t> block =
            engine().transient.block_at(reinterpret_cast<const void*>(uintptr_t(r.bits)));
        if (!block)
            throw DataFileError(unit_.path, call.line, call.label(),
                                "the callee's result is not a block of transient memory taken in the call, so "
                                "its size is unknown and it is not read");
        if (*block != declared) throw DataFileError(unit_.path, call.line, call.label(), mismatch(*block));
    }

    qni_instance& inst_;
    const UnitData& unit_;
    std::map<std::string, std::map<std::string, Value>>& children_;
    std::map<std::string, Held> results_;
};

}  // namespace

bool signature_supported(const std::string& signature) { return invokers().count(signature) > 0; }

void run_unit_calls(qni_instance& inst, std::map<std::string, std::map<std::string, Value>>& child_parameters) {
    CallRunner runner(inst, child_parameters);
    for (const auto& call : inst.unit->elaboration) runner.run(call);
}

}  // namespace nelto::engine
