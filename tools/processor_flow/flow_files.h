// The flow's input and output files, read and written as the simulator reads and writes its own
// (platform/engine/core/whole_file.h): only regular files, each input within a bound, every
// failed write reported. Failures are FlowErrors that name the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nelto::processor_flow {

// Bounds on the inputs: a program for a 32 KB memory with its symbols, a synthesis result.
constexpr uint64_t kMaxProgramFileBytes = uint64_t{16} << 20;
constexpr uint64_t kMaxNetlistFileBytes = uint64_t{256} << 20;

// The whole of `path`; `noun` names it in messages ("the program file": "<path>: cannot open the
// program file: it is a FIFO").
std::string read_input_file(const std::filesystem::path& path, uint64_t max_bytes, const std::string& noun);

// Writes `text` to `path`, creating the directories above it.
void write_output_file(const std::filesystem::path& path, std::string_view text);

}  // namespace nelto::processor_flow
