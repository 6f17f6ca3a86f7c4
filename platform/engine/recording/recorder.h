// Waveform recording: every recorded signal as a VCD variable, written once per time step
// for the nets that changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nelto::engine {

class Recorder;

// Frees a recorder (defined where the type is complete).
struct RecorderDeleter {
    void operator()(Recorder* r) const;
};
using RecorderPtr = std::unique_ptr<Recorder, RecorderDeleter>;

// Opens `path` and declares the design's signals (those matching `include`, all when empty).
// Returns null and sets `error` when the file cannot be opened for writing.
RecorderPtr start_recording(const std::string& path, const std::vector<std::string>& include, std::string& error);

// The patterns of `include` that no signal's path matched, in their order.
std::vector<std::string> unmatched_patterns(const Recorder& recorder);

// Writes the changes of the time step that just ended.
void flush_recording(Recorder& recorder);
// Writes the rest and closes the file.
void finish_recording(Recorder& recorder);
// Closes the file after the last time step written whole: the changes of the step under way,
// and any part of one written, are dropped (memory ran out in it). Allocates nothing.
void finish_recording_at_last_step(Recorder& recorder) noexcept;

// False once a write (or the close) failed; `error` then says which file and why, in one line.
bool recording_ok(const Recorder& recorder, std::string& error);
// Where a write (or the close) failed: prints that line as an error on stderr, unless `printed`
// (it was printed already), and returns true. Allocates nothing.
bool print_recording_error(const Recorder& recorder, bool printed) noexcept;

}  // namespace nelto::engine
