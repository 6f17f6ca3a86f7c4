// The units of our cell library that the technology mapping (cells_map.v) instantiates, as black
// boxes with their ports in the units' own names. The converter checks every connection
// against the units' data files.
(* blackbox *) module dolmin_a_0350208134_1521797606 (output q, input c, d); endmodule                 // dff_plain, starts at '0'
(* blackbox *) module dolmin_a_2892212195_1521797606 (output q, input c, d); endmodule                 // dff_plain, starts at '1'
(* blackbox *) module dolmin_a_3519694068_2693788048 (output q, input c, ce, d); endmodule             // dff_ce, starts at '0'
(* blackbox *) module dolmin_a_1769350033_2693788048 (output q, input c, ce, d); endmodule             // dff_ce, starts at '1'
(* blackbox *) module dolmin_a_1941169844_3118875749 (output q, input c, d, r); endmodule              // dff_sync_reset
(* blackbox *) module dolmin_a_1836616293_3089378898 (output q, input c, d, s); endmodule              // dff_sync_set
(* blackbox *) module dolmin_a_0868425105_1864968857 (output q, input c, ce, d, r); endmodule          // dff_ce_sync_reset
(* blackbox *) module dolmin_a_1205172842_3616886268 (output q, input c, ce, d, s); endmodule          // dff_ce_sync_set
(* blackbox *) module dolmin_a_0863692722_2147434028 (output spo, dpo, input a0, a1, a2, a3, a4, d,
    dpra0, dpra1, dpra2, dpra3, dpra4, wclk, we); endmodule                                           // ram_32_bits_dual_port
(* blackbox *) module dolmin_a_3164517798_1990404599 (output q, input a0, a1, a2, a3, ce, clk, d); endmodule  // shift register, starts empty
(* blackbox *) module dolmin_a_1398595224_1990404599 (output q, input a0, a1, a2, a3, ce, clk, d); endmodule  // shift register, starts full
