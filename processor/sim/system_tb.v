// Test bench of the soft-processor system's RTL. The 5 MHz clock rises at 100 ns and every
// 200 ns after; the bench samples the system's outputs at every falling edge (sample k after
// rising edge k), then applies the stimulus for that sample and answers the register
// interface like the lab's interface does. nelto_sim's netlist test
// (tests/processor/netlist_proof_test.cpp) samples and answers the same way.
//
// Options (plusargs):
//   +memory=<prefix>        initialisation files <prefix>imem_slice_NN.hex (cell_models.v)
//   +samples=<n>            stop after n samples (default 100000)
//   +stimulus=<file>        lines "<sample> <name> <hex value>", name one of reset, src1 .. src4,
//                           digit1 .. digit4, or "end" (the run ends after that sample); without
//                           a file reset falls at sample 2
//   +transcript=<file>      writes the bus transactions, output changes and final registers
//   +stop_on_halt           stop at the first sample at which the core has halted
// At the end it prints "halted <0|1>", "samples <n>" and the registers x1 .. x31.
`timescale 1ns / 1ps
module system_tb;
    reg clk = 1'b0, reset = 1'b1;
    reg  [7:0] dout = 8'd0;
    reg  busy = 1'b0;
    wire stb_a, stb_b, rnw;
    wire [7:0] data_in;
    wire [0:3] gpio;
    wire micro_set, micro_clr, start, ready;

    vindarelle_nelto dut (
        .clk(clk), .reset(reset), .io_rdata(dout), .io_busy(busy), .io_wdata(data_in),
        .gpio_net(gpio), .micro_set_net(micro_set), .micro_clr_net(micro_clr), .io_stb_a_net(stb_a),
        .io_stb_b_net(stb_b), .io_rnw_net(rnw), .start_net(start), .ready_net(ready)
    );

    always #100 clk = !clk;

    // ---- the register file, read through the cell models ----
    wire [31:0] register_column [0:31];   // column k: bit k of registers 0 .. 31
    genvar g;
    generate
        for (g = 0; g < 32; g = g + 1) begin : column
            assign register_column[g] = dut.core.registers.bit_slice[g].copy_1.words;
        end
    endgenerate
    function [31:0] register_value(input integer r);
        integer k;
        begin
            for (k = 0; k < 32; k = k + 1) register_value[k] = register_column[k][r];
        end
    endfunction

    // ---- the register interface's side ----
    reg [7:0] address = 8'd0, reg1 = 8'd0, reg2 = 8'd0;
    reg [7:0] src [1:4];
    reg [7:0] digit [1:4];
    function [7:0] read_value(input [7:0] a);
        begin
            if (!stb_a) read_value = address;
            else case (a)
                8'h00: read_value = reg1;
                8'h01: read_value = reg2;
                8'h02: read_value = src[1];
                8'h03: read_value = src[2];
                8'h04: read_value = src[3];
                8'h05: read_value = src[4];
                8'h06: read_value = digit[4];
                8'h07: read_value = digit[3];
                8'h08: read_value = digit[2];
                8'h09: read_value = digit[1];
                default: read_value = 8'hff;
            endcase
        end
    endfunction

    // ---- stimulus ----
    integer stimulus_count = 0;
    integer stimulus_sample [0:1023];
    reg [8*8-1:0] stimulus_name [0:1023];
    reg [31:0] stimulus_value [0:1023];
    reg [8*256-1:0] file_name;
    integer file, fields, n, k;
    integer max_samples = 100000, transcript = 0, next_stimulus = 0;
    reg stop_on_halt = 1'b0;

    initial begin
        for (k = 1; k <= 4; k = k + 1) begin src[k] = 8'd0; digit[k] = 8'd0; end
        if (!$value$plusargs("samples=%d", max_samples)) max_samples = 100000;
        stop_on_halt = $test$plusargs("stop_on_halt");
        if ($value$plusargs("stimulus=%s", file_name)) begin
            file = $fopen(file_name, "r");
            if (file == 0) begin $display("system_tb: cannot open the stimulus file"); $finish_and_return(2); end
            while (!$feof(file)) begin
                fields = $fscanf(file, "%d %s %h\n", stimulus_sample[stimulus_count],
                                 stimulus_name[stimulus_count], stimulus_value[stimulus_count]);
                if (fields == 3) stimulus_count = stimulus_count + 1;
                else if (fields > 0) begin $display("system_tb: bad stimulus line"); $finish_and_return(2); end
            end
            $fclose(file);
        end else begin
            stimulus_sample[0] = 2; stimulus_name[0] = "reset"; stimulus_value[0] = 0;
            stimulus_count = 1;
        end
        if ($value$plusargs("transcript=%s", file_name)) transcript = $fopen(file_name, "w");
    end

    task apply(input [8*8-1:0] name, input [31:0] value);
        begin
            if (name == "reset") reset = value[0];
            else if (name == "src1") src[1] = value[7:0];
            else if (name == "src2") src[2] = value[7:0];
            else if (name == "src3") src[3] = value[7:0];
            else if (name == "src4") src[4] = value[7:0];
            else if (name == "digit1") digit[1] = value[7:0];
            else if (name == "digit2") digit[2] = value[7:0];
            else if (name == "digit3") digit[3] = value[7:0];
            else if (name == "digit4") digit[4] = value[7:0];
            else if (name == "end") max_samples = sample + 1;
            else begin $display("system_tb: unknown stimulus name %0s", name); $finish_and_return(2); end
        end
    endtask

    // ---- sampling ----
    integer sample = 0;
    reg previous_stb_a = 1'b1, previous_stb_b = 1'b1;
    reg [7:0] previous_outputs = 8'd0;
    wire [7:0] outputs = {ready, start, micro_clr, micro_set, gpio[3], gpio[2], gpio[1], gpio[0]};

    always @(negedge clk) begin
        if (previous_stb_a == 1'b0 && stb_a == 1'b1 && rnw == 1'b0) address = data_in;
        if (previous_stb_b == 1'b0 && stb_b == 1'b1 && rnw == 1'b0) begin
            if (address == 8'h00) reg1 = data_in;
            if (address == 8'h01) reg2 = data_in;
            if (transcript) $fdisplay(transcript, "%0d W %02x %02x", sample, address, data_in);
        end
        if (rnw == 1'b1 && transcript) $fdisplay(transcript, "%0d R %02x %02x", sample, address, read_value(address));
        if (outputs !== previous_outputs && transcript) $fdisplay(transcript, "%0d O %02x", sample, outputs);
        previous_stb_a = stb_a;
        previous_stb_b = stb_b;
        previous_outputs = outputs;
        while (next_stimulus < stimulus_count && stimulus_sample[next_stimulus] == sample) begin
            apply(stimulus_name[next_stimulus], stimulus_value[next_stimulus]);
            next_stimulus = next_stimulus + 1;
        end
        dout = rnw ? read_value(address) : 8'h00;
        busy = !stb_a || !stb_b;
        sample = sample + 1;
        if (sample >= max_samples || (stop_on_halt && dut.core.halted === 1'b1)) finish;
    end

    task finish;
        begin
            $display("halted %0d", dut.core.halted);
            $display("samples %0d", sample);
            for (n = 1; n < 32; n = n + 1) $display("x%0d %08x", n, register_value(n));
            if (transcript) begin
                for (n = 1; n < 32; n = n + 1) $fdisplay(transcript, "x%0d %08x", n, register_value(n));
                $fclose(transcript);
            end
            $finish;
        end
    endtask
endmodule
