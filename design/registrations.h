// The registration functions of the lab's own units (library work), with their positions in
// start-up's registration sequence.
#pragma once

extern "C" {
void work_a_0815902788_0632001823_init(void);  // 207 vindarelle_nelto
void work_a_0028544451_3212880686_init(void);  // 208 reg4_ce_aclr
void work_a_3195821170_3212880686_init(void);  // 210 sheet_out4
void work_a_3875028109_2678374668_init(void);  // 224 structural unit: 3-bit counter wrapper
void work_a_1172242137_3212880686_init(void);  // 227 sheet_out4
void work_a_3098419656_3212880686_init(void);  // 228 structural unit: sheet
void work_a_1522134025_3167295771_init(void);  // 229 or8_gate
void work_a_1642491282_3212880686_init(void);  // 232 structural unit: sheet
void work_a_3340983470_3212880686_init(void);  // 233 structural unit: sheet
void work_a_3314908524_3212880686_init(void);  // 234 bus16_tap
void work_a_0543788292_3212880686_init(void);  // 237 reg8
void work_a_0810522444_3212880686_init(void);  // 241 dff_buffered
void work_a_0183007995_3212880686_init(void);  // 242 reg4
void work_a_2350303883_3212880686_init(void);  // 243 dff_buffered
void work_a_1306518255_0912031422_init(void);  // 250 qlor_100m_5m
void work_a_0821072772_0412007069_init(void);  // 255 structural unit: 16-bit counter wrapper
void work_a_2838218548_3212880686_init(void);  // 256 reg8
void work_a_0672956740_3212880686_init(void);  // 257 ratio_table_4bit
void work_a_2598651374_3212880686_init(void);  // 258 leading_one_window
void work_a_3341522975_3212880686_init(void);  // 259 duty_meter
void work_a_0210196036_3212880686_init(void);  // 260 remote_io_interface
void work_a_2030674029_3212880686_init(void);  // 261 structural unit: sheet
void work_a_0821691929_3212880686_init(void);  // 262 structural unit: sheet
void work_a_3395722630_2785245955_init(void);  // 263 cmp4_magnitude
void work_a_0458858766_3212880686_init(void);  // 264 reg4_ce_sreset
void work_a_4268007405_3953744122_init(void);  // 265 cmp4_equal
void work_a_0313499475_3212880686_init(void);  // 268 structural unit: sheet
void work_a_1897974371_3675511173_init(void);  // 269 mux2
void work_a_4060464455_0036344260_init(void);  // 270 ctrl_multip_cpmpl
void work_a_3115452562_3754129144_init(void);  // 273 structural unit: multiplier wrapper
void work_a_3901463219_3212880686_init(void);  // 274 reg16_ce_sreset
void work_a_3679690379_1135148166_init(void);  // 280 structural unit: adder/subtractor wrapper
void work_a_1579460338_3212880686_init(void);  // 281 bus16_tap
void work_a_3544701067_1818588492_init(void);  // 283 mux4_enable
void work_a_1510314683_3696764700_init(void);  // 284 mux2_enable
void work_a_1187092452_3212880686_init(void);  // 285 structural unit: sheet
void work_a_3830902754_3706526096_init(void);  // 286 ctrl_entz_sal
void work_a_1818024431_3212880686_init(void);  // 287 bcd_bin_1_decimal
void work_a_0129189195_3212880686_init(void);  // 288 structural unit: sheet
void work_a_2372433556_3212880686_init(void);  // 289 bus4_tap
void work_a_1112208222_3212880686_init(void);  // 290 bus8_tap3
void work_a_1295209074_3212880686_init(void);  // 292 sheet_taps_1_4
void work_a_3652550267_3212880686_init(void);  // 293 structural unit: sheet
void work_a_2803498324_2092488584_init(void);  // 294 control_bin_bcd
void work_a_0153175725_3212880686_init(void);  // 295 structural unit: sheet
void work_a_1155322824_3212880686_init(void);  // 298 bus4_tap
void work_a_2250472573_3212880686_init(void);  // 299 structural unit: sheet
void work_a_0395668709_1442358134_init(void);  // 303 structural unit: adder/subtractor wrapper
void work_a_1579760122_3212880686_init(void);  // 304 const16_source
void work_a_3910331499_0999868125_init(void);  // 305 ctrl_datos_micro
void work_a_1308117700_3212880686_init(void);  // 306 sheet_taps_1_16_16
void work_a_0843472802_3212880686_init(void);  // 307 bcd_7seg_neg
void work_a_3113413753_3212880686_init(void);  // 308 bus4_tap
void work_a_1059125696_3212880686_init(void);  // 309 structural unit: the top sheet nelto_top
void work_a_2609954029_3212880686_init(void);  // 310 sim_top, the testbench (the top unit)
}
