// Registration functions of the sixteen block RAM units, with their places in the program's
// registration sequence. Written by tools/block_ram_gen; do not edit.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void dolmin_a_3489060177_1501512296_init(void);  // 191
void dolmin_a_2216317236_1501512296_init(void);  // 192
void dolmin_a_2901199438_1501512296_init(void);  // 193
void dolmin_a_3875556907_1501512296_init(void);  // 194
void dolmin_a_0993378948_1501512296_init(void);  // 195
void dolmin_a_1893287649_1501512296_init(void);  // 196
void dolmin_a_2964354291_1501512296_init(void);  // 197
void dolmin_a_4217172118_1501512296_init(void);  // 198
void dolmin_a_3780985351_1501512296_init(void);  // 199
void dolmin_a_2863777378_1501512296_init(void);  // 200
void dolmin_a_1988381389_1501512296_init(void);  // 201
void dolmin_a_1030278824_1501512296_init(void);  // 202
void dolmin_a_0362698194_1501512296_init(void);  // 203
void dolmin_a_1584583095_1501512296_init(void);  // 204
void dolmin_a_2185714968_1501512296_init(void);  // 205
void dolmin_a_3383482749_1501512296_init(void);  // 206

#ifdef __cplusplus
}
#endif
