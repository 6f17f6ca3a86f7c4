// Memory running out ends the run with one line that names what the program was doing ("out of
// memory while reading vesk/...", "... while elaborating :sim_top:dut:cpu", "... during the run at
// @1234ns+0") and exit code 1. Each thread marks its work as it goes (Doing); a failed allocation
// (`new`: the engine installs the new-handler before the program's other initialisation) throws
// OutOfMemory with the innermost mark's words, taken when it fails, so the line names the work
// even after the exception has crossed threads (a helper's read is reported where the file is
// taken). Where no exception can carry it (before main, or with no memory left for the exception
// itself, or where the exception leaves a destructor) the line is printed as the program
// terminates, with the same exit code. Whichever thread gets there first ends the program; the
// others wait for it, so there is one line.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace nelto::engine {

// What the calling thread is doing while the mark lives: `phrase` ("while reading") and
// `subject` ("vesk/x.toml"), both kept by reference; or the run, with its time read when
// memory runs out. Marks nest; the innermost counts.
class Doing {
public:
    Doing(const char* phrase, std::string_view subject) noexcept;
    // The subject is kept by reference: a temporary string would be gone before the mark.
    Doing(const char* phrase, std::string&& subject) = delete;
    Doing(const char* phrase, const char* subject) noexcept
        : Doing(phrase, subject ? std::string_view(subject) : std::string_view()) {}
    Doing(const char* phrase, const int64_t* time, const uint64_t* delta) noexcept;
    ~Doing();
    Doing(const Doing&) = delete;
    Doing& operator=(const Doing&) = delete;

    // "out of memory <phrase> <subject>" into `out`, without allocating.
    void describe(char* out, size_t size) const noexcept;

private:
    const char* phrase_;
    std::string_view subject_;
    const int64_t* time_ = nullptr;
    const uint64_t* delta_ = nullptr;
    const Doing* outer_;
};

// A failed allocation, with the words for the line that ends the run.
class OutOfMemory : public std::bad_alloc {
public:
    OutOfMemory() noexcept;  // describes the calling thread's innermost mark ("starting up" without one)
    const char* what() const noexcept override { return text_; }

private:
    char text_[240];
};

// What to close when memory runs out, before the line is printed (the waveform, after the last
// time step written whole), however the program ends: on the exception or as it terminates. Once;
// it must not allocate. It returns the exit code: 1, or 3 where it reported an output that could
// not be written (a waveform write that failed before memory ran out). Null: nothing.
using OutOfMemoryEnding = int32_t (*)() noexcept;
void set_out_of_memory_ending(OutOfMemoryEnding end);

// Runs the ending set, then prints the line for memory that ran out ("<program>: error: out of
// memory ..."), without allocating; returns the exit code. The program ends once, on one thread:
// where another thread is ending it already (memory ran out there too), the caller waits for
// that and never returns, so exactly one line is printed.
int32_t report_out_of_memory(const std::bad_alloc& error);

}  // namespace nelto::engine
