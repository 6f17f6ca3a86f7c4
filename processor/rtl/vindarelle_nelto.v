// The soft-processor system: the RV32I core, its 32 KB block RAM memory, the bridge to the
// lab's register interface and an output register, clocked by the 5 MHz clock.
//
// Memory map (byte addresses):
//   0000_0000 .. 0000_7FFF  program and data memory (block RAM)
//   8000_0000 + n           register n (0 .. 255) of the lab's register interface, one byte;
//                           address bits 11 .. 8 and 30 .. 13 are not decoded
//   8000_1000               output register, one byte (bits 30 .. 13 and 11 .. 0 not decoded;
//                           only a store that writes byte lane 0 writes it, its lowest byte):
//                           bits 3 .. 0 the LEDs gpio(3) .. gpio(0), bit 4 micro_set, bit 5
//                           micro_clr, bit 6 the start of the multiplier and BCD sequences,
//                           bit 7 the ready LED
// Any other address is a fault that halts the core.
//
// Reset: '1' on `reset` (the clock manager has not locked, or the lab's reset is active) holds
// the core in reset, and so do the sixteen cycles after it falls, and the first sixteen cycles
// after configuration. The request passes two flip-flops that start high (the system starts in
// reset).
module vindarelle_nelto (
    input  wire       clk,
    input  wire       reset,
    input  wire [7:0] io_rdata,     // register interface: read data
    input  wire       io_busy,      // '1' while a strobe is low
    output wire [7:0] io_wdata,     // address or data towards the interface

    output wire [0:3] gpio_net,
    output wire       micro_set_net,
    output wire       micro_clr_net,
    output wire       io_stb_a_net, // address strobe, active low
    output wire       io_stb_b_net, // data strobe, active low
    output wire       io_rnw_net,   // '1' read, '0' write
    output wire       start_net,
    output wire       ready_net
);
    // ---- reset ----
    // The synchronised request resets the core at once. The core leaves reset when neither the
    // request of 16 cycles ago (a 16-stage delay line, which starts empty: there is no request
    // before configuration) nor the power-on hold (a 16-stage shift register that starts full and
    // shifts in '0': the first 16 cycles after configuration) keeps it there.
    reg  request_sync_1 = 1'b1, request_sync_2 = 1'b1, core_reset = 1'b1;
    wire request_delayed, power_on;
    shift_register_16 #(.START_FULL(0)) reset_stretch (
        .clk(clk), .ce(1'b1), .d(request_sync_2), .a(4'd15), .q(request_delayed)
    );
    shift_register_16 #(.START_FULL(1)) power_on_hold (
        .clk(clk), .ce(1'b1), .d(1'b0), .a(4'd15), .q(power_on)
    );
    always @(posedge clk) begin
        request_sync_1 <= reset;
        request_sync_2 <= request_sync_1;
        if (request_sync_2) core_reset <= 1'b1;
        else core_reset <= request_delayed || power_on;
    end

    // ---- core ----
    wire [12:0] fetch_word;
    wire        fetch_enable;
    wire [31:0] instruction;
    wire [31:0] bus_address, bus_write_data, bus_read_data;
    wire        bus_read, bus_write, bus_ready, bus_fault;
    wire [3:0]  bus_lanes;
    wire        halted;
    rv32i_core core (
        .clk(clk), .rst(core_reset),
        .fetch_word(fetch_word), .fetch_enable(fetch_enable), .instruction(instruction),
        .bus_address(bus_address), .bus_read(bus_read), .bus_write(bus_write), .bus_lanes(bus_lanes),
        .bus_write_data(bus_write_data), .bus_read_data(bus_read_data), .bus_ready(bus_ready),
        .bus_fault(bus_fault), .halted(halted)
    );

    // ---- address decode ----
    wire bus_access = bus_read || bus_write;
    wire memory_selected = bus_address[31:15] == 17'd0;
    wire io_selected = bus_address[31];
    wire outputs_selected = io_selected && bus_address[12];
    wire bridge_selected = io_selected && !bus_address[12];
    assign bus_fault = !memory_selected && !io_selected;

    // ---- memory: a read waits one cycle for the registered block RAM output ----
    reg read_pending = 1'b0;
    always @(posedge clk) read_pending <= !core_reset && bus_read && memory_selected && !read_pending;

    wire [31:0] memory_read_data;
    program_memory memory (
        .clk(clk),
        .fetch_enable(fetch_enable), .fetch_word(fetch_word), .instruction(instruction),
        .data_enable(bus_access && memory_selected && !read_pending), .data_word(bus_address[14:2]),
        .data_lanes(bus_write && memory_selected ? bus_lanes : 4'b0000),
        .write_data(bus_write_data), .read_data(memory_read_data)
    );

    // ---- output register ----
    reg [7:0] outputs = 8'd0;
    always @(posedge clk) begin
        if (core_reset) outputs <= 8'd0;
        else if (bus_write && outputs_selected && bus_lanes[0]) outputs <= bus_write_data[7:0];
    end
    assign gpio_net = {outputs[0], outputs[1], outputs[2], outputs[3]};   // gpio_net[k] = bit k
    assign micro_set_net = outputs[4];
    assign micro_clr_net = outputs[5];
    assign start_net = outputs[6];
    assign ready_net = outputs[7];

    // ---- register interface ----
    wire       bridge_done;
    wire [7:0] bridge_read_data;
    wire [7:0] store_byte = bus_write_data >> {bus_address[1:0], 3'b000};
    wire       strobe_address_n, strobe_data_n, read_not_write;
    register_bridge bridge (
        .clk(clk), .rst(core_reset),
        .request(bus_access && bridge_selected), .write(bus_write), .register(bus_address[7:0]),
        .write_data(store_byte), .done(bridge_done), .read_data(bridge_read_data),
        .strobe_address_n(strobe_address_n), .strobe_data_n(strobe_data_n),
        .read_not_write(read_not_write), .bus_data(io_wdata), .bus_read_data(io_rdata),
        .bus_busy(io_busy)
    );
    assign io_stb_a_net = strobe_address_n;
    assign io_stb_b_net = strobe_data_n;
    assign io_rnw_net = read_not_write;

    assign bus_ready = memory_selected ? bus_write || read_pending : outputs_selected ? 1'b1 : bridge_done;
    assign bus_read_data = !io_selected ? memory_read_data :
                           outputs_selected ? {4{outputs}} : {4{bridge_read_data}};
endmodule
