// The process tables of the lab's own units, for test benches that register a unit from a
// variant of its data file.
#pragma once

#include "engine/tables.h"

namespace nelto::design::tables {

extern const qni::process_table<2> sim_top;
extern const qni::process_table<18> remote_io_interface;
extern const qni::process_table<7> duty_meter;
extern const qni::process_table<1> leading_one_window;
extern const qni::process_table<4> ratio_table_4bit;
extern const qni::process_table<1> ctrl_multip_cpmpl;
extern const qni::process_table<1> control_bin_bcd;
extern const qni::process_table<1> ctrl_entz_sal;
extern const qni::process_table<1> ctrl_datos_micro;
extern const qni::process_table<1> bcd_bin_1_decimal;
extern const qni::process_table<1> bcd_7seg_neg;
extern const qni::process_table<1> reg4_ce_aclr;
extern const qni::process_table<1> reg4_ce_sreset;
extern const qni::process_table<1> reg16_ce_sreset;
extern const qni::process_table<1> reg4;
extern const qni::process_table<1> reg8_a;
extern const qni::process_table<1> reg8_b;
extern const qni::process_table<2> dff_buffered_a;
extern const qni::process_table<2> dff_buffered_b;
extern const qni::process_table<1> or8_gate;
extern const qni::process_table<4> cmp4_magnitude;
extern const qni::process_table<1> cmp4_equal;
extern const qni::process_table<1> mux2;
extern const qni::process_table<1> mux2_enable;
extern const qni::process_table<1> mux4_enable;
extern const qni::process_table<4> sheet_out4_a;
extern const qni::process_table<4> sheet_out4_b;
extern const qni::process_table<1> bus16_tap_a;
extern const qni::process_table<1> bus16_tap_b;
extern const qni::process_table<1> bus4_tap_a;
extern const qni::process_table<1> bus4_tap_b;
extern const qni::process_table<1> bus4_tap_c;
extern const qni::process_table<3> bus8_tap3;
extern const qni::process_table<2> sheet_taps_1_4;
extern const qni::process_table<3> sheet_taps_1_16_16;
extern const qni::process_table<1> const16_source;
extern const qni::process_table<12> vindarelle_nelto;
extern const qni::process_table<2> qlor_100m_5m;

}  // namespace nelto::design::tables
