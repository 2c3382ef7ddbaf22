// Try again: the entry of one triangle, its tests and its classification.
#include "solver.h"

#include <string>
#include <string_view>

namespace solver {
namespace {

// The sum of the two non-zero angles of three, in letter order.
double two_given_angles_sum(const TriangleState& s) {
    if (s.A == 0)
        return s.B + s.C;
    if (s.B == 0)
        return s.A + s.C;
    return s.A + s.B;
}

}  // namespace

void Program::entry(std::string_view prompt, double& target) {
    io_.print_text(prompt, false);
    io_.print_text("? ", false);
    io_.read_input_line(target);
    // A stop request ends the entry early; nothing more may run after it.
    if (io_.ending())
        io_.stop_program_thread();
}

Section Program::try_again() {
    io_.clear_screen();
    io_.boundary(79);
    s_.check_passed = 0;
    io_.boundary(80);
    io_.set_text_colour(colour::kLightBlue, colour::kBlack);
    print_line("Enter the sides and");
    print_line("angles of a triangle:");
    io_.boundary(81);
    // These colours stay for all entries and for the angle-sum refusal, which sets none.
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.boundary(82);

    entry("Side a", s_.a);
    io_.boundary(83);
    entry("Side b", s_.b);
    io_.boundary(84);
    entry("Side c", s_.c);
    io_.boundary(85);

    // Three sides skip the angles and every test below, a negative side included.
    const bool three_sides_given = s_.a != 0 && s_.b != 0 && s_.c != 0;
    io_.boundary(86);
    if (three_sides_given)
        return try_again_classify_three_sides();

    entry("Angle A(deg)", s_.A);
    io_.boundary(89);
    entry("Angle B(deg)", s_.B);
    io_.boundary(90);
    entry("Angle C(deg)", s_.C);
    io_.boundary(91);

    s_.rA = 0;
    s_.rB = 0;
    s_.rC = 0;
    io_.boundary(93);
    // Negative angles and angles of 180 or more are converted too; the tests follow.
    if (s_.A != 0)
        s_.rA = radians_from(s_.A);
    io_.boundary(94);
    if (s_.B != 0)
        s_.rB = radians_from(s_.B);
    io_.boundary(95);
    if (s_.C != 0)
        s_.rC = radians_from(s_.C);
    io_.boundary(96);

    io_.move_cursor(10, 1);
    io_.boundary(98);

    // The refusals, in their order: the first that applies wins.
    if (s_.a < 0 || s_.b < 0 || s_.c < 0 || s_.A < 0 || s_.B < 0 || s_.C < 0) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line("Negative value(s). It's not allowed!");
        io_.boundary(100);
        return Section::WrapUp;
    }
    io_.boundary(101);

    if (s_.A >= 180 || s_.B >= 180 || s_.C >= 180) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line(std::string("ERROR! An angle cannot be equal or greater than 180") +
                   kDegreeSign);
        io_.boundary(103);
        return Section::WrapUp;
    }
    io_.boundary(104);

    s_.angle_count = 0;
    io_.boundary(106);
    if (s_.A != 0)
        s_.angle_count = s_.angle_count + 1;
    io_.boundary(107);
    if (s_.B != 0)
        s_.angle_count = s_.angle_count + 1;
    io_.boundary(108);
    if (s_.C != 0)
        s_.angle_count = s_.angle_count + 1;
    io_.boundary(109);

    // The sum is compared exactly: (179.7 + 0.2) + 0.1 falls just short of 180.
    if (s_.angle_count == 3 && (s_.A + s_.B) + s_.C != 180) {
        print_line("You have entered all 3 angles but the sum");
        print_line("is not 180 degrees. That is illegal!");
        io_.boundary(111);
        return Section::WrapUp;
    }
    io_.boundary(112);

    if (s_.a == 0 && s_.b == 0 && s_.c == 0) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line("No sides entered. No solution to present!");
        s_.check_passed = 0;
        io_.boundary(114);
        return Section::WrapUp;
    }
    io_.boundary(115);

    const int sides_given = (s_.a != 0) + (s_.b != 0) + (s_.c != 0);
    io_.boundary(117);
    if (sides_given == 1)
        return try_again_classify_one_side();
    return try_again_classify_two_sides();
}

Section Program::try_again_classify_three_sides() {
    io_.boundary(130);
    s_.A = 0;
    s_.B = 0;
    s_.C = 0;
    s_.rA = 0;
    s_.rB = 0;
    s_.rC = 0;
    io_.boundary(131);
    // Strict, without tolerance: a side equal to the sum of the other two fails, a
    // negative side always fails, and sums that overflow to infinity pass.
    const bool inequality_holds = s_.c + s_.b > s_.a && s_.c + s_.a > s_.b && s_.b + s_.a > s_.c;
    io_.boundary(132);
    if (inequality_holds) {
        s_.solve_case = held_as_single(SolveCase::ThreeSides);
        io_.set_text_colour(colour::kLightGreen, colour::kBlack);
        print_line("All sides are known. You can solve the 3 angles!");
        io_.boundary(134);
        return Section::Solve;
    }
    io_.set_text_colour(colour::kRed, colour::kBlack);
    print_line("Error! A side cannot be longer than or equal to the sum of the 2 other sides!");
    io_.boundary(136);
    wait_seconds(4.0f);
    io_.boundary(137);
    return Section::WrapUp;
}

Section Program::try_again_classify_one_side() {
    io_.boundary(150);
    // Two angles that leave nothing for the third make no triangle; solved, they would
    // give a negative or zero angle and sides that the law of sines still accepts.
    // Three given angles already sum to exactly 180.
    if (s_.angle_count == 2 && two_given_angles_sum(s_) >= 180) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line("You have entered 2 angles whose sum is 180 degrees or more.");
        print_line("It's impossible to solve the triangle!");
        io_.boundary(158);
        return Section::WrapUp;
    }
    io_.boundary(159);
    if (s_.angle_count > 1) {
        s_.solve_case = held_as_single(SolveCase::OneSide);
        io_.set_text_colour(colour::kLightGreen, colour::kBlack);
        print_line("One side and at least 2 angles are defined. Good!");
        io_.boundary(152);
        return Section::Solve;
    }
    io_.boundary(153);
    if (s_.angle_count == 1) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line("You have entered one side but only one angle. You cannot solve the triangle!");
        io_.boundary(155);
        return Section::WrapUp;
    }
    io_.boundary(156);
    io_.set_text_colour(colour::kRed, colour::kBlack);
    print_line("You have entered one side but no angles. The triangle is unsolvable!");
    io_.boundary(157);
    return Section::WrapUp;
}

Section Program::try_again_classify_two_sides() {
    io_.boundary(170);
    if (s_.angle_count == 1) {
        s_.solve_case = held_as_single(SolveCase::TwoSides);
        io_.set_text_colour(colour::kLightGreen, colour::kBlack);
        print_line("Two sides and one angle are defined. Well done!");
        io_.boundary(172);
        return Section::Solve;
    }
    io_.boundary(173);
    if (s_.angle_count > 1) {
        io_.set_text_colour(colour::kRed, colour::kBlack);
        print_line("You have entered 2 sides but more than 1 angle.");
        print_line("It's impossible to solve the triangle!");
        io_.boundary(175);
        return Section::WrapUp;
    }
    io_.boundary(176);
    io_.set_text_colour(colour::kRed, colour::kBlack);
    print_line("You have entered 2 sides but no angles. You cannot solve the triangle!");
    io_.boundary(177);
    return Section::WrapUp;
}

}  // namespace solver
