processor/rtl/rv32i_core.v
processor/rtl/rv32i_shifter.v
processor/rtl/rv32i_regfile.v
processor/rtl/program_memory.v
processor/rtl/register_bridge.v
processor/rtl/vindarelle_nelto.v
