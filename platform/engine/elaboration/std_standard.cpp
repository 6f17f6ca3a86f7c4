#include "platform/engine/elaboration/std_standard.h"

namespace nelto::engine {

const char* std_standard_text() {
    return R"(format = 1
unit = "std_standard"
kind = "package"
source = "standard.vhd"
entity = "standard"

[[types]]
name = "boolean"
type = "boolean"

[[types]]
name = "bit"
type = "bit"

[[types]]
name = "character"
type = "character"

[[types]]
name = "severity_level"
type = "severity_level"

[[types]]
name = "integer"
type = "integer"

[[types]]
name = "real"
type = "real"

[[types]]
name = "time"
type = "time"

[[types]]
name = "natural"
type = "natural"

[[types]]
name = "positive"
type = "positive"

[[types]]
name = "string"
type = "string"

[[types]]
name = "bit_vector"
type = "bit_vector"

[[types]]
name = "text"
type = "file of string"
)";
}

}  // namespace nelto::engine
