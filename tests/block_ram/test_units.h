// The test units of the block RAM tests (data files in tests/fixtures/block_ram/), each the
// model instantiated for its geometry.
#pragma once

extern "C" {
void bram_test_2x2_wf_rf_init(void);
void bram_test_2x2_nc_wf_init(void);
void bram_test_2x2_bad_init(void);
void bram_test_2x2_other_model_init(void);
void bram_test_2x2_file_init(void);
void bram_test_2x2_nofile_init(void);
void bram_test_36x36_init(void);
void bram_test_9x36_init(void);
void bram_test_18x36_init(void);
void bram_test_1x36_init(void);
void bram_test_4x9_init(void);
}
