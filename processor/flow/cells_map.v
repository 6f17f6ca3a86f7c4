// Technology mapping of the flip-flops, the register-file RAM and the shift register onto the
// units of our cell library. A flip-flop maps by its controls; its initial value picks the
// unit (or parameter set) that starts at that value.

module \$_DFF_P_ (input C, D, output Q);
    parameter _TECHMAP_WIREINIT_Q_ = 1'bx;
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    generate
        if (_TECHMAP_WIREINIT_Q_ === 1'b1)
            dolmin_a_2892212195_1521797606 _TECHMAP_REPLACE_ (.q(Q), .c(C), .d(D));
        else
            dolmin_a_0350208134_1521797606 _TECHMAP_REPLACE_ (.q(Q), .c(C), .d(D));
    endgenerate
endmodule

module \$_DFFE_PP_ (input C, E, D, output Q);
    parameter _TECHMAP_WIREINIT_Q_ = 1'bx;
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    generate
        if (_TECHMAP_WIREINIT_Q_ === 1'b1)
            dolmin_a_1769350033_2693788048 _TECHMAP_REPLACE_ (.q(Q), .c(C), .ce(E), .d(D));
        else
            dolmin_a_3519694068_2693788048 _TECHMAP_REPLACE_ (.q(Q), .c(C), .ce(E), .d(D));
    endgenerate
endmodule

module \$_SDFF_PP0_ (input C, D, R, output Q);
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    dolmin_a_1941169844_3118875749 _TECHMAP_REPLACE_ (.q(Q), .c(C), .d(D), .r(R));
endmodule

module \$_SDFF_PP1_ (input C, D, R, output Q);
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    dolmin_a_1836616293_3089378898 _TECHMAP_REPLACE_ (.q(Q), .c(C), .d(D), .s(R));
endmodule

// Reset (set) over enable: the units' reset acts without the enable.
module \$_SDFFE_PP0P_ (input C, D, R, E, output Q);
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    dolmin_a_0868425105_1864968857 _TECHMAP_REPLACE_ (.q(Q), .c(C), .ce(E), .d(D), .r(R));
endmodule

module \$_SDFFE_PP1P_ (input C, D, R, E, output Q);
    parameter _TECHMAP_REMOVEINIT_Q_ = 1'b1;
    dolmin_a_1205172842_3616886268 _TECHMAP_REPLACE_ (.q(Q), .c(C), .ce(E), .d(D), .s(R));
endmodule

module ram32x1d (input wclk, we, input [4:0] a, input d, input [4:0] dpra, output spo, dpo);
    dolmin_a_0863692722_2147434028 _TECHMAP_REPLACE_ (
        .spo(spo), .dpo(dpo), .a0(a[0]), .a1(a[1]), .a2(a[2]), .a3(a[3]), .a4(a[4]), .d(d),
        .dpra0(dpra[0]), .dpra1(dpra[1]), .dpra2(dpra[2]), .dpra3(dpra[3]), .dpra4(dpra[4]),
        .wclk(wclk), .we(we)
    );
endmodule

module shift_register_16 (input clk, ce, d, input [3:0] a, output q);
    parameter START_FULL = 0;
    generate
        if (START_FULL)
            dolmin_a_1398595224_1990404599 _TECHMAP_REPLACE_ (
                .q(q), .a0(a[0]), .a1(a[1]), .a2(a[2]), .a3(a[3]), .ce(ce), .clk(clk), .d(d));
        else
            dolmin_a_3164517798_1990404599 _TECHMAP_REPLACE_ (
                .q(q), .a0(a[0]), .a1(a[1]), .a2(a[2]), .a3(a[3]), .ce(ce), .clk(clk), .d(d));
    endgenerate
endmodule
