// STUB: arc cosine, arc sine, sine and cosine (to be written).
#include <cmath>

#include "solver.h"

namespace solver {

double sine(double radians) { return static_cast<double>(std::sin(static_cast<long double>(radians))); }
double cosine(double radians) { return static_cast<double>(std::cos(static_cast<long double>(radians))); }
double Program::arc_cosine(const double& x) { return std::acos(x); }
double Program::arc_sine(const double& x) { return std::asin(x); }

}  // namespace solver
