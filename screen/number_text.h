#pragma once
// Number-to-text conversion of the facility: the text a user reads for a value.
#include <string>

namespace screen {

// A double to 16 significant digits (15 when the 16th is 9), "D" exponents.
std::string format_double(double x);
// A single to 7 significant digits, "E" exponents.
std::string format_single(float x);

}  // namespace screen
