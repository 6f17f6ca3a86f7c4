#include "tools/processor_flow/yosys_netlist.h"

#include <algorithm>

#include "tools/processor_flow/flow_error.h"
#include "tools/processor_flow/json.h"

namespace nelto::processor_flow {

const std::vector<Bit>* NetlistCell::connection(const std::string& port) const {
    for (const auto& [name, bits] : connections)
        if (name == port) return &bits;
    return nullptr;
}

const std::string* NetlistCell::parameter(const std::string& name) const {
    for (const auto& [key, value] : parameters)
        if (key == name) return &value;
    return nullptr;
}

namespace {

using json::Value;

struct Context {
    const std::string& path;
    int64_t max_net = 1;

    [[noreturn]] void fail(const Value& where, const std::string& what) const {
        throw FlowError(path + ":" + std::to_string(where.line) + ": " + what);
    }
    const Value& member(const Value& object, const char* key, Value::Kind kind, const std::string& item) const {
        const Value* v = object.find(key);
        if (!v) fail(object, "'" + item + "': missing field '" + key + "'");
        if (v->kind != kind) fail(*v, "'" + item + "': field '" + key + "' has the wrong kind");
        return *v;
    }
    std::vector<Bit> bits(const Value& list, const std::string& item) {
        if (list.kind != Value::Kind::array) fail(list, "'" + item + "': the bits are not a list");
        std::vector<Bit> out;
        for (const Value& b : list.items) {
            if (b.kind == Value::Kind::number && b.integer >= 0) {
                out.push_back({b.integer, 0});
                max_net = std::max(max_net, b.integer);
            } else if (b.kind == Value::Kind::string && b.text.size() == 1 &&
                       (b.text[0] == '0' || b.text[0] == '1' || b.text[0] == 'x' || b.text[0] == 'z')) {
                out.push_back({-1, b.text[0]});
            } else {
                fail(b, "'" + item + "': a bit is neither a net number nor '0', '1', 'x' or 'z'");
            }
        }
        return out;
    }
    int integer_field(const Value& object, const char* key, int fallback) const {
        const Value* v = object.find(key);
        if (!v) return fallback;
        if (v->kind != Value::Kind::number) fail(*v, std::string("field '") + key + "' is not a number");
        return int(v->integer);
    }
};

std::string text_of(const Value& v) {
    if (v.kind == Value::Kind::string) return v.text;
    if (v.kind == Value::Kind::number) return std::to_string(v.integer);
    return "";
}

}  // namespace

Netlist read_yosys_netlist(const std::string& text, const std::string& path, const std::string& top) {
    const Value document = json::parse(text, path);
    Context c{path};
    if (document.kind != Value::Kind::object) c.fail(document, "not a yosys netlist (no top-level object)");
    const Value& modules = c.member(document, "modules", Value::Kind::object, "netlist");
    const Value* module = modules.find(top);
    if (!module) c.fail(modules, "'" + top + "': the netlist has no module of that name");
    if (module->kind != Value::Kind::object) c.fail(*module, "'" + top + "': the module is not an object");

    Netlist n;
    n.path = path;
    n.module = top;
    if (const Value* ports = module->find("ports")) {
        for (const auto& [name, p] : ports->members) {
            NetlistPort port;
            port.name = name;
            const std::string& dir = c.member(p, "direction", Value::Kind::string, name).text;
            if (dir != "input" && dir != "output") c.fail(p, "'" + name + "': port direction '" + dir + "' (input or output)");
            port.input = dir == "input";
            port.bits = c.bits(c.member(p, "bits", Value::Kind::array, name), name);
            port.offset = c.integer_field(p, "offset", 0);
            port.upto = c.integer_field(p, "upto", 0) != 0;
            n.ports.push_back(std::move(port));
        }
    }
    if (const Value* cells = module->find("cells")) {
        for (const auto& [name, v] : cells->members) {
            NetlistCell cell;
            cell.name = name;
            cell.hidden_name = c.integer_field(v, "hide_name", 0) != 0;
            cell.type = c.member(v, "type", Value::Kind::string, name).text;
            if (const Value* params = v.find("parameters"))
                for (const auto& [key, value] : params->members) cell.parameters.emplace_back(key, text_of(value));
            for (const auto& [port, bits] : c.member(v, "connections", Value::Kind::object, name).members)
                cell.connections.emplace_back(port, c.bits(bits, name + "." + port));
            n.cells.push_back(std::move(cell));
        }
    }
    if (const Value* names = module->find("netnames")) {
        for (const auto& [name, v] : names->members) {
            NetName net;
            net.name = name;
            net.hidden = c.integer_field(v, "hide_name", 0) != 0;
            net.bits = c.bits(c.member(v, "bits", Value::Kind::array, name), name);
            net.offset = c.integer_field(v, "offset", 0);
            net.upto = c.integer_field(v, "upto", 0) != 0;
            n.netnames.push_back(std::move(net));
        }
    }
    n.max_net = c.max_net;
    return n;
}

}  // namespace nelto::processor_flow
