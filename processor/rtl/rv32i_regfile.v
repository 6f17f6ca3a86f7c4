// The 32 x 32-bit register file: two copies of 32 one-bit dual-port RAM cells, written
// together, each read at its own address. Register 0 is never written and reads zero, the
// cells' initial contents.
module rv32i_regfile (
    input  wire        clk,
    input  wire        write,
    input  wire [4:0]  write_index,
    input  wire [31:0] write_value,
    input  wire [4:0]  read_index_1,
    output wire [31:0] read_value_1,
    input  wire [4:0]  read_index_2,
    output wire [31:0] read_value_2
);
    genvar k;
    generate
        for (k = 0; k < 32; k = k + 1) begin : bit_slice
            ram32x1d copy_1 (
                .wclk(clk), .we(write), .a(write_index), .d(write_value[k]),
                .dpra(read_index_1), .spo(), .dpo(read_value_1[k])
            );
            ram32x1d copy_2 (
                .wclk(clk), .we(write), .a(write_index), .d(write_value[k]),
                .dpra(read_index_2), .spo(), .dpo(read_value_2[k])
            );
        end
    endgenerate
endmodule
