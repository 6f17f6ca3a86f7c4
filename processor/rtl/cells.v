// The cells of our library that the RTL instantiates by hand, as the synthesis sees them: black
// boxes that the flow maps onto the library's units (processor/flow/cells_map.v and the
// converter). processor/sim/cell_models.v gives their behaviour for RTL simulation.

// One 2-bit x 8192 block RAM slice, both ports 2 bits wide, read first. Slice k of the program
// memory is the k-th block RAM unit; its initialisation file holds bits 2k+1..2k of the program.
(* blackbox *)
module bram_slice #(parameter SLICE = 0) (
    input  wire        clka,
    input  wire        ena,
    input  wire [12:0] addra,
    output wire [1:0]  douta,
    input  wire        clkb,
    input  wire        enb,
    input  wire        web,
    input  wire [12:0] addrb,
    input  wire [1:0]  dinb,
    output wire [1:0]  doutb
);
endmodule

// 32 x 1 RAM with one write port and two asynchronous read ports: spo reads at the write
// address a, dpo at dpra.
(* blackbox *)
module ram32x1d (
    input  wire       wclk,
    input  wire       we,
    input  wire [4:0] a,
    input  wire       d,
    input  wire [4:0] dpra,
    output wire       spo,
    output wire       dpo
);
endmodule

// 16-stage shift register with clock enable, read at address a; it starts with sixteen '1'
// stages when START_FULL is 1, with sixteen '0' stages otherwise.
(* blackbox *)
module shift_register_16 #(parameter START_FULL = 0) (
    input  wire       clk,
    input  wire       ce,
    input  wire       d,
    input  wire [3:0] a,
    output wire       q
);
endmodule
