// STUB: the display of values (to be written).
#include <cmath>

#include "solver.h"

namespace solver {

double cut_for_display(double value, Rounding rounding) {
    const double p = value * 10000.0;
    return (rounding == Rounding::Down ? std::floor(p) : std::trunc(p)) / 10000.0;
}

void Program::print_line(std::string_view text) {
    io_.wrap_if_not_fitting(text);
    io_.print_text(text, false);
    io_.print_text("", true);
}

void Program::print_value_line(std::string_view label, const std::string& number_text,
                               bool degree_sign) {
    io_.print_text(label, false);
    io_.print_text(number_text + " ", false);
    if (degree_sign) io_.print_text(std::string(1, kDegreeSign), false);
    io_.print_text("", true);
}

}  // namespace solver
