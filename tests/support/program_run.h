// The program run as a user runs it, for tests that give it edited copies of its data: started in
// a directory with arguments, its exit code and all it prints; and the text files such tests copy,
// edit and name by line. The test target defines NELTO_SIM_PATH.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/hostile_files.h"

namespace program_run {

struct Result {
    int exit_code = -1;
    std::string out;  // stdout and stderr together
};

// nelto_sim started in `directory` with `arguments`.
inline Result run_in(const std::filesystem::path& directory, const std::string& arguments) {
    const auto r = test_files::run_command("cd '" + directory.string() + "' && " + NELTO_SIM_PATH + " " + arguments);
    return {r.status, r.output};
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The line (from 1) on which `piece` starts in `text`; -1 when it is not there.
inline int line_of(const std::string& text, const std::string& piece) {
    const size_t at = text.find(piece);
    return at == std::string::npos ? -1 : 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

}  // namespace program_run
