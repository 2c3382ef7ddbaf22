// The law-of-sines self-check with its call and return, and the area line of Wrap-up.
#include <cmath>
#include <string_view>

#include "solver.h"

namespace solver {

namespace {

constexpr int kFirstReturnPoint = 1;
constexpr int kLastReturnPoint = 11;

// side / sine(angle), cut to six decimals toward zero, kept as a single.
float cut_ratio(double side, double radians, float check_factor) {
    const double factor = check_factor;  // exact
    const double quotient = side / sine(radians);
    const double whole = std::trunc(quotient * factor);
    return static_cast<float>(whole / factor);
}

}  // namespace

void Program::call_self_check(int return_point, unsigned calling_statement) {
    return_points_.push_back(return_point);
    self_check();
    // The return resumes the calling statement, which ends here.
    io_.boundary(calling_statement);
}

void Program::self_check() {
    io_.boundary(582);
    io_.set_text_colour(colour::kGreen, colour::kBlack);
    io_.move_cursor(16, 1);
    print_line("Self control using the sine theorem:");
    io_.boundary(583);
    s_.check_factor = 1000000;
    io_.boundary(584);
    s_.ratio_a = cut_ratio(s_.a, s_.rA, s_.check_factor);
    io_.boundary(585);
    s_.ratio_b = cut_ratio(s_.b, s_.rB, s_.check_factor);
    io_.boundary(586);
    s_.ratio_c = cut_ratio(s_.c, s_.rC, s_.check_factor);
    io_.boundary(587);
    // Exact single comparisons: a NaN ratio fails, equal infinities pass.
    s_.check_passed = s_.ratio_a == s_.ratio_b && s_.ratio_b == s_.ratio_c ? 1.0f : 0.0f;
    io_.boundary(588);
    io_.move_cursor(19, 38);
    io_.boundary(589);
    // A dark grey background shows as black on the text screen.
    if (s_.check_passed == 0) {
        io_.set_text_colour(colour::kLightRed, colour::kDarkGrey);
        print_line("Self control FAILED!");
    }
    io_.boundary(590);
    if (s_.check_passed == 1) {
        io_.set_text_colour(colour::kLightGreen, colour::kDarkGrey);
        print_line("Self control PASSED!");
    }
    io_.boundary(591);
    io_.set_text_colour(colour::kBrown, colour::kBlack);
    io_.move_cursor(17, 1);
    io_.boundary(592);
    print_value_line("a/sin(A) =", screen::format_single(s_.ratio_a), false);
    io_.boundary(593);
    print_value_line("b/sin(B) =", screen::format_single(s_.ratio_b), false);
    io_.boundary(594);
    print_value_line("c/sin(C) =", screen::format_single(s_.ratio_c), false);
    io_.boundary(595);
    io_.print_text("", true);
    io_.boundary(596);

    // Statement 597, the return: only a call's return point may be taken.
    const bool called = !return_points_.empty() && return_points_.back() >= kFirstReturnPoint &&
                        return_points_.back() <= kLastReturnPoint;
    if (!return_points_.empty())
        return_points_.pop_back();
    if (!called) {
        io_.raise_error(screen::kErrorReturnWithoutCall);
        io_.boundary(597);
        io_.end_program_with_prompt();
    }
}

void Program::area_line() {
    const bool passed = s_.check_passed != 0;
    io_.boundary(559);
    if (!passed)
        return;  // on at statement 564
    io_.set_text_colour(colour::kLightMagenta, colour::kBlack);
    io_.move_cursor(3, 45);
    const std::string_view label = "Triangle area is:";
    io_.wrap_if_not_fitting(label);
    io_.print_text(label, false);
    io_.boundary(560);
    s_.semi_perimeter = ((s_.a + s_.b) + s_.c) / 2;
    io_.boundary(561);
    {
        const double s = s_.semi_perimeter;
        const double radicand = ((s * (s - s_.a)) * (s - s_.b)) * (s - s_.c);
        s_.area = io_.checked_square_root(radicand);
    }
    io_.boundary(562);
    print_number_item(
        screen::format_double(cut_for_display(s_.area, Rounding::TowardZero, s_.display_factor)));
    io_.print_text("", true);
    io_.boundary(563);
}

}  // namespace solver
