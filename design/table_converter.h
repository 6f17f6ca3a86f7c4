// A code converter compiled from one selected signal assignment: the input is compared byte for
// byte with each listed choice, and the output takes the first matching choice's result or the
// result for all other inputs. The process resumes on every change of its input.
//
// Unit describes one converter: its source, lines, image offsets and table size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "design/lab_support.h"

// The image places of a converter's process and code table, from its layout header L: every
// converter's data file names them alike (choices c1, c2, ..., results r1, r2, ..., r_others).
#define NELTO_CODE_TABLE_PLACES(L)                                                                                \
    static constexpr std::size_t process = L::proc_convert, wait = L::wait_convert_0, first_choice = L::const_c1, \
                                 choice_stride = L::const_c2 - L::const_c1, first_result = L::const_r1,           \
                                 result_stride = L::const_r2 - L::const_r1, others_result = L::const_r_others;

namespace nelto::design {

template <class Unit>
void convert_by_table(char* image) {
    constexpr int32_t kResumeAtWait = 1;
    process_record& self = process_of(image, Unit::process);
    if (self.resume_point == kResumeAtWait) disarm(image, Unit::wait);
    qni_set_current_line(Unit::statement_line, Unit::source);
    const uint8_t* input = value_at(image, Unit::input);
    std::size_t result = Unit::others_result;
    for (std::size_t k = 0; k < Unit::choice_count; ++k)
        if (qni_mem_cmp(input, image + Unit::first_choice + k * Unit::choice_stride, 4)) {
            result = Unit::first_result + k * Unit::result_stride;
            break;
        }
    qni_set_current_line(Unit::assignment_line, Unit::source);
    drive_port(image, Unit::output_driver, image + result, Unit::output_width);
    qni_set_current_line(Unit::statement_line, Unit::source);
    arm(image, Unit::wait);
    self.resume_point = kResumeAtWait;
}

}  // namespace nelto::design
