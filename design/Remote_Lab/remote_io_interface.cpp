// remote_io_interface: the processor's strobed register bus, the multiplexed seven-segment
// display and the lab's input/output combinations. Eighteen static processes, all zero delay.
#include "design/Remote_Lab/remote_lab_source.h"
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_0210196036_3212880686.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_0210196036_3212880686;
using namespace nelto::design;
using nelto::design::remote_lab::mark;

namespace {

// Eight- and four-element descending bounds, used for the byte registers and for the display
// nibbles.
constexpr vector_bounds kByte = downto(8);
constexpr vector_bounds kNibble = downto(4);
// The address constants are ascending while addr is descending. unsigned_equal is handed each
// operand's own bounds, so the comparison gets both directions.
constexpr vector_bounds kAddressConstant = upto(8);  // the address constants are indexed 0 to 7

// port := l or r, element by element; both operands have the bounds `b`.
void drive_or(char* image, std::size_t driver, const uint8_t* l, const uint8_t* r, const vector_bounds& b) {
    // The library call fills `result` with the bounds it produced. check_length confirms these
    // hold b.length elements before drive_port copies that many.
    vector_bounds result{};
    const uint8_t* value = ieee_std_logic_1164_or_slv(IEEE_P_2592010699, &result, l, &b, r, &b);
    check_length(b.length, result);
    drive_port(image, driver, value, std::size_t(b.length));
}

// digit := high & low.
void join_digit(char* image, int32_t line, std::size_t high, std::size_t low, std::size_t driver, std::size_t wait) {
    mark(line);
    // The high nibble comes first, so it lands in elements 7 downto 4 of the digit and the low
    // nibble in 3 downto 0.
    vector_bounds result{};
    const void* value = qni_base_array_concat(nullptr, &result, std_logic_vector_type(), 'a', value_at(image, high),
                                              &kNibble, 'a', value_at(image, low), &kNibble, 'e');
    // The joined value must hold exactly two nibbles before the 8-element drive.
    check_length(8, result);
    drive(image, driver, value, 8);
    arm(image, wait);
}

// Copies `bytes` elements of the source signal to the port unchanged.
void copy_port(char* image, int32_t line, std::size_t from, std::size_t driver, std::size_t bytes, std::size_t wait) {
    mark(line);
    drive_port(image, driver, value_at(image, from), bytes);
    arm(image, wait);
}

// True when addr equals the constant as an unsigned number.
bool address_is(char* image, std::size_t address_constant) {
    return unsigned_equal(value_at(image, L::sig_addr), kByte,
                          reinterpret_cast<const uint8_t*>(image + address_constant), kAddressConstant);
}

}  // namespace

// out_a := in_a or reg1
extern "C" void work_a_0210196036_3212880686_p_0(char* image) {
    mark(100);
    drive_or(image, L::drv_drive_out_a_out_a, value_at(image, L::sig_in_a), value_at(image, L::sig_reg1), kByte);
    arm(image, L::wait_drive_out_a_0);
}

// out_b := in_b or reg2(4 downto 0)
extern "C" void work_a_0210196036_3212880686_p_1(char* image) {
    mark(101);
    // Offset 3 into the 8-element reg2 is element 4. This gives the five elements 4 downto 0,
    // matching the five-element in_b.
    drive_or(image, L::drv_drive_out_b_out_b, value_at(image, L::sig_in_b), value_at(image, L::sig_reg2) + 3,
             downto(5));
    arm(image, L::wait_drive_out_b_0);
}

extern "C" void work_a_0210196036_3212880686_p_2(char* image) {
    copy_port(image, 102, L::sig_pass8, L::drv_drive_pass8_pass8_out, 8, L::wait_drive_pass8_0);
}

extern "C" void work_a_0210196036_3212880686_p_3(char* image) {
    copy_port(image, 103, L::sig_pass1, L::drv_drive_pass1_pass1_out, 1, L::wait_drive_pass1_0);
}

extern "C" void work_a_0210196036_3212880686_p_4(char* image) {
    copy_port(image, 104, L::sig_pass2, L::drv_drive_pass2_pass2_out, 1, L::wait_drive_pass2_0);
}

extern "C" void work_a_0210196036_3212880686_p_5(char* image) {
    // digit1 takes nib2 as its high nibble and nib1 as its low nibble. The next three processes
    // pair nib4/nib3, nib6/nib5 and nib8/nib7 the same way.
    join_digit(image, 162, L::sig_nib2, L::sig_nib1, L::drv_join_digit1_digit1, L::wait_join_digit1_0);
}

extern "C" void work_a_0210196036_3212880686_p_6(char* image) {
    join_digit(image, 163, L::sig_nib4, L::sig_nib3, L::drv_join_digit2_digit2, L::wait_join_digit2_0);
}

extern "C" void work_a_0210196036_3212880686_p_7(char* image) {
    join_digit(image, 164, L::sig_nib6, L::sig_nib5, L::drv_join_digit3_digit3, L::wait_join_digit3_0);
}

extern "C" void work_a_0210196036_3212880686_p_8(char* image) {
    join_digit(image, 165, L::sig_nib8, L::sig_nib7, L::drv_join_digit4_digit4, L::wait_join_digit4_0);
}

// sel := cnt(16 downto 15)
extern "C" void work_a_0210196036_3212880686_p_9(char* image) {
    mark(167);
    // The first two elements of the 17-element cnt are elements 16 and 15. Each of the four select
    // values therefore lasts 2**15 clocks, and a full scan takes 2**17.
    drive(image, L::drv_digit_select_sel, value_at(image, L::sig_cnt), 2);
    arm(image, L::wait_digit_select_0);
}

// seg := not seg_data (the segment lines are active low)
extern "C" void work_a_0210196036_3212880686_p_10(char* image) {
    mark(168);
    vector_bounds result{};
    // The result must hold 8 elements before it is driven to seg.
    const uint8_t* value =
        ieee_std_logic_1164_not_slv(IEEE_P_2592010699, &result, value_at(image, L::sig_seg_data), &kByte);
    check_length(8, result);
    drive_port(image, L::drv_drive_seg_seg, value, 8);
    arm(image, L::wait_drive_seg_0);
}

// The display refresh counter: one count per rising clock edge, modulo 2**17.
extern "C" void work_a_0210196036_3212880686_p_11(char* image) {
    mark(172);
    // Only a rising edge advances the counter. Every other wake-up just re-arms.
    if (clock_rose(image, L::sig_clk)) {
        mark(173);
        drive(image, L::drv_refresh_count_cnt, increment(value_at(image, L::sig_cnt), 17), 17);
    }
    arm(image, L::wait_refresh_count_0);
}

// The digit multiplexer: the anode pattern and the segment data of the selected digit.
extern "C" void work_a_0210196036_3212880686_p_12(char* image) {
    struct Branch {
        int32_t line;
        std::size_t anode;
        std::size_t digit;
    };
    static constexpr Branch kBranches[] = {{181, L::const_anode_digit1, L::sig_digit1},
                                           {184, L::const_anode_digit2, L::sig_digit2},
                                           {187, L::const_anode_digit3, L::sig_digit3},
                                           {190, L::const_anode_digit4, L::sig_digit4}};
    static constexpr std::size_t kChoices[] = {L::const_sel_digit1, L::const_sel_digit2, L::const_sel_digit3};
    mark(179);
    const uint8_t* sel = value_at(image, L::sig_sel);
    // Index 3 is the others branch, which shows digit4. It is taken whenever sel matches none of
    // the three constants byte for byte, and that includes any sel holding a metavalue.
    std::size_t taken = 3;  // others
    for (std::size_t c = 0; c < 3; ++c)
        if (qni_mem_cmp(sel, image + kChoices[c], 2)) {
            taken = c;
            break;
        }
    const Branch& branch = kBranches[taken];
    // Each branch marks its anode assignment, then the following line for its segment data.
    mark(branch.line);
    drive_port(image, L::drv_digit_mux_anode, image + branch.anode, 4);
    mark(branch.line + 1);
    drive(image, L::drv_digit_mux_seg_data, value_at(image, branch.digit), 8);
    arm(image, L::wait_digit_mux_0);
}

// busy: '1' while either strobe is asserted (exactly '0').
extern "C" void work_a_0210196036_3212880686_p_13(char* image) {
    mark(197);
    // The strobes are active low. busy is always a plain '0' or '1', and a strobe holding a
    // metavalue counts as not asserted.
    const bool asserted = logic_at(image, L::sig_stb_a) == QNI_0 || logic_at(image, L::sig_stb_b) == QNI_0;
    drive_port_one(image, L::drv_drive_busy_busy, asserted ? QNI_1 : QNI_0);
    arm(image, L::wait_drive_busy_0);
}

// dout: the selected read data while reading, the idle value otherwise.
extern "C" void work_a_0210196036_3212880686_p_14(char* image) {
    mark(200);
    // Only rnw exactly '1' selects the read data. Any other value, metavalues included, drives the
    // idle constant.
    const void* value = logic_at(image, L::sig_rnw) == QNI_1 ? static_cast<const void*>(value_at(image, L::sig_read_data))
                                                           : image + L::const_dout_idle;
    drive_port(image, L::drv_drive_dout_dout, value, 8);
    arm(image, L::wait_drive_dout_0);
}

// Read selection: the address register while the address strobe is asserted, else the source
// of the first matching read address, else the default value.
extern "C" void work_a_0210196036_3212880686_p_15(char* image) {
    struct Source {
        std::size_t address;
        std::size_t signal;
    };
    static constexpr Source kSources[] = {{L::const_read_addr1, L::sig_reg1},   {L::const_read_addr2, L::sig_reg2},
                                          {L::const_read_addr3, L::sig_src1},   {L::const_read_addr4, L::sig_src2},
                                          {L::const_read_addr5, L::sig_src3},   {L::const_read_addr6, L::sig_src4},
                                          {L::const_read_addr7, L::sig_digit4}, {L::const_read_addr8, L::sig_digit3},
                                          {L::const_read_addr9, L::sig_digit2}, {L::const_read_addr10, L::sig_digit1}};
    mark(202);
    // The default constant is used when the address strobe is not asserted and addr matches no
    // read address.
    const void* value = image + L::const_read_default;
    // While the address strobe is asserted, the address register itself is returned and the table
    // is not consulted.
    if (logic_at(image, L::sig_stb_a) == QNI_0) {
        value = value_at(image, L::sig_addr);
    } else {
        // Sources are tried in table order and the first match wins, so an earlier entry shadows
        // any later one with an equal address.
        for (const Source& source : kSources)
            if (address_is(image, source.address)) {
                value = value_at(image, source.signal);
                break;
            }
    }
    drive(image, L::drv_read_select_read_data, value, 8);
    arm(image, L::wait_read_select_0);
}

// Address write: at the end of an address strobe (its rising edge) while writing.
extern "C" void work_a_0210196036_3212880686_p_16(char* image) {
    mark(219);
    // The strobe is active low, so its rising edge is the end of the strobe. The address is
    // written only when rnw is exactly '0'.
    if (rising_edge(image, L::sig_stb_a)) {
        mark(220);
        if (logic_at(image, L::sig_rnw) == QNI_0) {
            mark(221);
            drive(image, L::drv_address_write_addr, value_at(image, L::sig_data_in), 8);
        }
    }
    arm(image, L::wait_address_write_0);
}

// Data write: at the end of a data strobe while writing, into the register the address names.
extern "C" void work_a_0210196036_3212880686_p_17(char* image) {
    mark(229);
    if (rising_edge(image, L::sig_stb_b)) {
        mark(230);
        if (logic_at(image, L::sig_rnw) == QNI_0) {
            mark(231);
            // The write addresses are tested in order. reg1 takes all 8 elements, while reg2 is
            // written through drive_elements from element 0. Any other address writes nothing.
            if (address_is(image, L::const_write_addr1)) {
                mark(232);
                drive(image, L::drv_data_write_reg1, value_at(image, L::sig_data_in), 8);
            } else {
                mark(233);
                if (address_is(image, L::const_write_addr2)) {
                    mark(234);
                    drive_elements(image, L::drv_data_write_reg2, 0, value_at(image, L::sig_data_in), 8);
                }
            }
        }
    }
    arm(image, L::wait_data_write_0);
}

namespace nelto::design::tables {
// Entries 0 to 17 are p_0 to p_17 in order.
const qni::process_table<18> remote_io_interface = qni::make_process_table(
    &work_a_0210196036_3212880686_p_0, &work_a_0210196036_3212880686_p_1, &work_a_0210196036_3212880686_p_2,
    &work_a_0210196036_3212880686_p_3, &work_a_0210196036_3212880686_p_4, &work_a_0210196036_3212880686_p_5,
    &work_a_0210196036_3212880686_p_6, &work_a_0210196036_3212880686_p_7, &work_a_0210196036_3212880686_p_8,
    &work_a_0210196036_3212880686_p_9, &work_a_0210196036_3212880686_p_10, &work_a_0210196036_3212880686_p_11,
    &work_a_0210196036_3212880686_p_12, &work_a_0210196036_3212880686_p_13, &work_a_0210196036_3212880686_p_14,
    &work_a_0210196036_3212880686_p_15, &work_a_0210196036_3212880686_p_16, &work_a_0210196036_3212880686_p_17);
}

// Registers the unit's name with its data file and its eighteen processes.
extern "C" void work_a_0210196036_3212880686_init(void) {
    qni::register_unit("work_a_0210196036_3212880686", NELTO_WORK_DATA_FILE("0210196036_3212880686"),
                                  nelto::design::tables::remote_io_interface);
}
