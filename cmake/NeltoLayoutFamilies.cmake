# Unit families: units whose data files differ only in names (or in values, not at all in what
# lies where) share one layout header, layout/<family>.h, named after the family. The reference
# unit's file gives the header its names; the family is every data file of that unit's library
# whose name ends in the same number (the architecture's), and the build checks each against it.
#   nelto_dolmin_family(<family> <reference: a_<unit>_<architecture>>)
set(dolmin ${PROJECT_SOURCE_DIR}/vesk/nelto_top_nelto_top_sch_tb_vesk_beh.exe.sim/dolmin)
function(nelto_dolmin_family family reference)
  string(REGEX REPLACE "^a_[0-9]+_" "" architecture ${reference})
  nelto_layout_family(nelto_layouts_target ${family} ${dolmin}/${reference}.didat
                      ${dolmin}/a_*_${architecture}.didat)
endfunction()

# The sixteen block RAM units, each data file under its own names; the reference has the model's.
nelto_dolmin_family(block_ram_design a_3489060177_1501512296)

# The clock manager's two period-limit checks.
nelto_dolmin_family(clock_period_limit_check a_0714155612_2768510774)

# Primitive units whose parameter-set siblings run their code unit's functions.
nelto_dolmin_family(dff_plain a_0350208134_1521797606)
nelto_dolmin_family(dff_ce a_3519694068_2693788048)
nelto_dolmin_family(addressable_shift_register_16 a_3164517798_1990404599)
nelto_dolmin_family(lut_2_input a_3822252837_3752513572)
nelto_dolmin_family(lut_3_input a_2125825869_3731405331)
nelto_dolmin_family(lut_4_input a_2683343306_3676810390)
nelto_dolmin_family(lut_5_input a_0464633119_3672491681)
nelto_dolmin_family(lut_6_input a_1617673051_3634591992)
nelto_dolmin_family(lut_6_input_dual_output a_2095503417_1692919972)
