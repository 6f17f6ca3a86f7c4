// The processor core: the RV32I base instruction set, one instruction per clock cycle except
// loads and I/O accesses, which wait for the bus.
//
// The instruction memory is a block RAM with a registered read: the core presents the address
// of the next instruction before the clock edge, and the instruction appears after it. While an
// instruction waits for the bus the fetch is disabled, so the block RAM keeps presenting it.
//
// There are no traps. The core halts (and stays halted until reset) on ECALL, EBREAK, an
// illegal instruction, a misaligned jump target or data address, an access outside the memory
// map or an instruction fetch from beyond the program memory.
module rv32i_core (
    input  wire        clk,
    input  wire        rst,             // synchronous, active high

    output wire [12:0] fetch_word,      // word address of the instruction fetched at this edge
    output wire        fetch_enable,
    input  wire [31:0] instruction,

    output wire [31:0] bus_address,
    output wire        bus_read,
    output wire        bus_write,
    output wire [3:0]  bus_lanes,       // byte lanes written
    output wire [31:0] bus_write_data,  // each byte in the lane of its address
    input  wire [31:0] bus_read_data,   // the word holding the byte address
    input  wire        bus_ready,       // the access completes at this edge
    input  wire        bus_fault,       // no device answers at this address

    output reg         halted = 1'b0
);
    // ---- program counter (bits 1 and 0 are always zero) ----
    reg  [31:2] pc = 30'd0;
    wire [31:0] pc_full = {pc, 2'b00};

    // ---- decode ----
    wire [6:0] opcode = instruction[6:0];
    wire [4:0] rd     = instruction[11:7];
    wire [2:0] funct3 = instruction[14:12];
    wire [4:0] rs1    = instruction[19:15];
    wire [4:0] rs2    = instruction[24:20];
    wire [6:0] funct7 = instruction[31:25];

    wire is_lui    = opcode == 7'b0110111;
    wire is_auipc  = opcode == 7'b0010111;
    wire is_jal    = opcode == 7'b1101111;
    wire is_jalr   = opcode == 7'b1100111;
    wire is_branch = opcode == 7'b1100011;
    wire is_load   = opcode == 7'b0000011;
    wire is_store  = opcode == 7'b0100011;
    wire is_op_imm = opcode == 7'b0010011;
    wire is_op     = opcode == 7'b0110011;
    wire is_fence  = opcode == 7'b0001111;

    wire shift_op      = funct3[1:0] == 2'b01;                 // SLL, SRL, SRA
    wire alt_funct7    = funct7 == 7'b0100000;                 // SUB, SRA
    wire op_legal      = funct7 == 7'b0000000 || (alt_funct7 && (funct3 == 3'b000 || funct3 == 3'b101));
    wire op_imm_legal  = !shift_op || funct7 == 7'b0000000 || (alt_funct7 && funct3 == 3'b101);
    wire legal =
        is_lui || is_auipc || is_jal ||
        (is_jalr && funct3 == 3'b000) ||
        (is_branch && funct3[2:1] != 2'b01) ||
        (is_load && funct3 != 3'b011 && funct3[2:1] != 2'b11) ||
        (is_store && funct3[2] == 1'b0 && funct3[1:0] != 2'b11) ||
        (is_op_imm && op_imm_legal) ||
        (is_op && op_legal) ||
        (is_fence && funct3 == 3'b000);

    wire [31:0] imm_i = {{20{instruction[31]}}, instruction[31:20]};
    wire [31:0] imm_s = {{20{instruction[31]}}, instruction[31:25], instruction[11:7]};
    wire [31:0] imm_b = {{19{instruction[31]}}, instruction[31], instruction[7], instruction[30:25],
                         instruction[11:8], 1'b0};
    wire [31:0] imm_u = {instruction[31:12], 12'b0};
    wire [31:0] imm_j = {{11{instruction[31]}}, instruction[31], instruction[19:12], instruction[20],
                         instruction[30:21], 1'b0};

    // ---- register file ----
    wire [31:0] rs1_value, rs2_value;
    wire        rd_write;
    wire [31:0] rd_value;
    rv32i_regfile registers (
        .clk(clk), .write(rd_write), .write_index(rd), .write_value(rd_value),
        .read_index_1(rs1), .read_value_1(rs1_value),
        .read_index_2(rs2), .read_value_2(rs2_value)
    );

    // ---- arithmetic and logic ----
    wire [31:0] operand_b = is_op || is_branch ? rs2_value : is_store ? imm_s : imm_i;
    wire subtract = is_branch || ((is_op || is_op_imm) && funct3[2:1] == 2'b01) ||
                    (is_op && funct3 == 3'b000 && funct7[5]);
    wire [32:0] sum = {1'b0, rs1_value} + {1'b0, operand_b ^ {32{subtract}}} + {32'd0, subtract};
    wire carry = sum[32];
    wire less_signed = rs1_value[31] != operand_b[31] ? rs1_value[31] : sum[31];
    wire less_unsigned = !carry;
    wire equal = sum[31:0] == 32'd0;

    wire [31:0] shift_result;
    rv32i_shifter shifter (
        .value(rs1_value), .amount(operand_b[4:0]), .left(funct3 == 3'b001),
        .arithmetic(funct7[5]), .result(shift_result)
    );

    reg [31:0] alu_result;
    always @(*) begin
        case (funct3)
            3'b000: alu_result = sum[31:0];
            3'b001: alu_result = shift_result;
            3'b010: alu_result = {31'd0, less_signed};
            3'b011: alu_result = {31'd0, less_unsigned};
            3'b100: alu_result = rs1_value ^ operand_b;
            3'b101: alu_result = shift_result;
            3'b110: alu_result = rs1_value | operand_b;
            default: alu_result = rs1_value & operand_b;
        endcase
    end

    reg branch_taken;
    always @(*) begin
        case (funct3)
            3'b000: branch_taken = equal;
            3'b001: branch_taken = !equal;
            3'b100: branch_taken = less_signed;
            3'b101: branch_taken = !less_signed;
            3'b110: branch_taken = less_unsigned;
            default: branch_taken = !less_unsigned;
        endcase
    end

    // ---- next program counter ----
    wire [31:0] pc_offset = is_jal ? imm_j : is_branch ? imm_b : imm_u;
    wire [31:0] pc_target = pc_full + pc_offset;       // JAL, taken branches, AUIPC
    wire [31:2] pc_next_sequential = pc + 30'd1;
    wire [31:0] jalr_target = {sum[31:1], 1'b0};
    wire jump = is_jal || is_jalr || (is_branch && branch_taken);
    wire [31:0] jump_target = is_jalr ? jalr_target : pc_target;
    wire [31:0] pc_next = jump ? jump_target : {pc_next_sequential, 2'b00};

    // ---- loads and stores ----
    wire memory_access = is_load || is_store;
    wire [1:0] byte_offset = sum[1:0];
    wire misaligned_data = (funct3[1:0] == 2'b01 && byte_offset[0]) ||
                           (funct3[1:0] == 2'b10 && byte_offset != 2'b00);

    reg [3:0] store_lanes;
    always @(*) begin
        case (funct3[1:0])
            2'b00: store_lanes = 4'b0001 << byte_offset;
            2'b01: store_lanes = byte_offset[1] ? 4'b1100 : 4'b0011;
            default: store_lanes = 4'b1111;
        endcase
    end
    assign bus_write_data = funct3[1:0] == 2'b00 ? {4{rs2_value[7:0]}} :
                            funct3[1:0] == 2'b01 ? {2{rs2_value[15:0]}} : rs2_value;

    wire [31:0] read_shifted = bus_read_data >> {byte_offset, 3'b000};
    reg  [31:0] load_value;
    always @(*) begin
        case (funct3)
            3'b000: load_value = {{24{read_shifted[7]}}, read_shifted[7:0]};
            3'b001: load_value = {{16{read_shifted[15]}}, read_shifted[15:0]};
            3'b100: load_value = {24'd0, read_shifted[7:0]};
            3'b101: load_value = {16'd0, read_shifted[15:0]};
            default: load_value = bus_read_data;
        endcase
    end

    // ---- completion and faults ----
    wire running = !rst && !halted;
    wire fetch_fault = pc_next[31:15] != 17'd0 || pc_next[1];
    wire fault = !legal || (memory_access && (misaligned_data || bus_fault)) || fetch_fault;
    wire access = running && memory_access && !fault;
    wire complete = running && !fault && (!memory_access || bus_ready);

    assign bus_address = sum[31:0];
    assign bus_read = access && is_load;
    assign bus_write = access && is_store;
    assign bus_lanes = store_lanes;

    assign rd_write = complete && rd != 5'd0 && !is_branch && !is_store && !is_fence;
    assign rd_value = is_lui ? imm_u :
                      is_auipc ? pc_target :
                      is_jal || is_jalr ? {pc_next_sequential, 2'b00} :
                      is_load ? load_value : alu_result;

    // The block RAM presents address 0 while in reset, so the first instruction is ready when
    // reset ends.
    assign fetch_enable = rst || complete;
    assign fetch_word = rst ? 13'd0 : pc_next[14:2];

    always @(posedge clk) begin
        if (rst) begin
            pc <= 30'd0;
            halted <= 1'b0;
        end else begin
            if (complete) pc <= pc_next[31:2];
            if (running && fault) halted <= 1'b1;
        end
    end
endmodule
