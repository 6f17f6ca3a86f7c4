// std_logic_unsigned and std_logic_signed (and numeric_std's "+", "-" and "mod", computed by the
// same core) against a reference written bit by bit from the packages' own loops, on operands of
// every width from 1 to 300 (across the 64-bit words the arithmetic is computed in, the eight
// elements it reads at once and the 256 bits it holds without transient memory), either
// direction: long carries, sign extension, 'L'/'H', metavalues and their warnings (numeric_std
// gives all 'X' without one).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>

#include "platform/engine/core/failure.h"
#include "platform/stdpkg/numeric_std.h"
#include "platform/stdpkg/std_logic_signed.h"
#include "platform/stdpkg/std_logic_unsigned.h"
#include "stdpkg_test_support.h"

using namespace stdpkg_test;

namespace {

// An operand as CONV_UNSIGNED / CONV_SIGNED read it: bits least significant first, or 'X'.
struct Reference {
    bool x = false;
    std::vector<int> bits;
    bool is_signed = false;

    static Reference of(const std::string& text, bool is_signed) {
        Reference r;
        r.is_signed = is_signed;
        for (auto c = text.rbegin(); c != text.rend(); ++c) {
            if (std::string_view("01LH").find(*c) == std::string_view::npos) r.x = true;
            r.bits.push_back(*c == '1' || *c == 'H' ? 1 : 0);
        }
        return r;
    }
    static Reference of(int32_t value) {
        Reference r;
        r.is_signed = true;
        for (int i = 0; i < 32; ++i) r.bits.push_back(int((uint32_t(value) >> i) & 1));
        return r;
    }
    // 'X', '0' or '1' of bit i of the value extended to any width.
    char bit(size_t i) const {
        if (x) return 'X';
        if (i < bits.size()) return bits[i] ? '1' : '0';
        return is_signed && !bits.empty() && bits.back() ? '1' : '0';
    }
};

// The bits of the value extended to `width`, least significant first, 0 or 1 (binary values
// only). The quadratic references below run over these with plain pointers, so that they stay
// quick in unoptimised builds too.
std::vector<uint8_t> extended(const Reference& r, size_t width) {
    std::vector<uint8_t> bits(width);
    for (size_t i = 0; i < width; ++i) bits[i] = r.bit(i) == '1';
    return bits;
}

std::string text_of(const std::vector<uint8_t>& lsb_first, size_t width) {
    std::string text(width, '0');
    for (size_t i = 0; i < width; ++i)
        if (lsb_first[i]) text[width - 1 - i] = '1';
    return text;
}

std::string reference_add(const Reference& a, const Reference& b, size_t width, bool subtract) {
    if (a.x || b.x) return std::string(width, 'X');
    std::vector<uint8_t> sum(width);
    bool carry = subtract;
    for (size_t i = 0; i < width; ++i) {
        const bool x = a.bit(i) == '1', y = (b.bit(i) == '1') != subtract;
        sum[i] = (x != y) != carry;
        carry = (x && y) || (x && carry) || (y && carry);
    }
    return text_of(sum, width);
}

std::string reference_product(const Reference& a, const Reference& b, size_t width) {
    if (a.x || b.x) return std::string(width, 'X');
    const std::vector<uint8_t> x = extended(a, width), y = extended(b, width);
    std::vector<uint8_t> product(width, 0);
    uint8_t* p = product.data();
    for (size_t i = 0; i < width; ++i) {
        if (!x[i]) continue;
        const uint8_t* q = y.data() - i;
        unsigned carry = 0;
        for (size_t j = i; j < width; ++j) {
            const unsigned sum = p[j] + q[j] + carry;
            p[j] = uint8_t(sum & 1);
            carry = sum >> 1;
        }
    }
    return text_of(product, width);
}

// Unsigned a mod b at b's width, by long division; nullopt when b is zero.
std::optional<std::string> reference_remainder(const Reference& a, size_t a_width, const Reference& b,
                                               size_t b_width) {
    if (a.x || b.x) return std::string(b_width, 'X');
    const std::vector<uint8_t> divisor = extended(b, b_width + 1);
    if (std::find(divisor.begin(), divisor.end(), 1) == divisor.end()) return std::nullopt;
    std::vector<uint8_t> remainder(b_width + 1, 0);
    uint8_t* r = remainder.data();
    const uint8_t* d = divisor.data();
    for (size_t i = a_width; i-- > 0;) {
        for (size_t k = b_width; k > 0; --k) r[k] = r[k - 1];
        r[0] = a.bit(i) == '1';
        size_t top = b_width + 1;
        while (top > 0 && r[top - 1] == d[top - 1]) --top;
        if (top > 0 && d[top - 1]) continue;  // below the divisor
        unsigned borrow = 0;
        for (size_t k = 0; k <= b_width; ++k) {
            const unsigned difference = 2 + r[k] - d[k] - borrow;
            r[k] = uint8_t(difference & 1);
            borrow = 1 - (difference >> 1);
        }
    }
    return text_of(remainder, b_width);
}

bool reference_equal(const Reference& a, const Reference& b, size_t width) {
    for (size_t i = 0; i < width; ++i)
        if (a.bit(i) != b.bit(i)) return false;
    return true;
}

bool reference_loop(const Reference& a, const Reference& b, size_t bits, bool result) {
    for (size_t i = 0; i < bits; ++i) {
        const bool a_is_0 = a.bit(i) == '0', b_is_1 = b.bit(i) == '1';
        result = (a_is_0 && b_is_1) || (a_is_0 && result) || (b_is_1 && result);
    }
    return result;
}

bool reference_signed_less(const Reference& a, const Reference& b, size_t width) {
    const char sign_a = a.bit(width - 1), sign_b = b.bit(width - 1);
    if (sign_a != sign_b) return sign_a == '1';
    return reference_loop(a, b, width - 1, false);
}

// Operands of `width` elements: random ones with 'L' and 'H' among them, all '0', long runs of
// '1' (carries through whole words), a lone top '1', the largest positive signed value, all 'X',
// and a metavalue anywhere, at the left end, at the right end and among the first width mod 8
// elements (read apart from the groups of eight).
std::vector<std::string> operands(size_t width, std::mt19937& random) {
    auto random_text = [&](const char* alphabet, size_t letters) {
        std::string t;
        for (size_t i = 0; i < width; ++i) t += alphabet[random() % letters];
        return t;
    };
    auto with_metavalue = [&](size_t at) {
        std::string t = random_text("01", 2);
        t[at] = "UXZW-"[random() % 5];
        return t;
    };
    std::string top_one(width, '0');
    top_one[0] = '1';
    std::string largest_signed(width, '1');
    largest_signed[0] = '0';
    return {random_text("01", 2),
            random_text("0011LH", 6),
            std::string(width, '0'),
            std::string(width, '1'),
            std::string(width, 'H'),
            top_one,
            largest_signed,
            std::string(width, 'X'),
            with_metavalue(random() % width),
            with_metavalue(0),
            with_metavalue(width - 1),
            with_metavalue(width % 8 ? random() % (width % 8) : 0)};
}

int metavalue_operands(std::initializer_list<const Reference*> operands) {
    int n = 0;
    for (const Reference* r : operands) n += r->x ? 1 : 0;
    return n;
}

using Arith = uint8_t* (*)(char*, vector_bounds*, const uint8_t*, const vector_bounds*, const uint8_t*,
                           const vector_bounds*);

constexpr size_t kWidest = 300;

}  // namespace

// Every left width against right widths about the word and the inline limit, and its own; each
// kind of operand on either side once, the pairs turned at random, each in either direction.
TEST(StdLogicArithReference, VectorOperandsOfEveryWidth) {
    std::mt19937 random(23);
    for (size_t lw = 1; lw <= kWidest; ++lw)
        for (size_t rw : {size_t(1), size_t(8), size_t(64), size_t(65), size_t(257), lw}) {
            const auto lefts = operands(lw, random), rights = operands(rw, random);
            const size_t turn = random() % rights.size();
            for (size_t pair = 0; pair < lefts.size(); ++pair) {
                const std::string &l = lefts[pair], &r = rights[(pair + turn) % rights.size()];
                const bool l_ascending = random() % 2, r_ascending = random() % 2;
                SCOPED_TRACE(l + (l_ascending ? " (ascending)" : "") + " with " + r +
                             (r_ascending ? " (ascending)" : ""));
                const Slv lv(l, l_ascending), rv(r, r_ascending);
                const size_t width = std::max(lw, rw);
                const auto ul = Reference::of(l, false), ur = Reference::of(r, false);
                const auto sl = Reference::of(l, true), sr = Reference::of(r, true);
                ReportCapture reports;
                vector_bounds out{};
                const uint8_t* sum =
                    ieee_std_logic_unsigned_plus_stdv_stdv(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b());
                EXPECT_EQ(logic_text(sum, out.length), reference_add(ul, ur, width, false));
                const uint8_t* difference =
                    ieee_std_logic_unsigned_minus_stdv_stdv(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b());
                EXPECT_EQ(logic_text(difference, out.length), reference_add(ul, ur, width, true));
                const uint8_t* product =
                    ieee_std_logic_signed_mult_stdv_stdv(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b());
                EXPECT_EQ(logic_text(product, out.length), reference_product(sl, sr, lw + rw));
                EXPECT_TRUE(same_bounds(out, vector_bounds{int32_t(lw + rw) - 1, 0, -1, int32_t(lw + rw)}));
                const struct {
                    Arith op;
                    const Reference &l, &r;
                    bool subtract;
                } numeric[] = {{ieee_numeric_std_add_signed, sl, sr, false},
                               {ieee_numeric_std_sub_signed, sl, sr, true},
                               {ieee_numeric_std_sub_unsigned, ul, ur, true}};
                for (const auto& n : numeric) {
                    const uint8_t* data = n.op(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b());
                    EXPECT_EQ(logic_text(data, out.length), reference_add(n.l, n.r, width, n.subtract));
                }
                EXPECT_EQ(reports.count(severity_warning), 3 * metavalue_operands({&ul, &ur}));
                if (const auto remainder = reference_remainder(ul, lw, ur, rw)) {
                    const uint8_t* data = ieee_numeric_std_mod_unsigned(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b());
                    EXPECT_EQ(logic_text(data, out.length), *remainder);
                } else {
                    EXPECT_THROW(ieee_numeric_std_mod_unsigned(nullptr, &out, lv.p(), lv.b(), rv.p(), rv.b()),
                                 nelto::engine::RunAborted);
                }

                const auto compare = [&](auto op) { return op(nullptr, lv.p(), lv.b(), rv.p(), rv.b()) != 0; };
                EXPECT_EQ(compare(ieee_std_logic_unsigned_equal_stdv_stdv), reference_equal(ul, ur, width));
                EXPECT_EQ(compare(ieee_std_logic_unsigned_not_equal_stdv_stdv), !reference_equal(ul, ur, width));
                EXPECT_EQ(compare(ieee_std_logic_unsigned_less_stdv_stdv), reference_loop(ul, ur, width, false));
                EXPECT_EQ(compare(ieee_std_logic_unsigned_less_equal_stdv_stdv), reference_loop(ul, ur, width, true));
                EXPECT_EQ(compare(ieee_std_logic_unsigned_greater_stdv_stdv), reference_loop(ur, ul, width, false));
                EXPECT_EQ(compare(ieee_std_logic_unsigned_greater_equal_stdv_stdv),
                          reference_loop(ur, ul, width, true));
                EXPECT_EQ(compare(ieee_std_logic_signed_equal_stdv_stdv), reference_equal(sl, sr, width));
                EXPECT_EQ(compare(ieee_std_logic_signed_not_equal_stdv_stdv), !reference_equal(sl, sr, width));
                nelto::engine::engine().transient.reset();
            }
        }
}

TEST(StdLogicArithReference, IntegerOperandsOfEveryWidth) {
    std::mt19937 random(29);
    const int32_t integers[] = {0, 1, -1, 255, -256, INT32_MAX, INT32_MIN, int32_t(random()), -int32_t(random() >> 1)};
    for (size_t lw = 1; lw <= kWidest; ++lw)
        for (const std::string& l : operands(lw, random))
            for (int32_t r : integers) {
                const bool ascending = random() % 2;
                SCOPED_TRACE(l + (ascending ? " (ascending)" : "") + " with " + std::to_string(r));
                const Slv lv(l, ascending);
                const auto ul = Reference::of(l, false), ri = Reference::of(r);
                ReportCapture reports;
                vector_bounds out{};
                const uint8_t* sum = ieee_std_logic_unsigned_plus_stdv_int(nullptr, &out, lv.p(), lv.b(), r);
                // Added at one bit more than the vector, then read back at its length.
                EXPECT_EQ(logic_text(sum, out.length), reference_add(ul, ri, lw + 1, false).substr(1));
                EXPECT_TRUE(same_bounds(out, vector_bounds{int32_t(lw) - 1, 0, -1, int32_t(lw)}));
                EXPECT_EQ(reports.count(severity_warning), 2 * metavalue_operands({&ul}));
                EXPECT_EQ(ieee_std_logic_unsigned_less_stdv_int(nullptr, lv.p(), lv.b(), r) != 0,
                          reference_signed_less(ul, ri, lw + 1));
                EXPECT_EQ(ieee_std_logic_unsigned_greater_stdv_int(nullptr, lv.p(), lv.b(), r) != 0,
                          reference_signed_less(ri, ul, lw + 1));
                nelto::engine::engine().transient.reset();
            }
}
