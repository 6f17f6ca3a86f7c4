// Data files read and parsed ahead of use: helper threads claim the files largest first; the
// thread that needs a file takes it, reading it itself when no helper has claimed it yet.
#include "platform/engine/data_files/prefetch.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/engine/core/out_of_memory.h"
#include "platform/engine/data_files/data_file.h"
#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

namespace {

enum SlotState : int { unclaimed, claimed, done, taken };

struct Slot {
    PrefetchFile source;
    uint64_t bytes = 0;  // the file's size when the prefetch started
    std::atomic<int> state{unclaimed};
    std::optional<PrefetchedUnit> unit;
    std::exception_ptr error;
};

struct Prefetch {
    std::vector<std::unique_ptr<Slot>> slots;
    std::unordered_map<std::string, Slot*> by_key;  // file + '\0' + display path
    std::atomic<size_t> next{0};
    std::atomic<bool> stopping{false};
    PrepareUnit prepare = nullptr;
    std::vector<std::thread> helpers;

    // A file being read is finished; the rest are left.
    ~Prefetch() {
        stopping.store(true, std::memory_order_relaxed);
        for (std::thread& helper : helpers) helper.join();
    }
};

std::unique_ptr<Prefetch> active;

std::string key_of(const std::string& file, const std::string& display_path) { return file + '\0' + display_path; }

// Reads (and prepares) a slot the caller has claimed and publishes the result. False where
// memory ran out (the error is the slot's).
bool fill(Slot& slot, PrepareUnit prepare) {
    // Before anything is allocated: memory running out here names the file.
    const Doing reading("while reading", slot.source.display_path);
    bool memory_left = true;
    try {
        slot.unit.emplace(PrefetchedUnit{data_file_detail::read_data_file(slot.source.file, slot.source.display_path), {}});
        Doing doing("while laying out", slot.source.display_path);
        if (prepare) slot.unit->prepared = prepare(slot.unit->unit);
    } catch (const std::bad_alloc&) {
        slot.unit.reset();
        slot.error = std::current_exception();
        memory_left = false;
    } catch (...) {
        slot.unit.reset();
        slot.error = std::current_exception();
    }
    slot.state.store(done, std::memory_order_release);
    slot.state.notify_all();
    return memory_left;
}

bool claim(Slot& slot) {
    int expected = unclaimed;
    return slot.state.compare_exchange_strong(expected, claimed, std::memory_order_acq_rel);
}

void help(Prefetch& p, HelperStart on_start) {
    const Doing starting("while starting", "a thread that reads the data files");
    if (on_start) {
        try {
            on_start();
        } catch (const std::bad_alloc&) {
            return;  // the files are read where they are taken
        }
    }
    while (!p.stopping.load(std::memory_order_relaxed)) {
        const size_t i = p.next.fetch_add(1, std::memory_order_relaxed);
        if (i >= p.slots.size()) return;
        // Once memory has run out a helper reads no more: the thread that takes a file reads
        // it, or ends the program, which it does once, whichever thread finds memory gone.
        if (claim(*p.slots[i]) && !fill(*p.slots[i], p.prepare)) return;
    }
}

}  // namespace

void start_prefetch(std::vector<PrefetchFile> files, int threads, PrepareUnit prepare, HelperStart on_start) {
    stop_prefetch();
    auto p = std::make_unique<Prefetch>();
    p->prepare = prepare;
    p->slots.reserve(files.size());
    for (PrefetchFile& f : files) {
        auto slot = std::make_unique<Slot>();
        slot->source = std::move(f);
        if (!p->by_key.emplace(key_of(slot->source.file, slot->source.display_path), slot.get()).second) continue;
        struct stat info {};
        if (slot->source.bytes) slot->bytes = *slot->source.bytes;
        else if (::stat(slot->source.file.c_str(), &info) == 0) slot->bytes = uint64_t(info.st_size);
        p->slots.push_back(std::move(slot));
    }
    // The largest files first: the longest reads start early and the small ones fill in beside them.
    std::stable_sort(p->slots.begin(), p->slots.end(), [](const auto& a, const auto& b) { return a->bytes > b->bytes; });
    // A helper that cannot be started (no memory for its stack, too many threads) leaves the
    // work to fewer; with none, the files are read where they are taken.
    try {
        p->helpers.reserve(size_t(std::max(threads, 0)));
        for (int t = 0; t < threads; ++t) p->helpers.emplace_back(help, std::ref(*p), on_start);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    active = std::move(p);
}

std::optional<PrefetchedUnit> take_prefetched(const std::string& file, const std::string& display_path) {
    if (!active) return std::nullopt;
    const auto it = active->by_key.find(key_of(file, display_path));
    if (it == active->by_key.end()) return std::nullopt;
    Slot& slot = *it->second;
    if (claim(slot)) fill(slot, active->prepare);
    for (int state = slot.state.load(std::memory_order_acquire); state != done;
         state = slot.state.load(std::memory_order_acquire)) {
        if (state == taken) return std::nullopt;
        slot.state.wait(state, std::memory_order_acquire);
    }
    slot.state.store(taken, std::memory_order_relaxed);
    if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
    std::optional<PrefetchedUnit> unit = std::move(slot.unit);
    slot.unit.reset();
    return unit;
}

void stop_prefetch() { active.reset(); }

}  // namespace nelto::engine
