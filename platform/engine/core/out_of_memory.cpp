#include "platform/engine/core/out_of_memory.h"

#include <unistd.h>

#include <atomic>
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
// none was caught: before main) still ends the program with the line and exit code 1, the run's
// outputs closed as on the exception. Anything else terminates as before.
std::terminate_handler earlier_terminate = nullptr;
std::atomic<void (*)() noexcept> ending{nullptr};
// Any thread may terminate, several at once: the first one ends the program.
std::atomic<bool> terminating{false};

// The line, without allocating.
void print_line(const char* text) { std::fprintf(stderr, "%s: error: %s\n", program_name().c_str(), text); }

[[noreturn]] void end_without_memory(const char* text) {
    if (void (*end)() noexcept = ending.exchange(nullptr)) end();
    std::fflush(stdout);
    print_line(text);
    std::_Exit(1);
}

void on_terminate() {
    constinit thread_local bool entered = false;
    if (!entered) {
        entered = true;
        // Another thread is ending the program already.
        if (terminating.exchange(true))
            for (;;) ::pause();
        if (throwing) {
            char text[240];
            describe_work(text, sizeof text);
            end_without_memory(text);
        }
        if (const std::exception_ptr error = std::current_exception()) {
            try {
                std::rethrow_exception(error);
            } catch (const OutOfMemory& out) {
                end_without_memory(out.what());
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

void set_out_of_memory_ending(void (*end)() noexcept) { ending.store(end); }

int32_t report_out_of_memory(const std::bad_alloc& error) {
    if (void (*end)() noexcept = ending.exchange(nullptr)) end();
    const auto* named = dynamic_cast<const OutOfMemory*>(&error);
    print_line(named ? named->what() : "out of memory");
    return 1;
}

}  // namespace nelto::engine
