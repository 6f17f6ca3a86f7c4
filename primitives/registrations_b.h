// Registration functions of the flip-flops, the addressable shift register, the 32 by 1 RAM,
// the I/O buffers, the oscillator and start-up block and the output DDR register. Start-up
// calls them at the positions noted.
#pragma once

extern "C" {
void dolmin_a_1941169844_3118875749_init(void);  // 14 dff_sync_reset
void dolmin_a_1836616293_3089378898_init(void);  // 15 dff_sync_set
void dolmin_a_0350208134_1521797606_init(void);  // 16 dff_plain (code)
void dolmin_a_2892212195_1521797606_init(void);  // 17 dff_plain
void dolmin_a_3164517798_1990404599_init(void);  // 18 addressable_shift_register_16 (code)
void dolmin_a_1398595224_1990404599_init(void);  // 19 addressable_shift_register_16
void dolmin_a_3519694068_2693788048_init(void);  // 20 dff_ce (code)
void dolmin_a_1769350033_2693788048_init(void);  // 21 dff_ce
void dolmin_a_0868425105_1864968857_init(void);  // 22 dff_ce_sync_reset
void dolmin_a_1205172842_3616886268_init(void);  // 27 dff_ce_sync_set
void dolmin_a_0863692722_2147434028_init(void);  // 28 ram_32_bits_dual_port
void dolmin_a_2211589156_2274105955_init(void);  // 209 dff_ce_async_clear
void dolmin_a_1525108159_2393828108_init(void);  // 236 input_buffer_checked
void dolmin_a_3341709158_0094846637_init(void);  // 238 output_buffer_3state
void dolmin_a_2731667551_2081602106_init(void);  // 239 oscillator_startup
void dolmin_a_3321449454_0621957688_init(void);  // 240 ddr_output_register
}
