// The compact TOML tree: its storage, look-up, and the full parser's tree turned into it.
#include "platform/engine/data_files/toml_tree.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {

const TomlNode* TomlNode::get(std::string_view key) const {
    for (const TomlEntry& entry : entries())
        if (entry.key == key) return &entry.value;
    return nullptr;
}

bool operator==(const TomlNode& a, const TomlNode& b) {
    if (a.kind != b.kind || a.line != b.line || a.count != b.count) return false;
    switch (a.kind) {
        case TomlNode::Kind::string: return a.string() == b.string();
        case TomlNode::Kind::integer: return a.integer_value == b.integer_value;
        case TomlNode::Kind::floating_point: return std::memcmp(&a.real_value, &b.real_value, sizeof(double)) == 0;
        case TomlNode::Kind::boolean: return a.boolean_value == b.boolean_value;
        case TomlNode::Kind::date_time: return true;
        case TomlNode::Kind::array: return std::equal(a.array().begin(), a.array().end(), b.array().begin());
        case TomlNode::Kind::table:
            return std::equal(a.entries().begin(), a.entries().end(), b.entries().begin(),
                              [](const TomlEntry& x, const TomlEntry& y) {
                                  return x.key == y.key && x.line == y.line && x.value == y.value;
                              });
    }
    return false;
}

void* TomlTree::allocate_bytes(size_t bytes, size_t align) {
    constexpr size_t kFirstBlock = 16 * 1024, kLargestBlock = 1 << 20;
    const size_t pad = (align - reinterpret_cast<uintptr_t>(free_) % align) % align;
    if (!free_ || pad + bytes > left_) {
        // Blocks double as the tree grows, so a large file takes few of them.
        const size_t size =
            std::max(bytes + align, std::min(kLargestBlock, kFirstBlock << std::min<size_t>(blocks_.size(), 6)));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));  // touched only as it is used
        free_ = blocks_.back().get();
        left_ = size;
        return allocate_bytes(bytes, align);
    }
    void* at = free_ + pad;
    free_ += pad + bytes;
    left_ -= pad + bytes;
    return at;
}

std::string_view TomlTree::keep(std::string_view text) {
    char* copy = allocate<char>(text.size());
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
}

namespace {

int line_of(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

TomlNode convert(const toml::node& from, TomlTree& tree) {
    TomlNode node;
    node.line = line_of(from);
    if (const auto* s = from.as_string()) {
        node.kind = TomlNode::Kind::string;
        const std::string_view kept = tree.keep(s->get());
        node.chars = kept.data();
        node.count = uint32_t(kept.size());
    } else if (const auto* i = from.as_integer()) {
        node.kind = TomlNode::Kind::integer;
        node.integer_value = i->get();
    } else if (const auto* f = from.as_floating_point()) {
        node.kind = TomlNode::Kind::floating_point;
        node.real_value = f->get();
    } else if (const auto* b = from.as_boolean()) {
        node.kind = TomlNode::Kind::boolean;
        node.boolean_value = b->get();
    } else if (const auto* a = from.as_array()) {
        node.kind = TomlNode::Kind::array;
        auto* elements = tree.allocate<TomlNode>(a->size());
        for (size_t k = 0; k < a->size(); ++k) new (elements + k) TomlNode(convert((*a)[k], tree));
        node.elements = elements;
        node.count = uint32_t(a->size());
    } else if (const auto* t = from.as_table()) {
        // The parser keeps a table's keys sorted; the file's order is where each key stands.
        std::vector<std::pair<const toml::key*, const toml::node*>> in_order;
        for (auto&& [key, value] : *t) in_order.emplace_back(&key, &value);
        std::sort(in_order.begin(), in_order.end(), [](const auto& a, const auto& b) {
            const auto& pa = a.first->source().begin;
            const auto& pb = b.first->source().begin;
            return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
        });
        node.kind = TomlNode::Kind::table;
        auto* entries = tree.allocate<TomlEntry>(in_order.size());
        for (size_t k = 0; k < in_order.size(); ++k) {
            TomlEntry* entry = new (entries + k) TomlEntry;
            entry->key = tree.keep(in_order[k].first->str());
            entry->line = static_cast<int>(in_order[k].first->source().begin.line);
            entry->value = convert(*in_order[k].second, tree);
        }
        node.entries_begin = entries;
        node.count = uint32_t(in_order.size());
    } else {
        node.kind = TomlNode::Kind::date_time;
    }
    return node;
}

}  // namespace

TomlTree tree_of(const toml::table& root) {
    TomlTree tree;
    tree.root() = convert(root, tree);
    return tree;
}

TomlTree read_full_toml(std::string_view text, const std::string& path) {
    check_toml_bounds(text, path);
    try {
        return tree_of(toml::parse(text, path));
    } catch (const toml::parse_error& e) {
        throw DataFileError(path, std::max(1, static_cast<int>(e.source().begin.line)), "",
                            "TOML syntax error: " + std::string(e.description()));
    }
}

TomlTree read_toml(std::string_view text, const std::string& path) {
    TomlTree tree;
    if (read_plain_toml(text, tree)) return tree;
    return read_full_toml(text, path);
}

}  // namespace nelto::engine::data_file_detail
