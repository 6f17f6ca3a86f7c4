// ratio_table_4bit: o = floor(15 * n / (8 + d')) for the 4-bit windows of the high time (n) and
// of the period (d, whose leftmost element is the period's leading '1' and is not read; d' is
// its three other elements). Each output element is a sum of products evaluated with the
// std_logic operators, so metavalues propagate through exactly these expressions.
#include <initializer_list>

#include "design/Remote_Lab/remote_lab_source.h"
#include "design/lab_support.h"
#include "design/process_tables.h"
#include "design/registrations.h"
#include "layout/work_a_0672956740_3212880686.h"
#include "engine/unit_registration.h"

namespace L = layout::work_a_0672956740_3212880686;
using namespace nelto::design;
using nelto::design::remote_lab::mark;

namespace {

// The inputs a factor reads: element positions 1 to 3 of d and 0 to 3 of n.
enum Input : uint8_t { D1, D2, D3, N0, N1, N2, N3 };

// One literal of a product term: the input it reads, and whether that input is passed through
// logic_not first.
struct Factor {
    Input input;
    bool inverted;
};

// is(N1) reads n's element 1 as it stands, and no(D2) reads the complement of d's element 2.
constexpr Factor is(Input i) { return {i, false}; }
constexpr Factor no(Input i) { return {i, true}; }

using Term = std::initializer_list<Factor>;

// Maps an Input to its element. D1 to D3 have the values 0 to 2, so d[1 + i] reads d's elements 1
// to 3 and d's element 0 is never read. N0 to N3 have the values 3 to 6, so n[i - N0] reads n's
// elements 0 to 3: for example N2 = 5 gives n[2].
uint8_t input_value(const uint8_t* d, const uint8_t* n, Input i) { return i <= D3 ? d[1 + i] : n[i - N0]; }

// The `or`, left to right, of the terms; each term the `and`, left to right, of its factors.
uint8_t sum_of_products(char* image, std::initializer_list<Term> terms) {
    // The input windows are read once per evaluation and shared by every factor of every term.
    const uint8_t* d = value_at(image, L::sig_d);
    const uint8_t* n = value_at(image, L::sig_n);
    // The first term and the first factor are taken as they are, not folded into the starting '0'
    // or '1'. A one-factor term such as {is(N0)} therefore yields exactly the input element, as
    // the written expression does. An empty term list would yield '0', and an empty term would
    // yield '1'.
    uint8_t sum = QNI_0;
    bool first_term = true;
    for (const Term& term : terms) {
        uint8_t product = QNI_1;
        bool first_factor = true;
        for (const Factor& f : term) {
            uint8_t value = input_value(d, n, f.input);
            if (f.inverted) value = logic_not(value);
            product = first_factor ? value : logic_and(product, value);
            first_factor = false;
        }
        // Terms are combined left to right, so metavalues meet the or operator in the order the
        // terms are listed.
        sum = first_term ? product : logic_or(sum, product);
        first_term = false;
    }
    return sum;
}

// Drives one element, at `position` of the output vector, after marking the assignment's line.
// Each bit's process then re-arms on its own wait.
void drive_output(char* image, int32_t line, int32_t position, std::size_t driver, uint8_t value, std::size_t wait) {
    mark(line);
    drive_elements(image, driver, position, &value, 1);
    arm(image, wait);
}

}  // namespace

// o(3), element position 0.
extern "C" void work_a_0672956740_3212880686_p_0(char* image) {
    // For n = "1000" (8) and d' = "000", the term {is(N0)} gives '1', as floor(15 * 8 / 8) = 15
    // needs. For n = "0001", every term needs N0 or N1, so the result is '0'.
    const uint8_t value = sum_of_products(
        image,
        {{no(D1), no(D2), is(N1), is(N3)}, {no(D2), is(N1), is(N2), is(N3)}, {no(D1), is(N1), is(N2)}, {is(N0)}});
    drive_output(image, 472, 0, L::drv_o_bit3_o_3_3, value, L::wait_o_bit3_0);
}

// o(2), element position 1.
extern "C" void work_a_0672956740_3212880686_p_1(char* image) {
    // For n = "1000" and d' = "000", the term {no(D1), no(D3), is(N0)} gives '1'. For n = "0001",
    // no term holds, since each one needs N0, N1 or N2.
    const uint8_t value = sum_of_products(image, {{no(D1), no(N1), is(N2), is(N3)},
                                                  {no(D1), no(D2), no(D3), is(N2), is(N3)},
                                                  {is(N1), no(N2), no(N3)},
                                                  {no(D2), no(D3), is(N0), is(N2)},
                                                  {no(D1), no(D3), is(N0)},
                                                  {no(D1), no(D2), is(N0)},
                                                  {no(D2), is(N0), is(N2), is(N3)},
                                                  {no(D1), is(N0), is(N3)},
                                                  {no(D1), is(N0), is(N2)},
                                                  {is(D1), is(N1), no(N3)},
                                                  {is(D2), is(N1), no(N2)},
                                                  {is(D1), is(N1), no(N2)},
                                                  {is(D1), is(D2), is(N1)}});
    drive_output(image, 476, 1, L::drv_o_bit2_o_2_2, value, L::wait_o_bit2_0);
}

// o(1), element position 2.
extern "C" void work_a_0672956740_3212880686_p_2(char* image) {
    // For n = "1000" and d' = "000", the term {no(D2), no(D3), is(N0), no(N2)} gives '1'. For n =
    // "0001", every term needs N0, N1 or N2, so the result is '0'.
    const uint8_t value = sum_of_products(image, {{no(N0), no(N1), is(N2), no(N3)},
                                                  {no(D1), no(D2), is(N1), no(N3)},
                                                  {no(D2), no(D3), is(N0), no(N2)},
                                                  {is(D1), no(N0), no(N1), is(N2)},
                                                  {no(D2), is(N0), no(N2), is(N3)},
                                                  {is(D1), no(D2), no(D3), is(N1), no(N2), is(N3)},
                                                  {no(D1), no(D2), is(D3), is(N1), is(N2)},
                                                  {no(D1), is(D2), is(N1), no(N2), is(N3)},
                                                  {no(D1), is(D2), is(D3), is(N0), no(N2), no(N3)},
                                                  {is(D1), is(D2), is(N2)},
                                                  {no(D2), no(N0), is(N2), no(N3)},
                                                  {no(D1), no(D3), is(N1), no(N2), no(N3)},
                                                  {no(D1), no(D3), no(N1), is(N2), no(N3)},
                                                  {no(D2), is(D3), is(N2), no(N3)},
                                                  {no(D1), is(N0), is(N2), is(N3)},
                                                  {no(D1), is(D2), no(D3), is(N1), is(N3)}});
    drive_output(image, 490, 2, L::drv_o_bit1_o_1_1, value, L::wait_o_bit1_0);
}

// o(0), element position 3.
extern "C" void work_a_0672956740_3212880686_p_3(char* image) {
    // For n = "0001" and d' = "000", the term {no(N0), no(N1), no(N2), is(N3)} gives '1', so o =
    // "0001" = floor(15 / 8). For n = "1000", {no(D1), no(D2), is(N0)} gives '1', which completes
    // o = "1111".
    const uint8_t value = sum_of_products(image, {{no(N0), no(N1), no(N2), is(N3)},
                                                  {no(D2), no(D3), is(N1), no(N3)},
                                                  {no(D1), is(D2), is(D3), is(N1), no(N2), no(N3)},
                                                  {no(D1), no(D3), is(N2), no(N3)},
                                                  {no(D1), no(D2), no(N1), is(N2)},
                                                  {no(D1), no(D2), is(N0)},
                                                  {no(D1), is(N0), is(N2)},
                                                  {no(D3), is(N0), is(N1), is(N2)},
                                                  {no(D2), is(D3), is(N0), no(N3)},
                                                  {is(D1), is(D2), is(N3)},
                                                  {is(D1), is(D3), is(N1), no(N2), is(N3)},
                                                  {no(D2), no(N0), no(N1), is(N3)},
                                                  {no(D2), no(D3), no(N1), is(N3)},
                                                  {no(D1), no(D2), no(D3), is(N1)},
                                                  {no(D1), is(D3), is(N1), is(N2), is(N3)},
                                                  {no(D1), no(D3), no(N2), is(N3)}});
    drive_output(image, 507, 3, L::drv_o_bit0_o_0_0, value, L::wait_o_bit0_0);
}

namespace nelto::design::tables {
// Entries 0 to 3 drive o(3) down to o(0), that is, element positions 0 to 3.
const qni::process_table<4> ratio_table_4bit =
    qni::make_process_table(&work_a_0672956740_3212880686_p_0, &work_a_0672956740_3212880686_p_1,
                            &work_a_0672956740_3212880686_p_2, &work_a_0672956740_3212880686_p_3);
}

// Registers the unit's name with its data file and the four bit processes.
extern "C" void work_a_0672956740_3212880686_init(void) {
    qni::register_unit("work_a_0672956740_3212880686", NELTO_WORK_DATA_FILE("0672956740_3212880686"),
                                  nelto::design::tables::ratio_table_4bit);
}
