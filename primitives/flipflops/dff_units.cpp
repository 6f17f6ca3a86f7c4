// The D flip-flop units: each unit's process functions instantiate the common model with the
// unit's own image offsets. A parameter-set sibling has no code of its own: it registers its
// own data file and its own table listing the code unit's functions; the two share one layout
// (the families dff_plain and dff_ce), which the build checks against both data files.
#include "layout/dff_ce.h"
#include "layout/dff_plain.h"
#include "layout/dolmin_a_0868425105_1864968857.h"
#include "layout/dolmin_a_1205172842_3616886268.h"
#include "layout/dolmin_a_1836616293_3089378898.h"
#include "layout/dolmin_a_1941169844_3118875749.h"
#include "layout/dolmin_a_2211589156_2274105955.h"
#include "primitives/flipflops/dff_model.h"
#include "primitives/registrations_b.h"
#include "engine/unit_registration.h"

using namespace nelto::primitives;

namespace {

namespace plain = layout::dff_plain;
namespace ce = layout::dff_ce;
namespace sync_reset = layout::dolmin_a_1941169844_3118875749;
namespace sync_set = layout::dolmin_a_1836616293_3089378898;
namespace ce_sync_reset = layout::dolmin_a_0868425105_1864968857;
namespace ce_sync_set = layout::dolmin_a_1205172842_3616886268;
namespace ce_async_clear = layout::dolmin_a_2211589156_2274105955;

constexpr DffImage kPlain = NELTO_DFF_IMAGE(plain, 0, 0, 0);
constexpr DffImage kCe = NELTO_DFF_IMAGE(ce, ce::sig_ce, 0, 0);
constexpr DffImage kSyncReset = NELTO_DFF_IMAGE(sync_reset, 0, sync_reset::sig_r, QNI_0);
constexpr DffImage kSyncSet = NELTO_DFF_IMAGE(sync_set, 0, sync_set::sig_s, QNI_1);
constexpr DffImage kCeSyncReset = NELTO_DFF_IMAGE(ce_sync_reset, ce_sync_reset::sig_ce, ce_sync_reset::sig_r, QNI_0);
constexpr DffImage kCeSyncSet = NELTO_DFF_IMAGE(ce_sync_set, ce_sync_set::sig_ce, ce_sync_set::sig_s, QNI_1);
constexpr DffImage kCeAsyncClear =
    NELTO_DFF_IMAGE(ce_async_clear, ce_async_clear::sig_ce, ce_async_clear::sig_clr, QNI_0);

}  // namespace

extern "C" {

void dolmin_a_0350208134_1521797606_p_0(char* image) { dff_output_process<kPlain>(image); }
void dolmin_a_0350208134_1521797606_p_1(char* image) { dff_sync_clock_process<kPlain>(image); }
void dolmin_a_3519694068_2693788048_p_0(char* image) { dff_output_process<kCe>(image); }
void dolmin_a_3519694068_2693788048_p_1(char* image) { dff_sync_clock_process<kCe>(image); }
void dolmin_a_1941169844_3118875749_p_0(char* image) { dff_output_process<kSyncReset>(image); }
void dolmin_a_1941169844_3118875749_p_1(char* image) { dff_sync_clock_process<kSyncReset>(image); }
void dolmin_a_1836616293_3089378898_p_0(char* image) { dff_output_process<kSyncSet>(image); }
void dolmin_a_1836616293_3089378898_p_1(char* image) { dff_sync_clock_process<kSyncSet>(image); }
void dolmin_a_0868425105_1864968857_p_0(char* image) { dff_output_process<kCeSyncReset>(image); }
void dolmin_a_0868425105_1864968857_p_1(char* image) { dff_sync_clock_process<kCeSyncReset>(image); }
void dolmin_a_1205172842_3616886268_p_0(char* image) { dff_output_process<kCeSyncSet>(image); }
void dolmin_a_1205172842_3616886268_p_1(char* image) { dff_sync_clock_process<kCeSyncSet>(image); }
void dolmin_a_2211589156_2274105955_p_0(char* image) { dff_output_process<kCeAsyncClear>(image); }
void dolmin_a_2211589156_2274105955_p_1(char* image) { dff_async_clear_clock_process<kCeAsyncClear>(image); }

}  // extern "C"

namespace {

#define NELTO_DFF_TABLE(code) qni::make_process_table(&code##_p_0, &code##_p_1)

const auto plain_processes = NELTO_DFF_TABLE(dolmin_a_0350208134_1521797606);
const auto plain_init1_processes = NELTO_DFF_TABLE(dolmin_a_0350208134_1521797606);
const auto ce_processes = NELTO_DFF_TABLE(dolmin_a_3519694068_2693788048);
const auto ce_init1_processes = NELTO_DFF_TABLE(dolmin_a_3519694068_2693788048);
const auto sync_reset_processes = NELTO_DFF_TABLE(dolmin_a_1941169844_3118875749);
const auto sync_set_processes = NELTO_DFF_TABLE(dolmin_a_1836616293_3089378898);
const auto ce_sync_reset_processes = NELTO_DFF_TABLE(dolmin_a_0868425105_1864968857);
const auto ce_sync_set_processes = NELTO_DFF_TABLE(dolmin_a_1205172842_3616886268);
const auto ce_async_clear_processes = NELTO_DFF_TABLE(dolmin_a_2211589156_2274105955);

#undef NELTO_DFF_TABLE

}  // namespace

using qni::register_unit;

extern "C" {

void dolmin_a_1941169844_3118875749_init(void) {
    register_unit("dolmin_a_1941169844_3118875749",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1941169844_3118875749.didat",
                  sync_reset_processes);
}

void dolmin_a_1836616293_3089378898_init(void) {
    register_unit("dolmin_a_1836616293_3089378898",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1836616293_3089378898.didat",
                  sync_set_processes);
}

void dolmin_a_0350208134_1521797606_init(void) {
    register_unit("dolmin_a_0350208134_1521797606",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0350208134_1521797606.didat",
                  plain_processes);
}

void dolmin_a_2892212195_1521797606_init(void) {
    register_unit("dolmin_a_2892212195_1521797606",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_2892212195_1521797606.didat",
                  plain_init1_processes);
}

void dolmin_a_3519694068_2693788048_init(void) {
    register_unit("dolmin_a_3519694068_2693788048",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_3519694068_2693788048.didat",
                  ce_processes);
}

void dolmin_a_1769350033_2693788048_init(void) {
    register_unit("dolmin_a_1769350033_2693788048",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1769350033_2693788048.didat",
                  ce_init1_processes);
}

void dolmin_a_0868425105_1864968857_init(void) {
    register_unit("dolmin_a_0868425105_1864968857",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_0868425105_1864968857.didat",
                  ce_sync_reset_processes);
}

void dolmin_a_1205172842_3616886268_init(void) {
    register_unit("dolmin_a_1205172842_3616886268",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_1205172842_3616886268.didat",
                  ce_sync_set_processes);
}

void dolmin_a_2211589156_2274105955_init(void) {
    register_unit("dolmin_a_2211589156_2274105955",
                  "vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin/a_2211589156_2274105955.didat",
                  ce_async_clear_processes);
}

}  // extern "C"
