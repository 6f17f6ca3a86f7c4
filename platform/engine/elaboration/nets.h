// Nets and signal views.
#pragma once

#include <string>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// A new net for signal or port `index` (ports first) of `inst`, holding `decl`'s initial value;
// the instance's signal record and view point at it, and the net takes its name from the view.
qni_signal* create_signal_net(qni_instance& inst, size_t index, const ObjectDecl& decl);

// Refuses (DataFileError naming `file`, the declaration's line and name) a signal of `count`
// elements that would be numbered from `numbered` on beyond kElementLimit.
void check_element_numbers(uint64_t numbered, uint32_t count, const std::string& file, const ObjectDecl& decl);

// A view of `count` elements of `net` from `first`, as signal `index` of `inst`.
qni_signal* attach_view(qni_instance& inst, size_t index, Net* net, uint32_t first,
                        uint32_t count);
// `view` (of the whole of the actual) as port `index` of `inst` as well.
void share_view(qni_instance& inst, size_t index, qni_signal* view);

// The net elements a reference names (an own port or signal, or a package's signal), with an
// optional slice: view, first element within the view and element count, and the signal the
// reference names (its instance and index). Throws DataFileError.
struct ElementRange {
    qni_signal* view;
    uint32_t first;
    uint32_t count;
    const qni_instance* owner;
    uint32_t index;
};
ElementRange resolve_reference(qni_instance& inst, const SignalRef& ref);

// The declaration (port or signal) behind own signal index `index`.
const ObjectDecl& signal_decl(const UnitData& unit, size_t index);
// The declaration of signal `index` of an instance or a package (a package has no ports).
const ObjectDecl& declaration_of(const qni_instance& inst, size_t index);
// Its hierarchical name, ":top:u1:q".
std::string signal_path(const qni_instance& inst, size_t index);
// The signal a driver drives, named as its process names it.
std::string target_path(const qni_driver& driver);
// The signal a signal record of the running process (or of a package) stands for.
std::string record_path(const signal_record* record);

}  // namespace nelto::engine
