// The engine's access values, as the text I/O operations use them: a variable designates a heap
// block, an access_value record followed by its character storage. The designated string is
// always indexed 1 to length. Reads consume from the front by moving `data` forward; writes
// append in place while the storage lasts and move the string to a larger block otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/qni_services.h"

namespace nelto::stdpkg {

// The designated string; empty for a null variable.
std::string_view line_text(const access_object* line);
bool line_is_null(const access_object* line);

// Appends, creating the object when the variable is null.
void line_append(access_object* line, std::string_view text);
// Drops `count` characters from the front (at most the whole string).
void line_consume(access_object* line, size_t count);
// Deallocates what the variable designates and makes it designate a copy of `text`.
void line_assign(access_object* line, std::string_view text);
// Deallocates and leaves the variable null.
void line_free(access_object* line);

}  // namespace nelto::stdpkg
