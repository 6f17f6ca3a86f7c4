// Whole files read and written the way the simulator treats its own: an input is read only when
// it is a regular file (a FIFO would wait for ever, a device never end), without ever waiting on
// it and never beyond a bound, even if it grows while it is read; an output is written only to a
// regular file (or a new one), and any failed write, the close included, is reported.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nelto::engine {

// Why a file could not be read or written, as one phrase: "it is a FIFO", "No such file or
// directory", "it has 70000000 bytes, more than the 67108864 a data file may have".
// `opening` tells a file refused before any byte was read or written.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& problem, bool opening) : std::runtime_error(problem), opening_(opening) {}
    bool opening() const { return opening_; }

private:
    bool opening_;
};

// The whole of `file`, at most `max_bytes`; `kind` names the file in the size message
// ("a data file"). Throws FileError.
std::string read_whole_file(const std::filesystem::path& file, uint64_t max_bytes, std::string_view kind);

// Creates or truncates `file` and writes `text`. Throws FileError when `file` exists and is not a
// regular file, or cannot be opened, written or closed.
void write_whole_file(const std::filesystem::path& file, std::string_view text);

}  // namespace nelto::engine
