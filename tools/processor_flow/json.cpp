#include "tools/processor_flow/json.h"

#include <cstdlib>

#include "tools/processor_flow/flow_error.h"

namespace nelto::processor_flow::json {

const Value* Value::find(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    Value document() {
        Value v = value(0);
        skip_blanks();
        if (at_ < text_.size()) fail("text after the end of the document");
        return v;
    }

private:
    static constexpr int kMaxDepth = 200;

    [[noreturn]] void fail(const std::string& what) const {
        throw FlowError(path_ + ":" + std::to_string(line_) + ": " + what);
    }
    void skip_blanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }
    bool take(char c) {
        skip_blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }
    bool take_word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    Value value(int depth) {
        if (depth > kMaxDepth) fail("values nested too deeply");
        skip_blanks();
        Value v;
        v.line = line_;
        if (at_ >= text_.size()) fail("unexpected end of the text");
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            v.kind = Value::Kind::object;
            if (take('}')) return v;
            do {
                skip_blanks();
                if (at_ >= text_.size() || text_[at_] != '"') fail("expected a member name");
                std::string name = string_text();
                expect(':');
                v.members.emplace_back(std::move(name), value(depth + 1));
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            ++at_;
            v.kind = Value::Kind::array;
            if (take(']')) return v;
            do v.items.push_back(value(depth + 1));
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.kind = Value::Kind::string;
            v.text = string_text();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind = Value::Kind::number;
            const size_t start = at_;
            if (text_[at_] == '-') ++at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
                fail("a number that is not an integer");
            const std::string digits(text_.substr(start, at_ - start));
            if (digits == "-" || digits.size() > 18) fail("bad integer '" + digits + "'");
            v.integer = std::strtoll(digits.c_str(), nullptr, 10);
        } else if (take_word("true")) {
            v.kind = Value::Kind::boolean;
            v.flag = true;
        } else if (take_word("false")) {
            v.kind = Value::Kind::boolean;
        } else if (take_word("null")) {
            v.kind = Value::Kind::null;
        } else {
            fail(std::string("unexpected character '") + c + "'");
        }
        return v;
    }

    std::string string_text() {
        ++at_;  // the opening quote
        std::string out;
        while (true) {
            if (at_ >= text_.size()) fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            if (c == '\n') fail("line break in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) fail("unterminated string");
            const char e = text_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (at_ + 4 > text_.size()) fail("bad \\u escape");
                    unsigned code = 0;
                    for (int k = 0; k < 4; ++k) {
                        const char h = text_[at_++];
                        code <<= 4;
                        if (h >= '0' && h <= '9') code |= unsigned(h - '0');
                        else if (h >= 'a' && h <= 'f') code |= unsigned(h - 'a' + 10);
                        else if (h >= 'A' && h <= 'F') code |= unsigned(h - 'A' + 10);
                        else fail("bad \\u escape");
                    }
                    if (code < 0x80) {
                        out += char(code);
                    } else if (code < 0x800) {
                        out += char(0xC0 | (code >> 6));
                        out += char(0x80 | (code & 0x3F));
                    } else {
                        out += char(0xE0 | (code >> 12));
                        out += char(0x80 | ((code >> 6) & 0x3F));
                        out += char(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: fail(std::string("bad escape '\\") + e + "'");
            }
        }
    }

    std::string_view text_;
    const std::string& path_;
    size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

Value parse(std::string_view text, const std::string& path) { return Parser(text, path).document(); }

}  // namespace nelto::processor_flow::json
