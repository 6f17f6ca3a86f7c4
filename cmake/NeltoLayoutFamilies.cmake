# Unit families: units whose data files differ only in names (or in values, not at all in what
# lies where) share one layout header, layout/<family>.h, named after the family. The first file
# is the reference, whose names the header uses; the build checks every file against it.
#   nelto_layout_family(<target> <family> <reference data file> <data files or globs>...)
set(dolmin ${PROJECT_SOURCE_DIR}/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin)

# The sixteen block RAM units, each data file under its own names; the reference has the model's.
nelto_layout_family(nelto_layouts_target block_ram_design ${dolmin}/a_3489060177_1501512296.didat
                    ${dolmin}/a_*_1501512296.didat)

# The clock manager's two period-limit checks.
nelto_layout_family(nelto_layouts_target clock_period_limit_check ${dolmin}/a_0714155612_2768510774.didat
                    ${dolmin}/a_*_2768510774.didat)

# Primitive units whose parameter-set siblings run their code unit's functions.
nelto_layout_family(nelto_layouts_target dff_plain ${dolmin}/a_0350208134_1521797606.didat
                    ${dolmin}/a_*_1521797606.didat)
nelto_layout_family(nelto_layouts_target dff_ce ${dolmin}/a_3519694068_2693788048.didat
                    ${dolmin}/a_*_2693788048.didat)
nelto_layout_family(nelto_layouts_target addressable_shift_register_16 ${dolmin}/a_3164517798_1990404599.didat
                    ${dolmin}/a_*_1990404599.didat)
nelto_layout_family(nelto_layouts_target lut_2_input ${dolmin}/a_3822252837_3752513572.didat
                    ${dolmin}/a_*_3752513572.didat)
nelto_layout_family(nelto_layouts_target lut_3_input ${dolmin}/a_2125825869_3731405331.didat
                    ${dolmin}/a_*_3731405331.didat)
nelto_layout_family(nelto_layouts_target lut_4_input ${dolmin}/a_2683343306_3676810390.didat
                    ${dolmin}/a_*_3676810390.didat)
nelto_layout_family(nelto_layouts_target lut_5_input ${dolmin}/a_0464633119_3672491681.didat
                    ${dolmin}/a_*_3672491681.didat)
nelto_layout_family(nelto_layouts_target lut_6_input ${dolmin}/a_1617673051_3634591992.didat
                    ${dolmin}/a_*_3634591992.didat)
nelto_layout_family(nelto_layouts_target lut_6_input_dual_output ${dolmin}/a_2095503417_1692919972.didat
                    ${dolmin}/a_*_1692919972.didat)
