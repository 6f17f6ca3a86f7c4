// The three 2:1 multiplexer conventions. The select is compared with one exact value ('L' and
// 'H' do not match it); any other select value, 'X' and 'U' included, chooses the other data
// input. The chosen input is copied unchanged: there is no merging of unknown values.
#include "layout/dolmin_a_2233298088_0124092600.h"
#include "layout/dolmin_a_2456189163_0111667855.h"
#include "layout/dolmin_a_3163574381_0086195937.h"
#include "layout/dolmin_a_3193750915_0385652344.h"
#include "primitives/gates/gate_functions.h"
#include "primitives/gates/gate_model.h"
#include "primitives/gates/gate_registration.h"

using namespace nelto::primitives::gates;

namespace {

// Inputs in port order: first data, second data, select.
uint8_t zero_selects_first(const uint8_t* i) { return i[2] == QNI_0 ? i[0] : i[1]; }
uint8_t one_selects_second(const uint8_t* i) { return i[2] == QNI_1 ? i[1] : i[0]; }
uint8_t zero_selects_second(const uint8_t* i) { return i[2] == QNI_0 ? i[1] : i[0]; }

constexpr gate_unit<3> kZeroSelectsFirstA = NELTO_MUX_UNIT(layout::dolmin_a_2233298088_0124092600);
constexpr gate_unit<3> kZeroSelectsFirstB = NELTO_MUX_UNIT(layout::dolmin_a_2456189163_0111667855);
constexpr gate_unit<3> kOneSelectsSecond = NELTO_MUX_UNIT(layout::dolmin_a_3163574381_0086195937);
constexpr gate_unit<3> kZeroSelectsSecond = NELTO_MUX_UNIT(layout::dolmin_a_3193750915_0385652344);

}  // namespace

extern "C" {

void dolmin_a_2233298088_0124092600_p_0(char* image) {
    combinational_process(image, kZeroSelectsFirstA, zero_selects_first);
}
void dolmin_a_2456189163_0111667855_p_0(char* image) {
    combinational_process(image, kZeroSelectsFirstB, zero_selects_first);
}
void dolmin_a_3163574381_0086195937_p_0(char* image) {
    combinational_process(image, kOneSelectsSecond, one_selects_second);
}
void dolmin_a_3193750915_0385652344_p_0(char* image) {
    combinational_process(image, kZeroSelectsSecond, zero_selects_second);
}

}  // extern "C"

NELTO_GATE_REGISTRATION(2233298088_0124092600)
NELTO_GATE_REGISTRATION(2456189163_0111667855)
NELTO_GATE_REGISTRATION(3163574381_0086195937)
NELTO_GATE_REGISTRATION(3193750915_0385652344)
