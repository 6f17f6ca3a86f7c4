// The barrel shifter: logical right, arithmetic right and (through bit reversal) left shifts.
module rv32i_shifter (
    input  wire [31:0] value,
    input  wire [4:0]  amount,
    input  wire        left,
    input  wire        arithmetic,   // fill a right shift with the sign bit
    output wire [31:0] result
);
    function [31:0] reversed(input [31:0] v);
        integer k;
        begin
            for (k = 0; k < 32; k = k + 1) reversed[k] = v[31 - k];
        end
    endfunction

    wire [31:0] source = left ? reversed(value) : value;
    wire fill = !left && arithmetic && value[31];
    wire [63:0] extended = {{32{fill}}, source};
    wire [31:0] shifted = extended >> amount;
    assign result = left ? reversed(shifted) : shifted;
endmodule
