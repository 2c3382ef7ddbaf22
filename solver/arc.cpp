// Sine, cosine, arc cosine and arc sine. The arc routines use no library arc cosine or
// arc sine: both rest on atan(sqrt((1 - x) / (1 + x))), whose last bits decide what
// the four-decimal display shows for angles near a multiple of 1/10000 degree.
#include <cmath>

#include "solver.h"

namespace solver {

// glibc's long double sinl and cosl reduce their argument exactly and are accurate in
// the 64-bit significand, so one rounding to double gives the nearest double except in
// the rare double-rounding ties; the double sin and cos miss the nearest double several
// times as often.
double sine(double radians) {
    return static_cast<double>(std::sin(static_cast<long double>(radians)));
}
double cosine(double radians) {
    return static_cast<double>(std::cos(static_cast<long double>(radians)));
}

namespace {

// The steps both routines share, each to the nearest double: half the arc cosine of x,
// atan(sqrt((1 - x) / (1 + x))). A quotient below 0 (x beyond -1 or 1) raises the
// facility's error and gives atan(0) = 0.
double half_arc_cosine(screen::Facility& io, const double& x) {
    const double numerator = 1.0 - x;
    const double denominator = 1.0 + x;
    const double quotient = numerator / denominator;
    return std::atan(io.checked_square_root(quotient));
}

}  // namespace

double Program::arc_cosine(const double& x) {
    // An error raised earlier in the calling statement: skip everything, give 0.
    if (io_.error_pending())
        return 0.0;
    io_.boundary(600);
    const double half_angle = half_arc_cosine(io_, x);
    s_.arc_cosine_result = half_angle + half_angle;
    io_.boundary(601);
    const double result = s_.arc_cosine_result;
    io_.boundary(603);
    return result;
}

double Program::arc_sine(const double& x) {
    if (io_.error_pending())
        return 0.0;
    io_.boundary(608);
    const double half_angle = half_arc_cosine(io_, x);
    s_.arc_sine_result = kHalfPi - (half_angle + half_angle);
    io_.boundary(609);
    const double result = s_.arc_sine_result;
    io_.boundary(611);
    return result;
}

}  // namespace solver
