// Bounds on a data file checked before the TOML parser sees it: how deeply it nests (arrays,
// inline tables and the segments of dotted keys and table headers each make the parser go one
// level deeper) and how many values it holds (each costs the parser a node of its own).
#include <vector>

#include "platform/engine/data_files/data_file_internal.h"

namespace nelto::engine::data_file_detail {

namespace {

class BoundsScanner {
public:
    BoundsScanner(std::string_view text, const std::string& path) : text_(text), path_(path) {}

    void scan() {
        bool line_start = true;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
                line_start = true;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
                continue;
            }
            if (c == '#') {
                skip_comment();
                continue;
            }
            const bool top_level = open_.empty();
            if (line_start && top_level && c == '[') {
                table_header();
            } else if ((line_start && top_level) || (expecting_key() && c != '}')) {
                key();
            } else {
                value_character(c);
            }
            line_start = false;
        }
    }

private:
    bool expecting_key() const { return !open_.empty() && open_.back().bracket == '{' && key_next_; }

    void deeper(size_t depth) {
        if (depth > kMaxNesting)
            throw DataFileError(path_, line_, "",
                                "the file nests more than " + std::to_string(kMaxNesting) +
                                    " levels deep (arrays, inline tables, dotted keys)");
    }

    void one_more_value() {
        if (++values_ > kMaxValues)
            throw DataFileError(path_, line_, "",
                                "the file holds more than " + std::to_string(kMaxValues) +
                                    " values (keys, array elements, table headers)");
    }

    void skip_comment() {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
    }

    // A quoted string starting at at_: basic or literal, on one line or several.
    void skip_string() {
        const char quote = text_[at_];
        const bool multi = text_.substr(at_, 3) == std::string(3, quote);
        at_ += multi ? 3 : 1;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\\' && quote == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++line_;
                at_ += 2;
                continue;
            }
            if (c == '\n') {
                if (!multi) return;  // left for the parser to report
                ++line_;
            }
            if (c == quote && (!multi || text_.substr(at_, 3) == std::string(3, quote))) {
                at_ += multi ? 3 : 1;
                return;
            }
            ++at_;
        }
    }

    // The segments of a dotted name up to `end` (or the line's end; a key's also up to the '}'
    // of an inline table it lacks a value in): the first at `depth`, each further one a level
    // deeper, each a value. Returns the last segment's depth.
    size_t segments(size_t depth, char end) {
        deeper(depth);
        one_more_value();
        while (at_ < text_.size() && text_[at_] != end && text_[at_] != '\n') {
            const char c = text_[at_];
            if (c == '"' || c == '\'') {
                skip_string();
                continue;
            }
            if (c == '.') {
                deeper(++depth);
                one_more_value();
            }
            if (c == '}' && end == '=' && !open_.empty()) break;  // a key without a value
            ++at_;
        }
        return depth;
    }

    // [a.b.c] or [[a.b.c]]: one level and one value per segment (and a level for an array of
    // tables).
    void table_header() {
        size_t depth = 0;
        while (at_ < text_.size() && text_[at_] == '[') {
            ++at_;
            ++depth;
        }
        depth = segments(depth, ']');
        while (at_ < text_.size() && text_[at_] == ']') ++at_;
        header_depth_ = depth;
        key_depth_ = 0;
    }

    // a.b.c = : one level and one value per segment, below the table, array or inline table it
    // sits in.
    void key() {
        const size_t depth = segments(base() + 1, '=');
        if (at_ < text_.size() && text_[at_] == '=') ++at_;
        key_next_ = false;
        key_depth_ = depth;
    }

    size_t base() const { return open_.empty() ? header_depth_ : open_.back().depth; }

    void value_character(char c) {
        if (element_next_ && c != ']') one_more_value();  // an array's element begins
        element_next_ = false;
        if (c == '"' || c == '\'') {
            skip_string();
            key_depth_ = 0;
            return;
        }
        ++at_;
        if (c == '[' || c == '{') {
            // The first bracket of a key's value lies below the key; others below their container.
            const size_t depth = (key_depth_ ? key_depth_ : base()) + 1;
            deeper(depth);
            open_.push_back({c, depth});
            key_next_ = c == '{';
            element_next_ = c == '[';
        } else if ((c == ']' || c == '}') && !open_.empty()) {
            open_.pop_back();
            key_next_ = false;
        } else if (c == ',') {
            key_next_ = true;
            element_next_ = !open_.empty() && open_.back().bracket == '[';
        }
        key_depth_ = 0;
    }

    struct Open {
        char bracket;  // '[' an array, '{' an inline table
        size_t depth;
    };

    std::string_view text_;
    const std::string& path_;
    size_t at_ = 0;
    int line_ = 1;
    std::vector<Open> open_;  // the arrays and inline tables open here, innermost last
    bool key_next_ = false;   // inside an inline table: a key comes next
    bool element_next_ = false;  // inside an array: an element may come next
    size_t key_depth_ = 0;    // the depth of the key whose value comes next (0: none)
    size_t header_depth_ = 0; // the depth of the last table header
    size_t values_ = 0;
};

}  // namespace

void check_toml_bounds(std::string_view text, const std::string& path) { BoundsScanner(text, path).scan(); }

}  // namespace nelto::engine::data_file_detail
