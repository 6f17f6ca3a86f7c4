// Inputs a program must refuse without waiting on them or reading them without end (a FIFO, a
// link to /dev/zero, a directory, a file larger than a bound), made in a directory of their own
// that goes away with them; and a command's exit status and output, for the programs' tests.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_files {

struct HostileInputs {
    std::filesystem::path dir, fifo, zero;

    explicit HostileInputs(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))),
          fifo(dir / "fifo"),
          zero(dir / "zero") {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ::mkfifo(fifo.c_str(), 0600);
        std::filesystem::create_symlink("/dev/zero", zero);
    }
    ~HostileInputs() { std::filesystem::remove_all(dir); }
    HostileInputs(const HostileInputs&) = delete;
    HostileInputs& operator=(const HostileInputs&) = delete;

    // A file of `bytes` bytes (sparse: no disk used).
    std::filesystem::path sized(const std::string& name, uint64_t bytes) const {
        const auto file = dir / name;
        std::ofstream{file};
        std::filesystem::resize_file(file, bytes);
        return file;
    }
    // A file holding `text`.
    std::filesystem::path text(const std::string& name, const std::string& contents) const {
        const auto file = dir / name;
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }
};

struct CommandResult {
    int status = -1;  // the exit status; -1 when the command did not exit
    std::string output;  // standard output and standard error
};

// Runs `command` with the shell; `redirect` follows it (by default, standard error joins the
// output).
inline CommandResult run_command(const std::string& command, const std::string& redirect = "2>&1") {
    CommandResult r;
    FILE* pipe = popen((command + " " + redirect).c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

// `path` quoted for the shell.
inline std::string quoted(const std::string& path) {
    std::string out = "'";
    for (const char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace test_files
