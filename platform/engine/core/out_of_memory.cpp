#include "platform/engine/core/out_of_memory.h"

#include <cstdio>

#include "platform/engine/core/diagnostics.h"
#include "platform/engine/core/time_text.h"

namespace nelto::engine {

namespace {
thread_local const Doing* innermost = nullptr;

[[noreturn]] void throw_out_of_memory() { throw OutOfMemory(); }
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
    if (innermost) innermost->describe(text_, sizeof text_);
    else std::snprintf(text_, sizeof text_, "out of memory");
}

void name_failed_allocations() { std::set_new_handler(&throw_out_of_memory); }

int32_t report_out_of_memory(const std::bad_alloc& error) {
    const auto* named = dynamic_cast<const OutOfMemory*>(&error);
    std::fprintf(stderr, "%s: error: %s\n", program_name().c_str(), named ? named->what() : "out of memory");
    return 1;
}

}  // namespace nelto::engine
