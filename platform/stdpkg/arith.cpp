#include "platform/stdpkg/arith.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace nelto::stdpkg::arith {

namespace {

constexpr const char* metavalue_warning =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";

// Eight std_ulogic bytes are read and written as one word, the leftmost byte lowest.
static_assert(std::endian::native == std::endian::little);
constexpr Word every_byte(uint8_t b) { return Word(b) * 0x0101010101010101u; }

// The binary values '0', '1', 'L' and 'H' are the bytes 2, 3, 6 and 7: those with no bit set
// but bits 0 to 2 and bit 1 set. Their value is bit 0.
static_assert(QNI_0 == 2 && QNI_1 == 3 && QNI_L == 6 && QNI_H == 7);
constexpr uint8_t binary_test_mask = 0xFA, binary_test_value = 0x02;

// The values (bit 0) of eight bytes as one byte: the lowest byte, which is the leftmost element,
// gives the highest bit.
uint8_t gather(Word eight) { return uint8_t(((eight & every_byte(1)) * 0x8040201008040201u) >> 56); }

// The reverse: eight bytes of '0' and '1', the highest bit of `bits` in the lowest byte.
constexpr std::array<Word, 256> spread_table = [] {
    std::array<Word, 256> table{};
    for (int bits = 0; bits < 256; ++bits)
        for (int b = 0; b < 8; ++b) table[size_t(bits)] |= Word(QNI_0 + ((bits >> (7 - b)) & 1)) << (8 * b);
    return table;
}();

// The bits of word `k` that lie below bit `bits` of the value.
Word low_mask(int32_t k, int32_t bits) {
    const int32_t left = bits - k * word_bits;
    return left >= word_bits ? ~Word(0) : (Word(1) << left) - 1;
}

// x + y + carry on one word; carry becomes the carry out of it.
Word add_word(Word x, Word y, Word& carry) {
    const Word s = x + y;
    const Word t = s + carry;
    carry = Word(s < x) | Word(t < s);
    return t;
}

// Sum of a, b (or its complement) and a carry, at `width` bits.
Bits add(const Operand& a, const Operand& b, int32_t width, bool complement_b, bool carry_in) {
    if (width <= 0) return Bits(0);
    if (a.unknown() || b.unknown()) return Bits::all_x(width);
    Bits sum(width);
    Word* out = sum.words();
    const Word flip = complement_b ? ~Word(0) : 0;
    Word carry = carry_in ? 1 : 0;
    for (int32_t k = 0; k < sum.word_count(); ++k) out[k] = add_word(a.ones(k), b.ones(k) ^ flip, carry);
    sum.trim();
    return sum;
}

// The package's comparison loop over bits 0 to bits - 1:
//   result := (a(i) = '0' and b(i) = '1') or (a(i) = '0' and result) or (b(i) = '1' and result)
// is the carry chain of the sum of the '0' bits of a, the '1' bits of b and the first result.
bool unsigned_loop(const Operand& a, const Operand& b, int32_t bits, bool result) {
    Word carry = result ? 1 : 0;
    for (int32_t k = 0; k < words_for(bits); ++k) {
        const int32_t left = bits - k * word_bits;
        if (left >= word_bits) {
            add_word(a.zeros(k), b.ones(k), carry);
        } else {
            const Word m = low_mask(k, bits);
            carry = (((a.zeros(k) & m) + (b.ones(k) & m) + carry) >> left) & 1;
        }
    }
    return carry != 0;
}

// The low `width` bits of a value held in `count` words (and `extension` beyond them) as
// std_logic elements (width - 1 downto 0) in transient memory; all 'X' for an unknown value.
uint8_t* write_elements(vector_bounds* result, int32_t width, bool unknown, const Word* words, int32_t count,
                        Word extension) {
    const int32_t n = width;
    uint8_t* out = new_result(result, downto_bounds(n));
    if (unknown) {
        std::memset(out, QNI_X, size_t(n > 0 ? n : 0));
        return out;
    }
    const auto word = [&](int32_t k) { return k < count ? words[k] : extension; };
    if (n < 8) {
        for (int32_t i = 0; i < n; ++i) out[n - 1 - i] = (word(0) >> i) & 1 ? QNI_1 : QNI_0;
        return out;
    }
    // Element n - 1 - i is bit i: eight elements at a time from the right end, then the leftmost
    // eight (which may overlap the last eight written, with the same values).
    for (int32_t i = 0; i + 8 <= n; i += 8)
        std::memcpy(out + (n - 8 - i), &spread_table[uint8_t(word(i / word_bits) >> (i % word_bits))], sizeof(Word));
    if (const int32_t first = n - 8; n % 8) {
        const int32_t k = first / word_bits, shift = first % word_bits;
        Word eight = word(k) >> shift;
        if (shift > word_bits - 8) eight |= word(k + 1) << (word_bits - shift);
        std::memcpy(out, &spread_table[uint8_t(eight)], sizeof(Word));
    }
    return out;
}

}  // namespace

Bits::Bits(int32_t width) : width_(width > 0 ? width : 0), count_(words_for(width_)) {
    if (count_ > inline_words) {
        words_ = static_cast<Word*>(qni_get_transient_memory(int64_t(count_) * int64_t(sizeof(Word))));
        std::fill(words_, words_ + count_, Word(0));
    }
}

Bits& Bits::operator=(const Bits& other) {
    width_ = other.width_;
    count_ = other.count_;
    unknown_ = other.unknown_;
    std::copy(other.inline_, other.inline_ + inline_words, inline_);
    words_ = other.words_ == other.inline_ ? inline_ : other.words_;  // transient blocks are shared
    return *this;
}

Bits Bits::all_x(int32_t width) {
    Bits x;
    x.width_ = width > 0 ? width : 0;
    x.unknown_ = x.width_ > 0;
    return x;
}

void Bits::trim() {
    if (count_ > 0) words_[count_ - 1] &= low_mask(count_ - 1, width_);
}

Operand Operand::vector(Vector v, bool is_signed) {
    const int32_t n = v.length;
    Operand o(n);
    Word* w = o.bits_.words();
    Word test = 0;  // the bytes that are not binary values, or'ed together
    // Bit i is element n - 1 - i: eight elements at a time from the right end; the leftmost
    // n mod 8 as the top of the leftmost eight (or one by one in a vector shorter than eight).
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        Word eight;
        std::memcpy(&eight, v.data + (n - 8 - i), sizeof eight);
        test |= (eight & every_byte(binary_test_mask)) ^ every_byte(binary_test_value);
        w[i / word_bits] |= Word(gather(eight)) << (i % word_bits);
    }
    if (const int32_t rest = n - i; rest > 0 && n >= 8) {
        Word eight;
        std::memcpy(&eight, v.data, sizeof eight);
        const Word leftmost = (Word(1) << (8 * rest)) - 1;  // the bytes of the first `rest` elements
        test |= ((eight & every_byte(binary_test_mask)) ^ every_byte(binary_test_value)) & leftmost;
        w[i / word_bits] |= Word(gather(eight) >> (8 - rest)) << (i % word_bits);
    } else {
        for (; i < n; ++i) {
            const uint8_t e = v[n - 1 - i];
            test |= (e & binary_test_mask) ^ binary_test_value;
            w[i / word_bits] |= Word(e & 1) << (i % word_bits);
        }
    }
    if (test != 0) {
        report(metavalue_warning, severity_warning);
        o.bits_ = Bits::all_x(n);
        o.known_ = 0;
        return o;
    }
    if (is_signed && n > 0 && ((w[(n - 1) / word_bits] >> ((n - 1) % word_bits)) & 1)) o.extension_ = ~Word(0);
    if (n % word_bits) w[n / word_bits] |= o.extension_ << (n % word_bits);
    return o;
}

Operand Operand::unsigned_vector(Vector v) { return vector(v, false); }

Operand Operand::signed_vector(Vector v) { return vector(v, true); }

Operand Operand::integer(int32_t value) {
    Operand o(32);
    o.extension_ = value < 0 ? ~Word(0) : 0;
    o.bits_.words()[0] = Word(int64_t(value));  // the bits above 32 are the extension
    return o;
}

Operand Operand::unsigned_bits(const Bits& bits) {
    Operand o;
    o.bits_ = bits;
    if (o.unknown()) {
        report(metavalue_warning, severity_warning);
        o.known_ = 0;
    }
    return o;
}

uint8_t Operand::bit(int32_t i) const {
    if (unknown()) return QNI_X;
    return (ones(i / word_bits) >> (i % word_bits)) & 1 ? QNI_1 : QNI_0;
}

Bits plus(const Operand& a, const Operand& b, int32_t width) { return add(a, b, width, false, false); }

Bits minus(const Operand& a, const Operand& b, int32_t width) { return add(a, b, width, true, true); }

Bits mult_signed(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b) {
    const int32_t width = width_a + width_b;
    if (width <= 0) return Bits(0);
    if (a.unknown() || b.unknown()) return Bits::all_x(width);
    // The operands sign-extended to the product width (their words extend them): the low
    // `width` bits of their product are the two's complement product.
    Bits product(width);
    Word* p = product.words();
    const int32_t count = product.word_count();
    if (count == 1) {
        p[0] = a.ones(0) * b.ones(0);
    } else {
        for (int32_t i = 0; i < width; ++i) {  // shift and add
            if (!((a.ones(i / word_bits) >> (i % word_bits)) & 1)) continue;
            const int32_t shift_words = i / word_bits, shift = i % word_bits;
            Word carry = 0;
            for (int32_t k = shift_words; k < count; ++k) {
                const int32_t from = k - shift_words;
                Word shifted = b.ones(from) << shift;
                if (shift && from > 0) shifted |= b.ones(from - 1) >> (word_bits - shift);
                p[k] = add_word(p[k], shifted, carry);
            }
        }
    }
    product.trim();
    return product;
}

Bits unsigned_remainder(const Operand& a, int32_t width_a, const Operand& b, int32_t width_b) {
    if (width_b <= 0) return Bits(0);
    if (a.unknown() || b.unknown()) return Bits::all_x(width_b);
    // Long division, the dividend's most significant bit first. The remainder stays below the
    // divisor; doubled and given the next bit, it takes one bit more.
    Bits remainder(width_b + 1), divisor(width_b + 1);
    Word* r = remainder.words();
    Word* d = divisor.words();
    const int32_t count = remainder.word_count();
    for (int32_t k = 0; k < count; ++k) d[k] = b.ones(k) & low_mask(k, width_b);
    const auto below_divisor = [&] {
        for (int32_t k = count; k-- > 0;)
            if (r[k] != d[k]) return r[k] < d[k];
        return false;
    };
    for (int32_t i = width_a - 1; i >= 0; --i) {
        Word in = (a.ones(i / word_bits) >> (i % word_bits)) & 1;
        for (int32_t k = 0; k < count; ++k) {
            const Word out = r[k] >> (word_bits - 1);
            r[k] = (r[k] << 1) | in;
            in = out;
        }
        if (below_divisor()) continue;
        Word carry = 1;  // r - d as r + ~d + 1
        for (int32_t k = 0; k < count; ++k) r[k] = add_word(r[k], ~d[k], carry);
    }
    Bits result(width_b);
    std::copy(r, r + result.word_count(), result.words());
    result.trim();
    return result;
}

bool equal(const Operand& a, const Operand& b, int32_t width) {
    for (int32_t k = 0; k < words_for(width); ++k)
        if (((a.ones(k) ^ b.ones(k)) | (a.zeros(k) ^ b.zeros(k))) & low_mask(k, width)) return false;
    return true;
}

bool unsigned_less(const Operand& a, const Operand& b, int32_t width) { return unsigned_loop(a, b, width, false); }

bool unsigned_less_equal(const Operand& a, const Operand& b, int32_t width) {
    return unsigned_loop(a, b, width, true);
}

bool signed_less(const Operand& a, const Operand& b, int32_t width) {
    if (width <= 0) return false;
    const uint8_t sign_a = a.bit(width - 1), sign_b = b.bit(width - 1);
    if (sign_a != sign_b) return sign_a == QNI_1;
    return unsigned_loop(a, b, width - 1, false);
}

uint8_t* store(const Bits& bits, vector_bounds* result) {
    return write_elements(result, bits.width(), bits.unknown(), bits.words(), bits.word_count(), 0);
}

uint8_t* Operand::store(int32_t width, vector_bounds* result) const {
    return write_elements(result, width, unknown(), bits_.words(), bits_.word_count(), extension_);
}

}  // namespace nelto::stdpkg::arith
