/* The lab as the soft processor sees it: the registers of the lab's register interface (one
   byte each at 0x8000_0000 + n) and the output register (0x8000_1000). */
#ifndef LAB_H
#define LAB_H

#include <stdint.h>

enum lab_register {
    LAB_REG1 = 0x00,        /* write and read back: led_a */
    LAB_REG2 = 0x01,        /* write and read back: led_b (bits 4 .. 0) */
    LAB_SWITCHES = 0x02,    /* the byte switches */
    LAB_PANEL = 0x03,       /* buttons 4 .. 1 in bits 7 .. 4, the comparator's pulse trains in 3 .. 0 */
    LAB_COUNT_HIGH = 0x04,  /* the interface's free-running count, bits 16 .. 9 */
    LAB_COUNT_LOW = 0x05,   /* bits 8 .. 1 */
    LAB_DIGIT4 = 0x06,      /* duty levels of the panel's signals 7 and 6 (high and low nibble) */
    LAB_DIGIT3 = 0x07,      /* signals 5 and 4 */
    LAB_DIGIT2 = 0x08,      /* signals 3 and 2 */
    LAB_DIGIT1 = 0x09,      /* signals 1 and 0 */
};

/* Output register bits. */
enum {
    OUT_LEDS = 0x0f,        /* gpio(3) .. gpio(0) */
    OUT_FLAG_SET = 0x10,    /* micro_set */
    OUT_FLAG_CLEAR = 0x20,  /* micro_clr */
    OUT_START = 0x40,       /* mult_go and bcd_start */
    OUT_READY = 0x80,
};

#define LAB_REGISTER(n) (*(volatile uint8_t *)(0x80000000u + (n)))
#define OUTPUT_REGISTER (*(volatile uint8_t *)0x80001000u)

static inline uint8_t lab_read(enum lab_register r) { return LAB_REGISTER(r); }
static inline void lab_write(enum lab_register r, uint8_t value) { LAB_REGISTER(r) = value; }

#endif
