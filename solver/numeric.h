#pragma once
// The numeric helpers of the solver, with the precision each step is formed in.
#include <cmath>

namespace solver {

// The sine of a double in radians, formed in extended precision, then to the nearest double.
double sine(double radians);
// The cosine, the same way.
double cosine(double radians);
// x raised to 2: x * x rounded once to extended precision.
inline long double square_extended(double x) {
    const long double e = x;
    return e * e;
}

enum class Rounding { TowardZero, Down };

// The value times 10000, cut toward zero or down, divided by 10000.
double cut_for_display(double value, Rounding rounding);

}  // namespace solver
