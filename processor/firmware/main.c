/* The soft processor's program: it watches the lab through the register interface and shows
   what it computes on the lab's LEDs.

   - At start: the ready LED goes on, and a pulse on micro_set raises the processor flag of the
     lab's event counter (micro_led).
   - Every round: it reads the byte switches, the panel (buttons 4 .. 1 in bits 7 .. 4, the
     comparator's pulse trains in bits 3 .. 0) and the duty levels the lab's meters measured on
     the pulse trains; it writes the byte switches' value in decimal (tens and units, one digit a
     nibble) to reg1 (led_a), and the duty level of the first pulse train to reg2 (led_b).
   - Buttons: a press is a button down in this round's read and up in the previous one, so a
     held button is one press. A press of button 1 starts one multiplier sequence and one BCD
     conversion (in the lab's processor mode), a press of button 2 lowers or raises the
     processor flag again; the four LEDs show the buttons pressed so far (each press toggles its
     LED), bit 0 of the LEDs also shows the rounds (it toggles every 16 rounds while button 1's
     LED is off). */
#include <stdint.h>

#include "lab.h"

static uint8_t outputs;           /* what the output register holds */
static uint8_t previous_panel;    /* for the presses: the buttons seen in the last round */
static uint8_t pressed_leds;      /* each button's LED, toggled by its presses */
static uint8_t flag_raised;
static unsigned rounds;

static void set_outputs(uint8_t value)
{
    outputs = value;
    OUTPUT_REGISTER = value;
}

/* The cycles a pulse holds its lines high. The lab's multiplier sequencer counts the cycles its
   start line is high (modulo 8) and starts only if the count is 4 to 7 when the line falls; its
   BCD converter starts at the first high cycle and waits for the line to fall. */
#define PULSE_CYCLES 6
#define TEXT(x) #x
#define NUMBER_TEXT(x) TEXT(x)

/* A pulse of exactly PULSE_CYCLES clock cycles on some output lines. A store to the output
   register takes one cycle and writes at the clock edge that ends it; one asm statement holds
   both stores and the PULSE_CYCLES - 1 one-cycle instructions between them, so the lines are
   high at exactly PULSE_CYCLES rising edges whatever code the compiler makes around it. */
static void pulse(uint8_t lines)
{
    __asm__ volatile("sb %0, 0(%2)\n\t"
                     ".rept " NUMBER_TEXT(PULSE_CYCLES) " - 1\n\t"
                     "nop\n\t"
                     ".endr\n\t"
                     "sb %1, 0(%2)"
                     :
                     : "r"(outputs | lines), "r"(outputs), "r"(&OUTPUT_REGISTER)
                     : "memory");
}

/* The tens and units of a byte in decimal, one digit a nibble: 165 -> 0x65. */
static uint8_t decimal_tens_units(uint8_t value)
{
    uint8_t tens = 0;
    while (value >= 100) value -= 100;
    while (value >= 10) {
        value -= 10;
        ++tens;
    }
    return (uint8_t)(tens << 4 | value);
}

static void show_leds(void)
{
    uint8_t leds = pressed_leds;
    if (!(pressed_leds & 1) && (rounds & 16)) leds ^= 1;
    set_outputs((uint8_t)((outputs & ~OUT_LEDS) | leds));
}

int main(void)
{
    set_outputs(OUT_READY);
    pulse(OUT_FLAG_SET);
    flag_raised = 1;
    for (;;) {
        const uint8_t switches = lab_read(LAB_SWITCHES);
        const uint8_t panel = lab_read(LAB_PANEL);
        const uint8_t levels = lab_read(LAB_DIGIT1);   /* pulse trains 1 (high nibble) and 0 */
        lab_write(LAB_REG1, decimal_tens_units(switches));
        lab_write(LAB_REG2, (uint8_t)(levels & 0x0f));

        const uint8_t buttons = (uint8_t)(panel >> 4);
        const uint8_t presses = (uint8_t)(buttons & ~previous_panel);
        previous_panel = buttons;
        pressed_leds ^= presses;
        if (presses & 1) pulse(OUT_START);
        if (presses & 2) {
            pulse(flag_raised ? OUT_FLAG_CLEAR : OUT_FLAG_SET);
            flag_raised = !flag_raised;
        }
        ++rounds;
        show_leds();
    }
}
