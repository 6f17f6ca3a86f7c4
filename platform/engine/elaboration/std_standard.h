// The package STANDARD of library std, which no unit registers but whose image the program
// looks up: the descriptors of the predefined types.
#pragma once

namespace nelto::engine {

inline constexpr const char* kStdStandardName = "std_standard";
const char* std_standard_text();

}  // namespace nelto::engine
