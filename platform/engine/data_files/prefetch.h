// Data files read and parsed ahead of use on a few threads. The program knows every file it
// will load once its units are registered; load_unit then takes a file's prefetched result, or
// rethrows the error its reading raised, so the files are still consumed, and their errors
// reported, in the order the engine asks for them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/data_files/unit_data.h"

namespace nelto::engine {

struct PrefetchFile {
    std::string file;          // where it is read from
    std::string display_path;  // how messages name it
    std::optional<uint64_t> bytes = std::nullopt;  // its size, when the caller knows it already
};

// What the reader of a file does with the unit once it is read, on the same thread (the engine
// lays it out there): its result is handed over with the unit.
struct UnitPreparation {
    virtual ~UnitPreparation() = default;
};
using PrepareUnit = std::unique_ptr<UnitPreparation> (*)(const UnitData&);

// What each helper thread runs first, before it reads anything (the program sets up its heap).
using HelperStart = void (*)();

// Starts reading `files` on `threads` helper threads, the largest first; a file listed twice is
// read once. `prepare` (may be null) runs on each unit read without a fault; `on_start` (may be
// null) once on each helper as it starts. Ends an earlier prefetch first.
void start_prefetch(std::vector<PrefetchFile> files, int threads, PrepareUnit prepare = nullptr,
                    HelperStart on_start = nullptr);

struct PrefetchedUnit {
    UnitData unit;
    std::unique_ptr<UnitPreparation> prepared;  // what `prepare` made of it, if anything
};

// The prefetched result for `file` named `display_path`, taken out: nullopt when it was not
// prefetched or was taken already. Waits for a helper that is reading it, or reads (and
// prepares) it on the calling thread when no helper has started it. Throws what reading it
// threw.
std::optional<PrefetchedUnit> take_prefetched(const std::string& file, const std::string& display_path);

// Stops the helpers (a file being read is finished) and drops what was not taken.
void stop_prefetch();

}  // namespace nelto::engine
