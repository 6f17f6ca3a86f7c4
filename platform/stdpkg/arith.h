// The arithmetic core of std_logic_arith, which std_logic_unsigned and std_logic_signed build
// on. An operand is converted as CONV_UNSIGNED / CONV_SIGNED do: a metavalue anywhere makes the
// whole operand 'X' (with the package's warning), 'L' and 'H' read as '0' and '1', and the value
// extends to any width with zeros (unsigned) or its sign element (signed).
//
// A value is therefore either wholly binary or wholly 'X'; binary values are held packed, 64
// bits to a word, least significant first, and computed a word at a time.
#pragma once

#include <cstdint>

#include "platform/stdpkg/vectors.h"

namespace nelto::stdpkg::arith {

using Word = uint64_t;
constexpr int32_t word_bits = 64;

constexpr int32_t words_for(int32_t bits) { return bits > 0 ? (bits + word_bits - 1) / word_bits : 0; }

// A value of `width` bits: binary, or all 'X'. Its words live in the object up to 256 bits and
// in transient memory beyond (so no call allocates from the heap); the bits of the top word
// above the width are zero.
class Bits {
public:
    explicit Bits(int32_t width = 0);  // all '0'
    static Bits all_x(int32_t width);
    Bits(const Bits& other) { *this = other; }
    Bits& operator=(const Bits& other);

    int32_t width() const { return width_; }
    bool unknown() const { return unknown_; }
    int32_t word_count() const { return count_; }  // an 'X' value has none
    const Word* words() const { return words_; }
    Word* words() { return words_; }
    // Clears the bits of the top word above the width.
    void trim();

private:
    static constexpr int32_t inline_words = 4;
    int32_t width_ = 0;
    int32_t count_ = 0;
    bool unknown_ = false;
    Word* words_ = inline_;  // inline_, or a block of transient memory
    Word inline_[inline_words] = {};
};

class Operand {
public:
    // A vector read as UNSIGNED or SIGNED. Reports the metavalue warning when it holds one.
    static Operand unsigned_vector(Vector v);
    static Operand signed_vector(Vector v);
    // An INTEGER as CONV_SIGNED sees it: two's complement, sign-extended beyond 32 bits.
    static Operand integer(int32_t value);
    // A computed value read as UNSIGNED (reports the warning when it is 'X').
    static Operand unsigned_bits(const Bits& bits);

    bool unknown() const { return bits_.unknown(); }
    // Word `k` of the value extended to any width: the bits that read '1', and those that read
    // '0'. An 'X' operand has neither (no words and no extension).
    Word ones(int32_t k) const { return k < bits_.word_count() ? bits_.words()[k] : extension_; }
    Word zeros(int32_t k) const { return ~ones(k) & known_; }
    // Bit `i` (0 = least significant) of the extended value: QNI_0, QNI_1, or QNI_X.
    uint8_t bit(int32_t i) const;
    // The low `width` bits of the extended value (all 'X' for an 'X' operand) as a
    // std_logic_vector (width - 1 downto 0) in transient memory.
    uint8_t* store(int32_t width, vector_bounds* result) const;

private:
    Operand() = default;
    explicit Operand(int32_t width) : bits_(width) {}
    static Operand vector(Vector v, bool is_signed);
    Bits bits_;           // the bits of the top word above the operand's width hold the extension
    Word extension_ = 0;  // every bit of the extension: all ones for a negative signed value
    Word known_ = ~Word(0);  // zero for an 'X' operand
};

// plus / minus / mult of std_logic_arith at `width` bits: all 'X' when an operand is 'X'.
Bits plus(const Operand& a, const Operand& b, int32_t width);
Bits minus(const Operand& a, const Operand& b, int32_t width);
// Two's complement product of a `width_a`-bit and a `width_b`-bit signed operand.
Bits mult_signed(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b);

// The remainder of unsigned `a` of `width_a` bits by unsigned `b` of `width_b` bits (which must
// not be zero), at `width_b` bits: all 'X' when an operand is 'X'.
Bits unsigned_remainder(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b);

// Comparisons at `width` bits, exactly as the package's loops compute them (so 'X' operands
// give the package's answers: equal when both are 'X', most orderings false).
bool equal(const Operand& a, const Operand& b, int32_t width);
bool unsigned_less(const Operand& a, const Operand& b, int32_t width);
bool unsigned_less_equal(const Operand& a, const Operand& b, int32_t width);
bool signed_less(const Operand& a, const Operand& b, int32_t width);

// The bits as a std_logic_vector (width - 1 downto 0) in transient memory.
uint8_t* store(const Bits& bits, vector_bounds* result);

}  // namespace nelto::stdpkg::arith
