#pragma once
// The numeric helpers of the solver, with the precision each step is formed in.
#include <cmath>
#include <cstdint>

namespace solver {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = kPi / 2;  // exact: 1.5707963267948966

// Radians from degrees and back: the product first, then the division, each in double
// precision (a precomputed pi / 180 or 180 / pi would differ in the last digit).
inline double radians_from(double degrees) { return (kPi * degrees) / 180; }
inline double degrees_from(double radians) { return (180 * radians) / kPi; }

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

// The value times the display factor, cut toward zero or down, divided by the factor.
double cut_for_display(double value, Rounding rounding, std::int16_t display_factor);

}  // namespace solver
