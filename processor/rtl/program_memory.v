// The 32 KB program and data memory: sixteen 2-bit x 8192 block RAM slices side by side, slice
// k holding bits 2k+1..2k of every word. Port A fetches instructions, port B loads and stores;
// byte lane b of a store is written through the write enables of slices 4b to 4b+3. Both ports
// read first: a read returns the word as it was before a write at the same edge.
module program_memory (
    input  wire        clk,
    input  wire        fetch_enable,
    input  wire [12:0] fetch_word,
    output wire [31:0] instruction,
    input  wire        data_enable,
    input  wire [12:0] data_word,
    input  wire [3:0]  data_lanes,
    input  wire [31:0] write_data,
    output wire [31:0] read_data
);
    genvar k;
    generate
        for (k = 0; k < 16; k = k + 1) begin : slice
            bram_slice #(.SLICE(k)) memory (
                .clka(clk), .ena(fetch_enable), .addra(fetch_word), .douta(instruction[2 * k + 1:2 * k]),
                .clkb(clk), .enb(data_enable), .web(data_lanes[k / 4]), .addrb(data_word),
                .dinb(write_data[2 * k + 1:2 * k]), .doutb(read_data[2 * k + 1:2 * k])
            );
        end
    endgenerate
endmodule
