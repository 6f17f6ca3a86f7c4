// Registration functions of the clock input buffer, the clock manager's sub-blocks and the clock
// manager, with the position of each in start-up's registration order.
#pragma once

extern "C" {
void dolmin_a_0780662263_2014779070_init(void);  // 244 clock_input_buffer
void dolmin_a_0850834979_2152628908_init(void);  // 245 clock_input_divider
void dolmin_a_0714155612_2768510774_init(void);  // 246 clock_period_limit_check (input clock)
void dolmin_a_0018426790_2768510774_init(void);  // 247 clock_period_limit_check (synthesised clock)
void dolmin_a_1297477671_0429821216_init(void);  // 248 clock_loss_detector
void dolmin_a_0614484431_2584565154_init(void);  // 249 clock_manager
}
