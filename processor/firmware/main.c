/* The soft processor's program (first version). */
#include <stdint.h>

#define IO_REGISTER(n) (*(volatile uint8_t *)(0x80000000u + (n)))
#define OUTPUTS (*(volatile uint8_t *)0x80001000u)

enum { REG1 = 0x00, REG2 = 0x01, SRC1 = 0x02, SRC2 = 0x03 };
enum { READY = 0x80 };

int main(void)
{
    OUTPUTS = READY;
    IO_REGISTER(REG1) = 0;
    IO_REGISTER(REG2) = 0;
    unsigned count = 0;
    for (;;) {
        const uint8_t a = IO_REGISTER(SRC1), b = IO_REGISTER(SRC2);
        IO_REGISTER(REG1) = (uint8_t)(a ^ b);
        IO_REGISTER(REG2) = (uint8_t)((a + b) & 0x1f);
        ++count;
        OUTPUTS = (uint8_t)(READY | ((count >> 2) & 0x0f));
    }
}
