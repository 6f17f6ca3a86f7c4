#include "platform/engine/layout/layout_family.h"

#include "platform/engine/core/diagnostics.h"

namespace nelto::engine {

void check_same_layout(const UnitData& reference, const Layout& reference_layout, const UnitData& member,
                       const Layout& member_layout) {
    const std::string family = reference.path + " (the layout of its family)";
    const auto ref_sources = layout_sources(reference), own_sources = layout_sources(member);
    const auto& ref = reference_layout.items;
    const auto& own = member_layout.items;
    for (std::size_t k = 0; k < ref.size() && k < own.size(); ++k) {
        const LayoutItem &r = ref[k], &o = own[k];
        const int line = k < own_sources.size() ? own_sources[k].line : 0;
        auto fault = [&](const std::string& what) { throw DataFileError(member.path, line, o.name, what); };
        if (r.kind != o.kind)
            fault("a " + std::string(layout_kind_word(o, member)) + " here, where " + family + " has the " +
                  std::string(layout_kind_word(r, reference)) + " '" + r.name + "'");
        if (r.offset != o.offset || r.size != o.size)
            fault("at image offset " + std::to_string(o.offset) + " with " + std::to_string(o.size) + " bytes, where " +
                  family + " has offset " + std::to_string(r.offset) + " with " + std::to_string(r.size));
        const Type* rt = k < ref_sources.size() ? ref_sources[k].type : nullptr;
        const Type* ot = k < own_sources.size() ? own_sources[k].type : nullptr;
        if (layout_shape(rt) != layout_shape(ot))
            fault("of type " + layout_shape(ot) + ", where " + family + " has " + layout_shape(rt));
    }
    if (own.size() > ref.size()) {
        const std::size_t k = ref.size();
        throw DataFileError(member.path, k < own_sources.size() ? own_sources[k].line : 0, own[k].name,
                            "one " + std::string(layout_kind_word(own[k], member)) + " more than " + family);
    }
    if (own.size() < ref.size())
        throw DataFileError(member.path, 0, ref[own.size()].name,
                            "missing: the last items of " + family + " begin with this " +
                                std::string(layout_kind_word(ref[own.size()], reference)));
}

std::string family_layout_header_text(const std::string& family, const UnitData& reference, const Layout& layout,
                                      const std::vector<std::string>& member_units) {
    UnitData named = reference;
    named.name = family;
    std::string text = layout_header_text(named, layout);
    // The unit header's first line names one unit; the family's names its members.
    text = text.substr(text.find('\n') + 1);
    std::string head = "// Image layout of the unit family " + family + ", generated from the data files of its\n"
                       "// units, checked to lie alike, under the names of " + reference.name + ". Do not edit.\n";
    text = head + text + "\n// Each unit of the family lays out as the family.\n";
    for (const auto& unit : member_units)
        text += "namespace layout::" + layout_identifier(unit) + " {\nusing namespace layout::" +
                layout_identifier(family) + ";\n}\n";
    return text;
}

}  // namespace nelto::engine
