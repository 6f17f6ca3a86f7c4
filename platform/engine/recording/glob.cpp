#include "platform/engine/recording/glob.h"

#include <cstddef>

namespace nelto::engine {

namespace {

// Matches `c` against the class that starts at pattern[start] == '['. Returns the
// position just past the class, or 0 when the class has no closing ']' (so the
// '[' is an ordinary character).
size_t match_class(std::string_view pattern, size_t start, char c, bool& matched) {
    size_t pos = start + 1;
    bool negated = pos < pattern.size() && pattern[pos] == '!';
    if (negated) ++pos;
    bool found = false;
    size_t first = pos;
    while (pos < pattern.size() && (pattern[pos] != ']' || pos == first)) {
        unsigned char low = static_cast<unsigned char>(pattern[pos]);
        unsigned char high = low;
        if (pos + 2 < pattern.size() && pattern[pos + 1] == '-' && pattern[pos + 2] != ']') {
            high = static_cast<unsigned char>(pattern[pos + 2]);
            pos += 2;
        }
        unsigned char code = static_cast<unsigned char>(c);
        if (code >= low && code <= high) found = true;
        ++pos;
    }
    if (pos >= pattern.size()) return 0;
    matched = found != negated;
    return pos + 1;
}

}  // namespace

bool glob_match(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0;
    // Where to resume after the latest '*': pattern just past it, and the text position
    // it has consumed up to. Only the latest star needs retrying, which keeps this linear
    // per text position instead of exponential.
    size_t star_p = std::string_view::npos, star_t = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            char pc = pattern[p];
            if (pc == '*') {
                star_p = ++p;
                star_t = t;
                continue;
            }
            if (pc == '?') {
                ++p, ++t;
                continue;
            }
            if (pc == '[') {
                bool matched = false;
                size_t next = match_class(pattern, p, text[t], matched);
                if (next != 0) {
                    if (matched) {
                        p = next, ++t;
                        continue;
                    }
                } else if (text[t] == '[') {
                    ++p, ++t;
                    continue;
                }
            } else if (pc == text[t]) {
                ++p, ++t;
                continue;
            }
        }
        if (star_p == std::string_view::npos) return false;
        p = star_p;
        t = ++star_t;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace nelto::engine
