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
    localparam IDLE = 3'd0, ADDRESS = 3'd1, ADDRESS_END = 3'd2, DATA = 3'd3, READ = 3'd4, DONE = 3'd5;
    reg [2:0] state = IDLE;
    assign done = state == DONE;

    always @(posedge clk) begin
        if (rst) begin
            state <= IDLE;
            strobe_address_n <= 1'b1;
            strobe_data_n <= 1'b1;
            read_not_write <= 1'b0;
        end else begin
            case (state)
                IDLE: if (request && bus_busy == 1'b0) begin
                    bus_data <= register;
                    strobe_address_n <= 1'b0;
                    state <= ADDRESS;
                end
                ADDRESS: begin
                    strobe_address_n <= 1'b1;
                    state <= ADDRESS_END;
                end
                ADDRESS_END: if (write) begin
                    bus_data <= write_data;
                    strobe_data_n <= 1'b0;
                    state <= DATA;
                end else begin
                    read_not_write <= 1'b1;
                    state <= READ;
                end
                DATA: begin
                    strobe_data_n <= 1'b1;
                    state <= DONE;
                end
                READ: begin
                    read_data <= bus_read_data;
                    read_not_write <= 1'b0;
                    state <= DONE;
                end
                default: state <= IDLE;
            endcase
        end
    end
endmodule
