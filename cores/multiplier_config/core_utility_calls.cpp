// The core utility package's functions and codes that the multiplier configuration package
// uses, called with the image that start-up fetched.
#include "cores/multiplier_config/core_utility_calls.h"

#include <cstring>

#include "layout/tamrelcorelib_p_1837083571.h"

namespace nelto::cores::multiplier_config::utility {

namespace cu = nelto::cores::core_utility;

namespace {

char* image() { return TAMRELCORELIB_P_1837083571; }

int32_t code_at(std::size_t offset) {
    int32_t v;
    std::memcpy(&v, image() + offset, sizeof v);
    return v;
}

}  // namespace

int32_t operand_signed_code() { return code_at(layout::tamrelcorelib_p_1837083571::const_operand_signed_code); }
int32_t operand_unsigned_code() { return code_at(layout::tamrelcorelib_p_1837083571::const_operand_unsigned_code); }

int32_t core_min(int32_t a, int32_t b) { return cu::core_min(image(), a, b); }

int32_t family_class_three_groups(family_name f) { return cu::family_class_three_groups(image(), f.data, f.bounds); }
int32_t family_class_by_base(family_name f) { return cu::family_class_by_base(image(), f.data, f.bounds); }
int32_t family_class_two_groups(family_name f) { return cu::family_class_two_groups(image(), f.data, f.bounds); }
int32_t family_class_g_alias(family_name f) { return cu::family_class_g_alias(image(), f.data, f.bounds); }
int32_t family_class_f(family_name f) { return cu::family_class_f(image(), f.data, f.bounds); }
int32_t family_class_c(family_name f) { return cu::family_class_c(image(), f.data, f.bounds); }
bool family_in_list_16_alias(family_name f) { return cu::family_in_list_16_alias(image(), f.data, f.bounds) != 0; }
bool family_in_list_09(family_name f) { return cu::family_in_list_09(image(), f.data, f.bounds) != 0; }
bool family_in_list_07(family_name f) { return cu::family_in_list_07(image(), f.data, f.bounds) != 0; }
bool family_in_list_08(family_name f) { return cu::family_in_list_08(image(), f.data, f.bounds) != 0; }
bool family_in_any_group(family_name f) { return cu::family_in_any_group(image(), f.data, f.bounds) != 0; }

}  // namespace nelto::cores::multiplier_config::utility
