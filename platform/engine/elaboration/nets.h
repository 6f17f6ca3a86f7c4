// Nets and signal views.
#pragma once

#include <string>

#include "platform/engine/elaboration/design.h"

namespace nelto::engine {

// A new net for signal or port `index` (ports first) of `inst`, holding `decl`'s initial value;
// the instance's signal record and view point at it, and the net takes its name from the view.
qni_signal* create_signal_net(qni_instance& inst, size_t index, const ObjectDecl& decl);

// A view of `count` elements of `net` from `first`, as signal `index` of `inst`.
qni_signal* attach_view(qni_instance& inst, size_t index, Net* net, uint32_t first,
                        uint32_t count);

// The net elements a reference names (an own port or signal, or a package's signal), with an
// optional slice: view, first element within the view and element count. Throws DataFileError.
struct ElementRange {
    qni_signal* view;
    uint32_t first;
    uint32_t count;
};
ElementRange resolve_reference(qni_instance& inst, const SignalRef& ref);

// The declaration (port or signal) behind own signal index `index`.
const ObjectDecl& signal_decl(const UnitData& unit, size_t index);

}  // namespace nelto::engine
