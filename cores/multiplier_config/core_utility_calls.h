// What the multiplier configuration package uses of the core utility package: its minimum, its
// family classes and its operand-type codes, through the image that start-up fetched.
#pragma once

#include <cstdint>

#include "cores/core_utility/core_utility_package.h"
#include "engine/package_images.h"
#include "engine/qni.h"

namespace nelto::cores::multiplier_config::utility {

// A device-family name as the class functions take it.
struct family_name {
    const uint8_t* data;
    const vector_bounds* bounds;
};

int32_t operand_signed_code();
int32_t operand_unsigned_code();

int32_t core_min(int32_t a, int32_t b);

int32_t family_class_three_groups(family_name f);
int32_t family_class_by_base(family_name f);
int32_t family_class_two_groups(family_name f);
int32_t family_class_g_alias(family_name f);
int32_t family_class_f(family_name f);
int32_t family_class_c(family_name f);
bool family_in_list_16_alias(family_name f);
bool family_in_list_09(family_name f);
bool family_in_list_07(family_name f);
bool family_in_list_08(family_name f);
bool family_in_any_group(family_name f);

}  // namespace nelto::cores::multiplier_config::utility
