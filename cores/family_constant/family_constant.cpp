// family_constant_package: integer constants K0 .. K7 chosen by the class of a device family.
#include "cores/common/config_support.h"
#include "cores/core_utility/core_utility_package.h"
#include "cores/family_constant/family_constant_package.h"
#include "cores/family_constant/family_constant_texts.h"

using namespace nelto::cores;
namespace cu = nelto::cores::core_utility;

namespace {

namespace L = layout::tamrelcorelib_p_3381355550;

int32_t k(const char* image, int index) {
    const std::size_t offsets[] = {L::const_k0, L::const_k1, L::const_k2, L::const_k3,
                                   L::const_k4, L::const_k5, L::const_k6, L::const_k7};
    return int_constant(image, offsets[index]);
}

bool two_groups(const uint8_t* f, const vector_bounds* fb) {
    return cu::family_class_two_groups(TAMRELCORELIB_P_1837083571, f, fb) > 0;
}

bool by_base(const uint8_t* f, const vector_bounds* fb) {
    return cu::family_class_by_base(TAMRELCORELIB_P_1837083571, f, fb) > 0;
}

}  // namespace

extern "C" {

int32_t tamrelcorelib_p_3381355550_sub_199228546_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    if (two_groups(f, fb)) return k(image, 4);
    if (cu::base_family_in_list_alias(TAMRELCORELIB_P_1837083571, f, fb)) return k(image, 5);
    return 0;
}

int32_t tamrelcorelib_p_3381355550_sub_3417306972_897085949(char* image, const uint8_t* f, const vector_bounds* fb, int32_t flag) {
    if (by_base(f, fb) && flag == 1) return k(image, 6);
    if (by_base(f, fb) && flag == 0) return k(image, 7);
    return k(image, 0);
}

int32_t tamrelcorelib_p_3381355550_sub_2867246422_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    return by_base(f, fb) ? k(image, 7) : k(image, 0);
}

int32_t tamrelcorelib_p_3381355550_sub_3973246494_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    if (two_groups(f, fb) || cu::base_family_is_b(TAMRELCORELIB_P_1837083571, f, fb)) return k(image, 1);
    return tamrelcorelib_p_3381355550_sub_2867246422_897085949(image, f, fb);
}

int32_t tamrelcorelib_p_3381355550_sub_2850468803_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    return by_base(f, fb) ? k(image, 6) : k(image, 0);
}

int32_t tamrelcorelib_p_3381355550_sub_4276776611_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    if (two_groups(f, fb)) return k(image, 3);
    return int32_t(int64_t(tamrelcorelib_p_3381355550_sub_2850468803_897085949(image, f, fb)) + k(image, 1));
}

int32_t tamrelcorelib_p_3381355550_sub_2871887881_897085949(char* image, const uint8_t* f, const vector_bounds* fb) {
    if (two_groups(f, fb)) {
        report_text(image, family_constant_texts::strict_limit_error, severity_error);
        return 0;
    }
    return tamrelcorelib_p_3381355550_sub_4276776611_897085949(image, f, fb);
}

}  // extern "C"
