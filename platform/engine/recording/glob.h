// Shell-style wildcard matching over hierarchical names (selects the signals to record).
#pragma once

#include <string_view>

namespace nelto::engine {

// True when `pattern` matches the whole of `text`, case-sensitively:
//   '*'      any run of characters, ':' and '/' included (also none)
//   '?'      exactly one character
//   [abc]    one of the listed characters; [a-z] a range; [!a] any character but those
// A ']' right after '[' or "[!" is a member of the class; a '[' without a closing ']'
// matches itself. Runs in O(pattern x text) time at worst.
bool glob_match(std::string_view pattern, std::string_view text);

}  // namespace nelto::engine
