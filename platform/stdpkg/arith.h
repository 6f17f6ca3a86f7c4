// The arithmetic core of std_logic_arith, which std_logic_unsigned and std_logic_signed build
// on. An operand is converted as CONV_UNSIGNED / CONV_SIGNED do: a metavalue anywhere makes the
// whole operand 'X' (with the package's warning), 'L' and 'H' read as '0' and '1', and the value
// extends to any width with zeros (unsigned) or its sign element (signed).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/stdpkg/vectors.h"

namespace nelto::stdpkg::arith {

// Bits of a value, least significant first; each QNI_0, QNI_1 or QNI_X.
using Bits = std::vector<uint8_t>;

class Operand {
public:
    // A vector read as UNSIGNED or SIGNED. Reports the metavalue warning when it holds one.
    static Operand unsigned_vector(Vector v);
    static Operand signed_vector(Vector v);
    // An INTEGER as CONV_SIGNED sees it: two's complement, sign-extended beyond 32 bits.
    static Operand integer(int32_t value);
    // A computed value read as UNSIGNED (reports the warning when it is 'X').
    static Operand unsigned_bits(const Bits& bits);

    // Bit `i` (0 = least significant) of the value extended to any width.
    uint8_t bit(int32_t i) const;
    bool unknown() const { return unknown_; }

private:
    enum class Kind : uint8_t { vector, integer, bits } kind_ = Kind::vector;
    Vector vector_{};
    const Bits* bits_ = nullptr;
    bool signed_ = false;
    bool unknown_ = false;
    int32_t integer_ = 0;
};

// plus / minus / mult of std_logic_arith at `width` bits: all 'X' when an operand is 'X'.
Bits plus(const Operand& a, const Operand& b, int32_t width);
Bits minus(const Operand& a, const Operand& b, int32_t width);
// Two's complement product of a `width_a`-bit and a `width_b`-bit signed operand.
Bits mult_signed(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b);

// Comparisons at `width` bits, exactly as the package's loops compute them (so 'X' operands
// give the package's answers: equal when both are 'X', most orderings false).
bool equal(const Operand& a, const Operand& b, int32_t width);
bool unsigned_less(const Operand& a, const Operand& b, int32_t width);
bool unsigned_less_equal(const Operand& a, const Operand& b, int32_t width);
bool signed_less(const Operand& a, const Operand& b, int32_t width);

// The bits as a std_logic_vector (width - 1 downto 0) in transient memory.
uint8_t* store(const Bits& bits, vector_bounds* result);

}  // namespace nelto::stdpkg::arith
