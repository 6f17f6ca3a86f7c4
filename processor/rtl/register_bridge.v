// The bridge from the core's bus to the lab's strobed 8-bit register interface. Every access
// first writes the register number as the interface's address (data on the bus, a pulse on the
// active-low address strobe), then either writes the data (a pulse on the data strobe) or reads
// for one cycle with read/not-write high and takes the interface's data at the end of it. All
// bus lines come from flip-flops, so the strobes never glitch, and the data lines are stable
// around every rising strobe edge. An access starts only while the interface reports that no
// strobe is low. The core waits until `done`.
//
//   cycle      1        2        3            4
//   write:   addr,a=0  addr,a=1  data,b=0     data,b=1     then done
//   read:    addr,a=0  addr,a=1  rnw=1        (sampled)    done
module register_bridge (
    input  wire       clk,
    input  wire       rst,
    input  wire       request,
    input  wire       write,
    input  wire [7:0] register,
    input  wire [7:0] write_data,
    output wire       done,
    output reg  [7:0] read_data = 8'd0,

    output reg        strobe_address_n = 1'b1,
    output reg        strobe_data_n = 1'b1,
    output reg        read_not_write = 1'b0,
    output reg  [7:0] bus_data = 8'd0,
    input  wire [7:0] bus_read_data,
    input  wire       bus_busy        // '1' while a strobe is low: no access starts then
);
    // An access runs for four cycles, counted from 0 while `idle` is '0'.
    localparam ADDRESS = 2'd0, ADDRESS_END = 2'd1, TRANSFER = 2'd2, LAST = 2'd3;
    reg       idle = 1'b1;
    reg [1:0] cycle = ADDRESS;
    wire start = idle && request && bus_busy == 1'b0;
    wire address_cycle = !idle && cycle == ADDRESS;
    wire address_end_cycle = !idle && cycle == ADDRESS_END;
    wire transfer_cycle = !idle && cycle == TRANSFER;
    wire data_starts = address_end_cycle && write;
    assign done = !idle && cycle == LAST;

    always @(posedge clk) begin
        if (rst) begin
            idle <= 1'b1;
            read_not_write <= 1'b0;
        end else begin
            if (start) idle <= 1'b0;
            else if (done) idle <= 1'b1;
            // A reset can catch an access in the cycle that raises read/not-write.
            if (address_end_cycle && !write) read_not_write <= 1'b1;
            else if (read_not_write) begin
                read_data <= bus_read_data;
                read_not_write <= 1'b0;
            end
        end
        if (rst || idle) cycle <= ADDRESS;
        else cycle <= cycle + 2'd1;

        if (start) bus_data <= register;
        else if (data_starts) bus_data <= write_data;
        // Each strobe is loaded at its two events and holds in between: it falls when its cycle
        // begins and rises when that cycle ends. The strobes need no reset: they fall only for a
        // request or a write of the running core, which a reset stops, and rise one cycle later.
        if (start || address_cycle) strobe_address_n <= address_cycle;
        if (data_starts || transfer_cycle) strobe_data_n <= transfer_cycle;
    end
endmodule
