// Behaviour of the hand-instantiated library cells for RTL simulation (see processor/rtl/cells.v).

// The block RAM slice reads its initialisation file <prefix>imem_slice_NN.hex, the prefix
// given by +memory=<prefix> (default vesk/bram_init/).
module bram_slice #(parameter SLICE = 0) (
    input  wire        clka,
    input  wire        ena,
    input  wire [12:0] addra,
    output reg  [1:0]  douta,
    input  wire        clkb,
    input  wire        enb,
    input  wire        web,
    input  wire [12:0] addrb,
    input  wire [1:0]  dinb,
    output reg  [1:0]  doutb
);
    reg [1:0] words [0:8191];
    reg [8*256-1:0] prefix;
    reg [8*300-1:0] file_name;
    integer k;
    initial begin
        douta = 2'b00;
        doutb = 2'b00;
        for (k = 0; k < 8192; k = k + 1) words[k] = 2'b00;
        if (!$value$plusargs("memory=%s", prefix)) prefix = "vesk/bram_init/";
        $sformat(file_name, "%0simem_slice_%02d.hex", prefix, SLICE);
        $readmemh(file_name, words);
    end
    always @(posedge clka) if (ena) douta <= words[addra];
    always @(posedge clkb) if (enb) begin
        doutb <= words[addrb];
        if (web) words[addrb] <= dinb;
    end
endmodule

module ram32x1d (
    input  wire       wclk,
    input  wire       we,
    input  wire [4:0] a,
    input  wire       d,
    input  wire [4:0] dpra,
    output wire       spo,
    output wire       dpo
);
    reg [31:0] words = 32'd0;
    assign spo = words[a];
    assign dpo = words[dpra];
    always @(posedge wclk) if (we) words[a] <= d;
endmodule

module shift_register_16 #(parameter START_FULL = 0) (
    input  wire       clk,
    input  wire       ce,
    input  wire       d,
    input  wire [3:0] a,
    output wire       q
);
    reg [15:0] stages = START_FULL ? 16'hFFFF : 16'h0000;
    assign q = stages[a];
    always @(posedge clk) if (ce) stages <= {stages[14:0], d};
endmodule
