// The type grammar: built-in names, declared names, integer ranges, enumerations, arrays,
// records, file and access types. See docs/data-files.md.
#include <algorithm>
#include <cctype>
#include <climits>
#include <set>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine {

using namespace data_file_detail;

namespace {

constexpr int kMaxNesting = 32;
constexpr size_t kMaxLiterals = 256;  // an enumeration value is one byte

struct Token {
    enum class Kind : uint8_t { end, word, number, character, punct, box } kind = Kind::end;
    std::string text;  // word: lower-cased; character: the literal with its quotes; punct: the character
    int64_t number = 0;
};

class TypeParser {
public:
    TypeParser(std::string_view text, const std::vector<TypeDecl>& declared, const std::string& path, int line,
               const std::string& item)
        : text_(text), declared_(declared), path_(path), line_(line), item_(item) {
        tokenize();
    }

    TypeRef parse() {
        TypeRef t = type(0);
        if (peek().kind != Token::Kind::end) fail("unexpected " + shown(peek()) + " after the type");
        return t;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw DataFileError(path_, line_, item_, "bad type " + in_quotes(text_) + ": " + problem);
    }

    static std::string shown(const Token& t) {
        switch (t.kind) {
            case Token::Kind::end: return "end of text";
            case Token::Kind::number: return "'" + std::to_string(t.number) + "'";
            case Token::Kind::box: return "'<>'";
            default: return "'" + t.text + "'";
        }
    }

    void tokenize() {
        size_t i = 0;
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const auto word_char = [&](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        while (i < text_.size()) {
            const char c = text_[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++i;
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                size_t j = i;
                while (j < text_.size() && word_char(text_[j])) ++j;
                const std::string_view word = text_.substr(i, j - i);
                if (!is_identifier(word)) fail(in_quotes(word) + " is not a valid name");
                tokens_.push_back({Token::Kind::word, to_lower(word), 0});
                i = j;
            } else if (digit(c) || ((c == '-' || c == '+') && i + 1 < text_.size() && digit(text_[i + 1]))) {
                size_t j = (c == '-' || c == '+') ? i + 1 : i;
                int64_t magnitude = 0;
                for (; j < text_.size() && digit(text_[j]); ++j)
                    if (magnitude <= INT64_MAX / 100) magnitude = magnitude * 10 + (text_[j] - '0');
                if (j < text_.size() && word_char(text_[j]))
                    fail("bad number " + in_quotes(text_.substr(i, j + 1 - i)));
                tokens_.push_back(
                    {Token::Kind::number, std::string(text_.substr(i, j - i)), c == '-' ? -magnitude : magnitude});
                i = j;
            } else if (c == '\'' && i + 2 < text_.size() && text_[i + 2] == '\'') {
                tokens_.push_back({Token::Kind::character, std::string(text_.substr(i, 3)), 0});
                i += 3;
            } else if (c == '<' && i + 1 < text_.size() && text_[i + 1] == '>') {
                tokens_.push_back({Token::Kind::box, "<>", 0});
                i += 2;
            } else if (c == '(' || c == ')' || c == ',' || c == ':') {
                tokens_.push_back({Token::Kind::punct, std::string(1, c), 0});
                ++i;
            } else {
                fail("unexpected character " + in_quotes(text_.substr(i, 1)));
            }
        }
    }

    const Token& peek() const {
        static const Token end;
        return pos_ < tokens_.size() ? tokens_[pos_] : end;
    }
    Token next() {
        Token t = peek();
        if (pos_ < tokens_.size()) ++pos_;
        return t;
    }
    bool at_punct(char c) const { return peek().kind == Token::Kind::punct && peek().text[0] == c; }
    bool at_word(std::string_view w) const { return peek().kind == Token::Kind::word && peek().text == w; }
    void expect_punct(char c) {
        if (!at_punct(c)) fail("expected '" + std::string(1, c) + "' but found " + shown(peek()));
        next();
    }
    void expect_word(std::string_view w) {
        if (!at_word(w)) fail("expected '" + std::string(w) + "' but found " + shown(peek()));
        next();
    }

    int32_t bound() {
        const Token t = next();
        if (t.kind != Token::Kind::number) fail("expected an integer but found " + shown(t));
        if (t.number < INT32_MIN || t.number > INT32_MAX) fail("bound " + t.text + " is not a 32-bit integer");
        return static_cast<int32_t>(t.number);
    }

    Range range() {
        Range r;
        r.left = bound();
        if (at_word("to")) {
            r.direction = 1;
        } else if (at_word("downto")) {
            r.direction = -1;
        } else {
            fail("expected 'to' or 'downto' but found " + shown(peek()));
        }
        next();
        r.right = bound();
        return r;
    }

    TypeRef type(int depth) {
        if (depth > kMaxNesting) fail("nested too deeply");
        if (at_punct('(')) return enumeration();
        const Token t = next();
        if (t.kind != Token::Kind::word) fail("expected a type but found " + shown(t));
        if (t.text == "array") return array(depth);
        if (t.text == "record") return record(depth);
        if (t.text == "file" || t.text == "access") {
            if (t.text == "file") expect_word("of");
            auto result = std::make_shared<Type>();
            result->kind = t.text == "file" ? Type::Kind::file : Type::Kind::access;
            result->element = type(depth + 1);
            return result;
        }
        return named(t.text);
    }

    TypeRef enumeration() {
        expect_punct('(');
        auto t = std::make_shared<Type>();
        t->scalar = ScalarKind::enumeration;
        std::set<std::string> seen;
        do {
            const Token lit = next();
            if (lit.kind != Token::Kind::word && lit.kind != Token::Kind::character)
                fail("expected an enumeration literal but found " + shown(lit));
            if (!seen.insert(lit.text).second) fail("literal '" + lit.text + "' appears twice");
            t->literals.push_back(lit.text);
        } while (at_punct(',') && (next(), true));
        expect_punct(')');
        if (t->literals.size() > kMaxLiterals) fail("more than 256 literals");
        return t;
    }

    TypeRef array(int depth) {
        expect_punct('(');
        Range r;
        bool unconstrained = false;
        int32_t first_index = 0;
        if (peek().kind == Token::Kind::word) {
            const Token index = next();
            if (index.text != "natural" && index.text != "positive")
                fail("the index subtype of an unconstrained array must be natural or positive");
            first_index = index.text == "positive" ? 1 : 0;
            expect_word("range");
            if (peek().kind != Token::Kind::box) fail("expected '<>' but found " + shown(peek()));
            next();
            unconstrained = true;
        } else {
            r = range();
        }
        expect_punct(')');
        expect_word("of");
        TypeRef element = type(depth + 1);
        if (element->kind == Type::Kind::file || element->kind == Type::Kind::access ||
            element->kind == Type::Kind::record || element->unconstrained)
            fail("the element type " + describe_type(*element) + " must be a scalar or a constrained array");
        auto base = std::make_shared<Type>();
        base->kind = Type::Kind::array;
        base->scalar = element->scalar;
        base->range = Range{first_index, first_index - 1, 1};
        base->unconstrained = true;
        base->element = element;
        base->resolved_subtype = element->resolved_subtype;
        if (unconstrained) return base;
        return constrain(base, r, path_, line_, item_);
    }

    // record(name: type, name: type, ...): fields of scalar or constrained array types, each at
    // an offset aligned to its scalars' size; the size is rounded up to the widest alignment.
    TypeRef record(int depth) {
        expect_punct('(');
        auto t = std::make_shared<Type>();
        t->kind = Type::Kind::record;
        std::set<std::string> seen;
        uint64_t at = 0;
        do {
            const Token name = next();
            if (name.kind != Token::Kind::word) fail("expected a field name but found " + shown(name));
            if (!seen.insert(name.text).second) fail("field '" + name.text + "' appears twice");
            expect_punct(':');
            TypeRef field = type(depth + 1);
            if ((field->kind != Type::Kind::scalar && field->kind != Type::Kind::array) || field->unconstrained)
                fail("the type of field '" + name.text + "', " + describe_type(*field) +
                     ", must be a scalar or a constrained array");
            const uint32_t align = std::max<uint32_t>(field->scalar_size(), 1);
            at = (at + align - 1) / align * align;
            t->fields.push_back(RecordField{name.text, field, uint32_t(at)});
            at += field->byte_size();
            if (at > kMaxValueBytes) fail("the record is too large (" + std::to_string(at) + " bytes)");
            t->record_alignment = std::max(t->record_alignment, align);
        } while (at_punct(',') && (next(), true));
        expect_punct(')');
        t->record_size = uint32_t((at + t->record_alignment - 1) / t->record_alignment * t->record_alignment);
        return t;
    }

    TypeRef named(const std::string& name) {
        TypeRef base;
        for (const auto& d : declared_)
            if (d.name == name) base = d.type;
        if (!base) base = builtin_type(name);
        if (!base) fail("unknown type '" + name + "'");
        if (at_punct('(')) {
            if (!base->unconstrained) fail(describe_type(*base) + " is not an unconstrained array type");
            next();
            const Range r = range();
            expect_punct(')');
            return constrain(base, r, path_, line_, item_);
        }
        if (at_word("range")) {
            next();
            if (base->kind != Type::Kind::scalar || base->scalar != ScalarKind::integer)
                fail("only integer types take a range");
            const Range r = range();
            if (r.length() == 0) fail("the range " + describe_range(r) + " is empty");
            if (!base->range.contains(r.left) || !base->range.contains(r.right))
                fail("the range " + describe_range(r) + " is not within " + describe_type(*base));
            auto t = std::make_shared<Type>(*base);
            t->range = r;
            return t;
        }
        return base;
    }

    std::string_view text_;
    const std::vector<TypeDecl>& declared_;
    const std::string& path_;
    int line_;
    const std::string& item_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

}  // namespace

TypeRef parse_type(std::string_view text, const std::vector<TypeDecl>& declared, const std::string& path, int line,
                   const std::string& item) {
    return TypeParser(text, declared, path, line, item).parse();
}

}  // namespace nelto::engine
