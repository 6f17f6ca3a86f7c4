// Gates and buffers: the IEEE 1164 operators in the order of each formula, the inverted
// inputs inverted with `not` before the `and`.
#include "layout/dolmin_a_0680745308_3966425309.h"
#include "layout/dolmin_a_1490675510_1976025627.h"
#include "layout/dolmin_a_1801614988_1818890047.h"
#include "layout/dolmin_a_1823427465_3721267009.h"
#include "layout/dolmin_a_2312877582_0635394241.h"
#include "layout/dolmin_a_2661327437_0605893366.h"
#include "layout/dolmin_a_2782630213_1361109519.h"
#include "layout/dolmin_a_2867636556_1359619727.h"
#include "layout/dolmin_a_3055263662_1392679692.h"
#include "layout/dolmin_a_3484885994_2523279426.h"
#include "layout/dolmin_a_3702704980_1602505438.h"
#include "layout/dolmin_a_3762448000_2971575191.h"
#include "layout/dolmin_a_3828308815_1222000726.h"
#include "layout/dolmin_a_3870564484_3219970547.h"
#include "primitives/gates/gate_functions.h"
#include "primitives/gates/gate_model.h"
#include "primitives/gates/gate_registration.h"

using namespace nelto::primitives;
using namespace nelto::primitives::gates;

namespace {

// The formulas, on the input values in port order.
uint8_t buffer(const uint8_t* i) { return to_x01(i[0]); }
uint8_t inverter(const uint8_t* i) { return logic_not(to_x01(i[0])); }
uint8_t and2(const uint8_t* i) { return logic_and(i[0], i[1]); }
uint8_t and3(const uint8_t* i) { return logic_and(logic_and(i[0], i[1]), i[2]); }
uint8_t and2_inv1(const uint8_t* i) { return logic_and(logic_not(i[0]), i[1]); }
uint8_t and3_inv1(const uint8_t* i) { return logic_and(logic_and(logic_not(i[0]), i[1]), i[2]); }
uint8_t and5_inv3(const uint8_t* i) {
    return logic_and(logic_and(logic_and(logic_and(logic_not(i[0]), logic_not(i[1])), logic_not(i[2])), i[3]), i[4]);
}
uint8_t nand2(const uint8_t* i) { return logic_not(logic_and(i[0], i[1])); }
uint8_t or2(const uint8_t* i) { return logic_or(i[0], i[1]); }
uint8_t xor2(const uint8_t* i) { return logic_xor(i[0], i[1]); }
uint8_t xnor2(const uint8_t* i) { return logic_not(logic_xor(i[0], i[1])); }

// The units' ports and records.
constexpr gate_unit<1> kBufferA = NELTO_GATE_UNIT_1(layout::dolmin_a_1490675510_1976025627);
constexpr gate_unit<1> kBufferB = NELTO_GATE_UNIT_1(layout::dolmin_a_3870564484_3219970547);
constexpr gate_unit<1> kInverter = NELTO_GATE_UNIT_1(layout::dolmin_a_3055263662_1392679692);
constexpr gate_unit<2> kAnd2 = NELTO_GATE_UNIT_2(layout::dolmin_a_2661327437_0605893366);
constexpr gate_unit<2> kAnd2Inertial = NELTO_GATE_UNIT_2(layout::dolmin_a_3702704980_1602505438);
constexpr gate_unit<3> kAnd3 = NELTO_GATE_UNIT_3(layout::dolmin_a_2312877582_0635394241);
constexpr gate_unit<2> kAnd2Inv1 = NELTO_GATE_UNIT_2(layout::dolmin_a_1801614988_1818890047);
constexpr gate_unit<3> kAnd3Inv1 = NELTO_GATE_UNIT_3(layout::dolmin_a_2867636556_1359619727);
constexpr gate_unit<2> kNand2 = NELTO_GATE_UNIT_2(layout::dolmin_a_0680745308_3966425309);
constexpr gate_unit<2> kOr2 = NELTO_GATE_UNIT_2(layout::dolmin_a_3762448000_2971575191);
constexpr gate_unit<2> kXor2A = NELTO_GATE_UNIT_2(layout::dolmin_a_3484885994_2523279426);
constexpr gate_unit<2> kXor2B = NELTO_GATE_UNIT_2(layout::dolmin_a_3828308815_1222000726);
constexpr gate_unit<2> kXnor2 = NELTO_GATE_UNIT_2(layout::dolmin_a_2782630213_1361109519);

namespace L5 = layout::dolmin_a_1823427465_3721267009;
constexpr gate_unit<5> kAnd5Inv3{{L5::sig_i0, L5::sig_i1, L5::sig_i2, L5::sig_i3, L5::sig_i4}, L5::drv_gate_o,
                                 L5::wait_gate_0};

}  // namespace

extern "C" {

void dolmin_a_1490675510_1976025627_p_0(char* image) { combinational_process(image, kBufferA, buffer); }
void dolmin_a_3870564484_3219970547_p_0(char* image) { combinational_process(image, kBufferB, buffer); }
void dolmin_a_3055263662_1392679692_p_0(char* image) { combinational_process(image, kInverter, inverter); }
void dolmin_a_2661327437_0605893366_p_0(char* image) { combinational_process(image, kAnd2, and2); }
void dolmin_a_2312877582_0635394241_p_0(char* image) { combinational_process(image, kAnd3, and3); }
void dolmin_a_1801614988_1818890047_p_0(char* image) { combinational_process(image, kAnd2Inv1, and2_inv1); }
void dolmin_a_2867636556_1359619727_p_0(char* image) { combinational_process(image, kAnd3Inv1, and3_inv1); }
void dolmin_a_1823427465_3721267009_p_0(char* image) { combinational_process(image, kAnd5Inv3, and5_inv3); }
void dolmin_a_0680745308_3966425309_p_0(char* image) { combinational_process(image, kNand2, nand2); }
void dolmin_a_3762448000_2971575191_p_0(char* image) { combinational_process(image, kOr2, or2); }
void dolmin_a_3484885994_2523279426_p_0(char* image) { combinational_process(image, kXor2A, xor2); }
void dolmin_a_3828308815_1222000726_p_0(char* image) { combinational_process(image, kXor2B, xor2); }
void dolmin_a_2782630213_1361109519_p_0(char* image) { combinational_process(image, kXnor2, xnor2); }

// and2_gate_inertial: the output element is assigned with delay 0 and a rejection limit of 0.
void dolmin_a_3702704980_1602505438_p_0(char* image) {
    const uint8_t in[] = {logic_at(image, kAnd2Inertial.inputs[0]), logic_at(image, kAnd2Inertial.inputs[1])};
    const uint8_t out = and2(in);
    driver_record* d = driver_at(image, kAnd2Inertial.driver);
    *static_cast<uint8_t*>(d->transaction->value_buffer) = out;
    qni_driver_first_trans_delta(d, 0, 1, 0);
    qni_driver_intertial_reject(d, 0, 0);
    arm(image, kAnd2Inertial.wait);
}

}  // extern "C"

NELTO_GATE_REGISTRATION(1490675510_1976025627)
NELTO_GATE_REGISTRATION(3870564484_3219970547)
NELTO_GATE_REGISTRATION(3055263662_1392679692)
NELTO_GATE_REGISTRATION(2661327437_0605893366)
NELTO_GATE_REGISTRATION(3702704980_1602505438)
NELTO_GATE_REGISTRATION(2312877582_0635394241)
NELTO_GATE_REGISTRATION(1801614988_1818890047)
NELTO_GATE_REGISTRATION(2867636556_1359619727)
NELTO_GATE_REGISTRATION(1823427465_3721267009)
NELTO_GATE_REGISTRATION(0680745308_3966425309)
NELTO_GATE_REGISTRATION(3762448000_2971575191)
NELTO_GATE_REGISTRATION(3484885994_2523279426)
NELTO_GATE_REGISTRATION(3828308815_1222000726)
NELTO_GATE_REGISTRATION(2782630213_1361109519)
