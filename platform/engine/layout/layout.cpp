#include "platform/engine/layout/layout.h"

#include <iterator>
#include <sstream>

#include "engine/qni.h"
#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

static_assert(sizeof(image_header) == kHeaderSize);
static_assert(sizeof(signal_record) == kRecordSize);
static_assert(sizeof(driver_record) == kRecordSize);
static_assert(sizeof(process_record) == kRecordSize);
static_assert(sizeof(wait_entry) == kRecordSize);
static_assert(sizeof(qni_type) == kTypeDescriptorSize);

namespace {

std::string driver_identifier(const DriverDecl& d) {
    std::string id = d.target.package.empty() ? "" : layout_identifier(d.target.package) + "_";
    id += layout_identifier(d.target.name);
    if (d.target.slice) {
        auto num = [](int32_t v) { return v < 0 ? "m" + std::to_string(-int64_t(v)) : std::to_string(v); };
        id += "_" + num(d.target.slice->left) + "_" + num(d.target.slice->right);
    }
    return id;
}

// Every kind's names, in the order of LayoutItem::Kind.
struct KindNames {
    LayoutItem::Kind kind;
    std::string_view word;
    std::string_view prefix;
};
constexpr KindNames kKindNames[] = {
    {LayoutItem::Kind::signal, "signal", "sig_"},      {LayoutItem::Kind::process, "process", "proc_"},
    {LayoutItem::Kind::wait, "wait", "wait_"},         {LayoutItem::Kind::driver, "driver", "drv_"},
    {LayoutItem::Kind::parameter, "parameter", "param_"}, {LayoutItem::Kind::constant, "constant", "const_"},
    {LayoutItem::Kind::type, "type", "type_"},         {LayoutItem::Kind::table, "table", "table_"},
    {LayoutItem::Kind::variable, "variable", "var_"},
};
static_assert([] {
    for (size_t k = 0; k < std::size(kKindNames); ++k)
        if (size_t(kKindNames[k].kind) != k) return false;
    return size_t(LayoutItem::Kind::variable) + 1 == std::size(kKindNames);
}());

}  // namespace

std::string_view layout_kind_word(const LayoutItem& item, const UnitData& unit) {
    if (item.kind == LayoutItem::Kind::signal && size_t(item.index) < unit.ports.size()) return "port";
    return kKindNames[size_t(item.kind)].word;
}

std::string_view layout_kind_prefix(LayoutItem::Kind kind) { return kKindNames[size_t(kind)].prefix; }

std::string layout_identifier(const std::string& name) {
    std::string id;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        id += ok ? c : '_';
    }
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id = "_" + id;
    return id;
}

const LayoutItem* Layout::find(LayoutItem::Kind kind, const std::string& name) const {
    for (const auto& item : items)
        if (item.kind == kind && item.name == name) return &item;
    return nullptr;
}

// The largest object an image or a net holds; larger ones are faults of the data file.
static constexpr uint64_t kLargestObject = 256ull << 20;

static void check_size(const UnitData& unit, const ObjectDecl& d) {
    const bool record = d.type && d.type->kind == Type::Kind::record;
    uint64_t bytes = !d.type ? 0 : record ? d.type->record_size : uint64_t(d.type->scalar_size()) * d.type->scalar_count();
    if (bytes > kLargestObject || (d.type && !record && d.type->scalar_count() == UINT32_MAX))
        throw DataFileError(unit.path, d.line, d.name, "object of " + std::to_string(bytes) + " bytes is too large");
}

Layout compute_layout(const UnitData& unit) {
    for (const auto* list : {&unit.ports, &unit.signals, &unit.parameters, &unit.constants, &unit.tables,
                             &unit.variables})
        for (const auto& d : *list) check_size(unit, d);
    Layout l;
    uint64_t at = kHeaderSize;
    using K = LayoutItem::Kind;
    auto add = [&](K kind, std::string name, uint32_t size, int index) {
        if (at + size > kLargestObject * 4)
            throw DataFileError(unit.path, 0, name, "the unit's image would exceed " +
                                                        std::to_string(kLargestObject * 4) + " bytes");
        uint32_t offset = uint32_t(at);
        l.items.push_back({kind, std::move(name), offset, size, index});
        at = (at + size + 7) & ~uint64_t(7);
        return offset;
    };

    const size_t signal_count = unit.ports.size() + unit.signals.size();
    l.items.reserve(signal_count + unit.processes.size() * 3 + unit.parameters.size() + unit.constants.size() +
                    unit.types.size() + unit.tables.size() + unit.variables.size());
    l.signal_index.reserve(signal_count);
    l.signal_offsets.reserve(signal_count);
    l.signal_base = at;
    int index = 0;
    for (const auto* list : {&unit.ports, &unit.signals})
        for (const auto& d : *list) {
            l.signal_index.emplace(d.name, uint32_t(index));
            l.signal_offsets.push_back(add(K::signal, d.name, kRecordSize, index++));
        }

    l.process_base = at;
    index = 0;
    for (const auto& p : unit.processes) l.process_offsets.push_back(add(K::process, p.name, kRecordSize, index++));

    l.wait_base = at;
    for (size_t p = 0; p < unit.processes.size(); ++p) {
        l.wait_offsets.emplace_back();
        for (size_t w = 0; w < unit.processes[p].waits.size(); ++w)
            l.wait_offsets.back().push_back(
                add(K::wait, unit.processes[p].name + "_" + std::to_string(w), kRecordSize, int(w)));
    }

    l.driver_base = at;
    for (size_t p = 0; p < unit.processes.size(); ++p) {
        l.driver_offsets.emplace_back();
        int d = 0;
        for (const auto& drv : unit.processes[p].drivers)
            l.driver_offsets.back().push_back(
                add(K::driver, unit.processes[p].name + "_" + driver_identifier(drv), kRecordSize, d++));
    }

    auto values = [&](K kind, const std::vector<ObjectDecl>& decls, std::vector<uint32_t>& out) {
        int i = 0;
        for (const auto& d : decls) out.push_back(add(kind, d.name, d.type ? d.type->byte_size() : 0, i++));
    };
    values(K::parameter, unit.parameters, l.parameter_offsets);
    values(K::constant, unit.constants, l.constant_offsets);
    index = 0;
    for (const auto& t : unit.types) l.type_offsets.push_back(add(K::type, t.name, kTypeDescriptorSize, index++));
    values(K::table, unit.tables, l.table_offsets);
    values(K::variable, unit.variables, l.variable_offsets);

    l.image_size = uint32_t(at);
    return l;
}

std::string layout_header_text(const UnitData& unit, const Layout& layout) {
    std::ostringstream out;
    out << "// Image layout of unit " << unit.name << ", generated from its data file. Do not edit.\n"
        << "#pragma once\n\n#include <cstddef>\n\nnamespace layout::" << layout_identifier(unit.name) << " {\n\n"
        << "inline constexpr std::size_t image_size = " << layout.image_size << ";\n";
    for (const auto& item : layout.items)
        out << "inline constexpr std::size_t " << layout_kind_prefix(item.kind) << layout_identifier(item.name) << " = "
            << item.offset << ";\n";
    out << "\n}  // namespace layout::" << layout_identifier(unit.name) << "\n";
    return out.str();
}

std::string layout_shape(const Type* type) {
    std::string text;
    put_layout_shape(type, [&](std::string_view piece) { text += piece; });
    return text;
}

std::vector<LayoutSource> layout_sources(const UnitData& u) {
    std::vector<LayoutSource> s;
    s.reserve(64);
    for (const auto* list : {&u.ports, &u.signals})
        for (const auto& d : *list) s.push_back({d.line, d.type.get()});
    for (const auto& p : u.processes) s.push_back({p.line, nullptr});
    for (const auto& p : u.processes)
        for (std::size_t w = 0; w < p.waits.size(); ++w) s.push_back({p.line, nullptr});
    for (const auto& p : u.processes)
        for (const auto& d : p.drivers) s.push_back({d.target.line ? d.target.line : p.line, nullptr});
    for (const auto* list : {&u.parameters, &u.constants})
        for (const auto& d : *list) s.push_back({d.line, d.type.get()});
    for (const auto& t : u.types) s.push_back({t.line, t.type.get()});
    for (const auto* list : {&u.tables, &u.variables})
        for (const auto& d : *list) s.push_back({d.line, d.type.get()});
    return s;
}

}  // namespace nelto::engine
