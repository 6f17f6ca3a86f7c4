// The models' test units (tests/fixtures/cores/, written by tools/core_units/generate.py): the
// register with every control on a port, the adder/subtractor with pin-typed operands, the
// bypass, the sign selects and the borrow input on ports, under three foldings of its add mode and
// of the bypass path, and the multiplier with its clear following the port ce.
#pragma once

#include "cores/param_add_sub/add_sub_model.h"
#include "cores/param_multiplier/multiplier_model.h"
#include "cores/param_register/register_model.h"
#include "engine/tables.h"
#include "layout/fixture_add_sub.h"
#include "layout/fixture_multiplier.h"
#include "layout/fixture_register.h"

namespace core_test::fixtures {

namespace reg = nelto::cores::param_register;
namespace add_sub = nelto::cores::param_add_sub;

namespace RL = layout::fixture_register;
inline constexpr unsigned kAllControls = (1u << reg::kControlCount) - 1;
using Register = reg::Model<NELTO_PARAM_REGISTER_SHAPE(
    RL, 4, kAllControls, false, RL::wait_ce_control_0, RL::wait_aclr_control_0, RL::wait_aset_control_0,
    RL::wait_ainit_control_0, RL::wait_sclr_control_0, RL::wait_sset_control_0, RL::wait_sinit_control_0)>;

inline const auto kRegisterProcesses = qni::make_process_table(
    &Register::control_process<reg::kCe>, &Register::control_process<reg::kAclr>,
    &Register::control_process<reg::kAset>, &Register::control_process<reg::kAinit>,
    &Register::control_process<reg::kSclr>, &Register::control_process<reg::kSset>,
    &Register::control_process<reg::kSinit>, &Register::update, &Register::output);
inline const auto kRegisterSubprograms = qni::make_subprogram_table(&Register::check);

namespace AL = layout::fixture_add_sub;

// Operand type and add mode as folded codes (pin 2; subtract 1), and the value that process 1
// drives on bypass_via_adder.
constexpr add_sub::Shape adder_shape(int32_t type, int32_t mode, uint8_t via_adder) {
    add_sub::Shape s = NELTO_ADD_SUB_SHAPE(AL, 4, 2, 2, true, true, true, true, AL::wait_sclr_control_0,
                                           AL::wait_ce_control_0, AL::wait_add_control_0,
                                           AL::wait_add_reg_ce_control_0, AL::wait_s_output_0,
                                           AL::drv_sum_wide_copy_sum_wide_3_0);
    s.operand_type = type;
    s.add_mode = mode;
    s.control_value[1] = via_adder;
    s.control_port[0] = AL::sig_bypass;
    s.control_wait[0] = AL::wait_bypass_control_0;
    s.control_port[2] = AL::sig_a_signed;
    s.control_wait[2] = AL::wait_a_signed_control_0;
    s.control_port[4] = AL::sig_b_signed;
    s.control_wait[4] = AL::wait_b_signed_control_0;
    s.control_port[14] = AL::sig_b_in;
    s.control_wait[14] = AL::wait_b_in_control_0;
    return s;
}

template <add_sub::Shape S>
struct AdderTables {
    using M = add_sub::Model<S>;
    static inline const auto processes = qni::make_process_table(
        &M::template control_process<0>, &M::template control_process<1>, &M::template control_process<2>,
        &M::template control_process<3>, &M::template control_process<4>, &M::template control_process<5>,
        &M::template control_process<6>, &M::template control_process<7>, &M::template control_process<8>,
        &M::template control_process<9>, &M::template control_process<10>, &M::template control_process<11>,
        &M::template control_process<12>, &M::template control_process<13>, &M::template control_process<14>,
        &M::arithmetic, &M::add_register, &M::sum_wide_copy, &M::sum_copy, &M::output, &M::s_output,
        &M::template flag_watch<0>, &M::template flag_copy<0>, &M::template flag_output<0>,
        &M::template flag_output<1>, &M::template flag_watch<1>, &M::template flag_copy<1>,
        &M::template flag_output<2>, &M::template flag_output<3>, &M::template flag_watch<2>,
        &M::template flag_copy<2>, &M::template flag_output<4>, &M::template flag_output<5>);
    static inline const auto subprograms =
        qni::make_subprogram_table(&add_sub::max_of_widths, &M::full_precision_width, &M::check,
                                   &add_sub::value_if_below_two, &add_sub::either_nonzero);
};

namespace ML = layout::fixture_multiplier;
namespace mult = nelto::cores::param_multiplier;
using Multiplier = mult::Model<NELTO_PARAM_MULTIPLIER_SHAPE(ML, 8, 8, ML::drv_enable_copy_sclr_int,
                                                             ML::drv_control_once_ctrl_link,
                                                             ML::drv_control_copy_rdy_int)>;
inline const auto kMultiplierProcesses = qni::make_process_table(
    &Multiplier::process<0>, &Multiplier::process<1>, &Multiplier::process<2>, &Multiplier::process<3>,
    &Multiplier::process<4>, &Multiplier::process<5>, &Multiplier::process<6>, &Multiplier::process<7>,
    &Multiplier::process<8>, &Multiplier::process<9>);
inline const auto kMultiplierSubprograms =
    qni::make_subprogram_table(&mult::latency_stage_count, &mult::low_ones_vector48, &mult::is_single_one_string);

}  // namespace core_test::fixtures
