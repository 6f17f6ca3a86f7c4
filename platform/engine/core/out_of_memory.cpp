#include "platform/engine/core/out_of_memory.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/time_text.h"

namespace nelto::engine {

namespace {
thread_local const Doing* innermost = nullptr;
// Set while the exception for a failed allocation is being made.
thread_local bool throwing = false;

void describe_work(char* out, size_t size) {
    if (innermost) innermost->describe(out, size);
    else std::snprintf(out, size, "out of memory while starting up");
}

[[noreturn]] void throw_out_of_memory() {
    throwing = true;
    throw OutOfMemory();
}

// Memory that ran out where no exception could carry it (none could be made: the C++ runtime had
// no memory left for it either; or it left a destructor or a function that throws nothing; or
// none was caught: before main) still ends the program with the line and the exit code of the
// exception's path, the run's outputs closed as on the exception. Anything else terminates as
// before.
std::terminate_handler earlier_terminate = nullptr;
std::atomic<OutOfMemoryEnding> ending{nullptr};

// The program ends once: any thread may find memory gone, or terminate, several at once. The
// first to claim the end prints the line and ends the program; one that comes later waits for
// the line and then ends the program with the same code (the first may be the main thread,
// which returns its code rather than exiting: it may be waiting for this one to finish).
enum EndState : int { running, ending_program, line_printed };
std::atomic<int> end_state{running};
std::atomic<int32_t> end_code{1};

bool claim_the_end() {
    int expected = running;
    return end_state.compare_exchange_strong(expected, ending_program);
}

[[noreturn]] void await_the_end() {
    while (end_state.load() != line_printed) ::usleep(1000);
    std::_Exit(end_code.load());
}

// The line, without allocating.
void print_line(const char* text) { std::fprintf(stderr, "%s: error: %s\n", program_name().c_str(), text); }

// Runs the ending, prints the line; the exit code. The caller has claimed the end.
int32_t end_with_line(const char* text) {
    int32_t code = 1;
    if (OutOfMemoryEnding end = ending.exchange(nullptr)) code = end();
    std::fflush(stdout);
    print_line(text);
    end_code.store(code);
    end_state.store(line_printed);
    return code;
}

void on_terminate() {
    constinit thread_local bool entered = false;
    if (!entered) {
        entered = true;
        // Another thread is ending the program already.
        if (!claim_the_end()) await_the_end();
        if (throwing) {
            char text[240];
            describe_work(text, sizeof text);
            std::_Exit(end_with_line(text));
        }
        if (const std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const OutOfMemory& out) {
                std::_Exit(end_with_line(out.what()));
            } catch (...) {
            }
        }
    }
    if (earlier_terminate) earlier_terminate();
    std::abort();
}

// Before any other initialisation of the program, which may allocate.
struct Handlers {
    Handlers() {
        std::set_new_handler(&throw_out_of_memory);
        earlier_terminate = std::set_terminate(&on_terminate);
    }
};
__attribute__((init_priority(101))) const Handlers handlers;
}  // namespace

Doing::Doing(const char* phrase, std::string_view subject) noexcept
    : phrase_(phrase), subject_(subject), outer_(innermost) {
    innermost = this;
}

Doing::Doing(const char* phrase, const int64_t* time, const uint64_t* delta) noexcept
    : phrase_(phrase), time_(time), delta_(delta), outer_(innermost) {
    innermost = this;
}

Doing::~Doing() { innermost = outer_; }

void Doing::describe(char* out, size_t size) const noexcept {
    if (time_) {
        char time[kTimeTextSize];
        format_time(*time_, time);
        std::snprintf(out, size, "out of memory %s @%s+%llu", phrase_, time, static_cast<unsigned long long>(*delta_));
        return;
    }
    std::snprintf(out, size, "out of memory %s%s%.*s", phrase_, subject_.empty() ? "" : " ", int(subject_.size()),
                  subject_.data());
}

OutOfMemory::OutOfMemory() noexcept {
    throwing = false;
    describe_work(text_, sizeof text_);
}

void set_out_of_memory_ending(OutOfMemoryEnding end) { ending.store(end); }

int32_t report_out_of_memory(const std::bad_alloc& error) {
    if (!claim_the_end()) await_the_end();
    const auto* named = dynamic_cast<const OutOfMemory*>(&error);
    return end_with_line(named ? named->what() : "out of memory");
}

}  // namespace nelto::engine
