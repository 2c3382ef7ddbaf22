// The display of values: the four-decimal cut and the printing of value lines.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "solver.h"

namespace solver {

double cut_for_display(double value, Rounding rounding, std::int16_t display_factor) {
    // The factor converts exactly; each step is one rounded double operation.
    const double factor = display_factor;
    const double product = value * factor;
    const double whole = rounding == Rounding::Down ? std::floor(product) : std::trunc(product);
    return whole / factor;
}

void Program::print_line(std::string_view text) {
    io_.wrap_if_not_fitting(text);
    io_.print_text(text, false);
    io_.print_text("", true);
}

void Program::print_number_item(const std::string& number_text) {
    // The number and its trailing blank are one item: one fit test for both.
    const std::string number_item = number_text + " ";
    io_.wrap_if_not_fitting(number_item);
    io_.print_text(number_item, false);
}

void Program::print_value_line(std::string_view label, const std::string& number_text,
                               bool degree_sign) {
    io_.wrap_if_not_fitting(label);
    io_.print_text(label, false);
    print_number_item(number_text);
    if (degree_sign) {
        const std::string degree(1, kDegreeSign);
        io_.wrap_if_not_fitting(degree);
        io_.print_text(degree, false);
    }
    io_.print_text("", true);
}

void Program::print_cut_value_line(std::string_view label, double value, bool degree_sign,
                                   Rounding rounding) {
    print_value_line(label,
                     screen::format_double(cut_for_display(value, rounding, s_.display_factor)),
                     degree_sign);
}

}  // namespace solver
