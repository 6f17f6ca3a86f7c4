// The 58 process functions of clock_manager (dolmin_a_0614484431_2584565154), in table order,
// and the unit's layout. The processes are spread over the files of this directory by concern.
#pragma once

#include "layout/dolmin_a_0614484431_2584565154.h"

extern "C" {
void dolmin_a_0614484431_2584565154_p_0(char* image);
void dolmin_a_0614484431_2584565154_p_1(char* image);
void dolmin_a_0614484431_2584565154_p_2(char* image);
void dolmin_a_0614484431_2584565154_p_3(char* image);
void dolmin_a_0614484431_2584565154_p_4(char* image);
void dolmin_a_0614484431_2584565154_p_5(char* image);
void dolmin_a_0614484431_2584565154_p_6(char* image);
void dolmin_a_0614484431_2584565154_p_7(char* image);
void dolmin_a_0614484431_2584565154_p_8(char* image);
void dolmin_a_0614484431_2584565154_p_9(char* image);
void dolmin_a_0614484431_2584565154_p_10(char* image);
void dolmin_a_0614484431_2584565154_p_11(char* image);
void dolmin_a_0614484431_2584565154_p_12(char* image);
void dolmin_a_0614484431_2584565154_p_13(char* image);
void dolmin_a_0614484431_2584565154_p_14(char* image);
void dolmin_a_0614484431_2584565154_p_15(char* image);
void dolmin_a_0614484431_2584565154_p_16(char* image);
void dolmin_a_0614484431_2584565154_p_17(char* image);
void dolmin_a_0614484431_2584565154_p_18(char* image);
void dolmin_a_0614484431_2584565154_p_19(char* image);
void dolmin_a_0614484431_2584565154_p_20(char* image);
void dolmin_a_0614484431_2584565154_p_21(char* image);
void dolmin_a_0614484431_2584565154_p_22(char* image);
void dolmin_a_0614484431_2584565154_p_23(char* image);
void dolmin_a_0614484431_2584565154_p_24(char* image);
void dolmin_a_0614484431_2584565154_p_25(char* image);
void dolmin_a_0614484431_2584565154_p_26(char* image);
void dolmin_a_0614484431_2584565154_p_27(char* image);
void dolmin_a_0614484431_2584565154_p_28(char* image);
void dolmin_a_0614484431_2584565154_p_29(char* image);
void dolmin_a_0614484431_2584565154_p_30(char* image);
void dolmin_a_0614484431_2584565154_p_31(char* image);
void dolmin_a_0614484431_2584565154_p_32(char* image);
void dolmin_a_0614484431_2584565154_p_33(char* image);
void dolmin_a_0614484431_2584565154_p_34(char* image);
void dolmin_a_0614484431_2584565154_p_35(char* image);
void dolmin_a_0614484431_2584565154_p_36(char* image);
void dolmin_a_0614484431_2584565154_p_37(char* image);
void dolmin_a_0614484431_2584565154_p_38(char* image);
void dolmin_a_0614484431_2584565154_p_39(char* image);
void dolmin_a_0614484431_2584565154_p_40(char* image);
void dolmin_a_0614484431_2584565154_p_41(char* image);
void dolmin_a_0614484431_2584565154_p_42(char* image);
void dolmin_a_0614484431_2584565154_p_43(char* image);
void dolmin_a_0614484431_2584565154_p_44(char* image);
void dolmin_a_0614484431_2584565154_p_45(char* image);
void dolmin_a_0614484431_2584565154_p_46(char* image);
void dolmin_a_0614484431_2584565154_p_47(char* image);
void dolmin_a_0614484431_2584565154_p_48(char* image);
void dolmin_a_0614484431_2584565154_p_49(char* image);
void dolmin_a_0614484431_2584565154_p_50(char* image);
void dolmin_a_0614484431_2584565154_p_51(char* image);
void dolmin_a_0614484431_2584565154_p_52(char* image);
void dolmin_a_0614484431_2584565154_p_53(char* image);
void dolmin_a_0614484431_2584565154_p_54(char* image);
void dolmin_a_0614484431_2584565154_p_55(char* image);
void dolmin_a_0614484431_2584565154_p_56(char* image);
void dolmin_a_0614484431_2584565154_p_57(char* image);
}

namespace nelto::primitives::clock_manager {
namespace L = layout::dolmin_a_0614484431_2584565154;
}
