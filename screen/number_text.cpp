// STUB: number-to-text (to be written).
#include "number_text.h"

#include <cstdio>

namespace screen {

std::string format_double(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "% .15G", x);
    return text;
}

std::string format_single(float x) {
    char text[64];
    std::snprintf(text, sizeof text, "% .7G", static_cast<double>(x));
    return text;
}

}  // namespace screen
