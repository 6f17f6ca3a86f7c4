#include "platform/engine/core/prefetch_units.h"

#include <algorithm>
#include <new>
#include <thread>

#include "platform/engine/core/engine_state.h"
#include "platform/engine/layout/fingerprint.h"

namespace nelto::engine {

namespace {
// Helper threads beside the main thread: the machine is shared, a few are enough.
constexpr unsigned kMaxHelpers = 3;

std::unique_ptr<UnitPreparation> lay_out(const UnitData& unit) {
    auto prepared = std::make_unique<PreparedLayout>();
    try {
        prepared->layout = compute_layout(unit);
        prepared->fingerprint = layout_fingerprint(unit, *prepared->layout);
    } catch (const std::bad_alloc&) {
        throw;  // memory ran out: the reader stops, and the file's taker reports it
    } catch (...) {
        prepared->layout.reset();
        prepared->error = std::current_exception();
    }
    return prepared;
}
}  // namespace

void prefetch_registered_units(HelperStart on_start) {
    Engine& e = engine();
    if (!e.usage_error.empty() || !e.pending_error.empty() || e.out_of_memory || e.options.help || e.options.version)
        return;
    try {
        std::vector<PrefetchFile> files;
        files.reserve(e.registration_order.size());
        for (const std::string& name : e.registration_order) {
            UnitRegistration& reg = e.units.at(name);
            if (!reg.text.empty()) continue;
            uint64_t bytes = 0;
            reg.resolved_path = e.resolve_data_path(reg.path, &bytes);
            files.push_back({reg.resolved_path, reg.path, bytes});
        }
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        start_prefetch(std::move(files), int(std::min(kMaxHelpers, cores - 1)), &lay_out, on_start);
    } catch (const std::bad_alloc&) {
        // Nothing is read ahead: each file is read where elaboration takes it.
    }
}

}  // namespace nelto::engine
