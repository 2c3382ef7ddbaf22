// The facility's square root: an illegal function call for a negative argument,
// otherwise the root formed with the x87's 64-bit significand and rounded to double.
#include <cmath>

#include "facility.h"

namespace screen {

double Facility::checked_square_root(double q) {
    if (q < 0) {  // -0 and NaN are not below zero
        raise_error(kErrorIllegalFunctionCall);
        return 0.0;
    }
    if (q == 0 || std::isinf(q) || std::isnan(q) || q == 1)
        return q;
    // Two roundings on purpose: to extended, then to double; a tie of the second
    // goes to the even double even where the exact root lies to one side.
    const long double root = std::sqrt(static_cast<long double>(q));
    return static_cast<double>(root);
}

}  // namespace screen
