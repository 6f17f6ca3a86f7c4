// A long instance list held as data: templates per kind, and per instance only its texts.
#include <stdexcept>

#include "platform/engine/data_files/data_file_internal.h"
#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

// Stores a template for a kind. Each port is set to a signal actual and each parameter's raw value
// to an empty std::string, so that fill only has to set texts; fill's std::get<std::string> on raw
// depends on that. The returned id is the kind's position in kinds_.
uint32_t InstanceTable::add_kind(InstanceDecl kind) {
    for (PortAssoc& port : kind.ports) port.actual.kind = Actual::Kind::signal;
    for (ParamAssoc& param : kind.parameters) param.raw = std::string();
    kinds_.push_back(std::move(kind));
    return uint32_t(kinds_.size() - 1);
}

// The texts come in a fixed order: the instance name, then one per port, then one per parameter,
// in the kind's own order. For example, a kind with 2 ports and 1 parameter needs 4 texts.
void InstanceTable::add(uint32_t kind, int line, std::span<const std::string_view> texts) {
    const InstanceDecl& shape = kinds_.at(kind);
    if (texts.size() != 1 + shape.ports.size() + shape.parameters.size())
        throw std::logic_error("an instance of kind " + shape.unit + " takes " +
                               std::to_string(1 + shape.ports.size() + shape.parameters.size()) + " texts");
    // first_text is the index in text_ends_ of this instance's first text. fill reads forward from
    // it.
    entries_.push_back({kind, line, uint32_t(text_ends_.size())});
    for (std::string_view t : texts) {
        text_ += t;
        // text_ends_ records where each text ends in the shared pool text_, and the next text
        // starts there.
        text_ends_.push_back(uint32_t(text_.size()));
    }
}

// Only the entries and the pool are reserved. text_ends_ still grows as texts are added.
void InstanceTable::reserve(size_t instances, size_t text_bytes) {
    entries_.reserve(instances);
    text_.reserve(text_bytes);
}

void InstanceTable::release() {
    // Swapping with empty containers gives back their capacity, which clear would keep.
    std::vector<InstanceDecl>().swap(kinds_);
    std::vector<Entry>().swap(entries_);
    std::vector<uint32_t>().swap(text_ends_);
    std::string().swap(text_);
}

// The pool counts once it leaves the string's own small buffer.
size_t InstanceTable::held_bytes() const {
    return kinds_.capacity() * sizeof(InstanceDecl) + entries_.capacity() * sizeof(Entry) +
           text_ends_.capacity() * sizeof(uint32_t) + (text_.capacity() > std::string().capacity() ? text_.capacity() : 0);
}

// Text i spans from the end of text i-1 to its own end. For example, with text_ends_ = {3, 5},
// text(1) is bytes [3, 5).
std::string_view InstanceTable::text(uint32_t index) const {
    const uint32_t begin = index == 0 ? 0 : text_ends_[index - 1];
    return std::string_view(text_).substr(begin, text_ends_[index] - begin);
}

namespace {

// A lower-case name, which the data-file reader would take as it stands.
bool is_plain_name(std::string_view text) {
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return !text.empty();
}

}  // namespace

// out must already be a copy of the entry's kind, as in at(), so that its port and parameter
// counts match the texts stored by add. A plain lower-case name becomes a whole-signal reference
// directly. Any other text goes through parse_signal_ref, which may throw, naming path and the
// instance.
void InstanceTable::fill(size_t k, InstanceDecl& out, const std::string& path) const {
    const Entry& entry = entries_[k];
    uint32_t at = entry.first_text;
    out.name.assign(text(at++));
    out.line = entry.line;
    for (PortAssoc& port : out.ports) {
        port.text.assign(text(at++));
        if (is_plain_name(port.text)) {
            port.actual.signal.package.clear();
            port.actual.signal.name = port.text;
            port.actual.signal.slice.reset();
            port.actual.signal.line = entry.line;
        } else {
            port.actual.signal = data_file_detail::parse_signal_ref(port.text, path, entry.line, out.name);
        }
        port.line = entry.line;
    }
    for (ParamAssoc& param : out.parameters) {
        param.text.assign(text(at++));
        std::get<std::string>(param.raw) = param.text;
        param.line = entry.line;
    }
}

// Copies the kind's template, then overwrites its per-instance fields. path is used only in error
// messages.
InstanceDecl InstanceTable::at(size_t k, const std::string& path) const {
    InstanceDecl out = kinds_[entries_[k].kind];
    fill(k, out, path);
    return out;
}

}  // namespace nelto::engine
