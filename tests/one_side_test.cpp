// One side and two angles: the missing angle, the two other sides and the self-check,
// straight from the state and through whole sessions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "headless_host.h"
#include "screen_text.h"
#include "session.h"
#include "solver.h"
#include "solving_support.h"
#include "test_names.h"

namespace {

using solving::angle_line;
using solving::SolvedCase;
using solving::thrice;

// The plain TEST further down uses the same suite name. They do not mix, because the parameterised
// tests are registered under the WorkedExamples prefix.
class OneSide : public testing::TestWithParam<SolvedCase> {};

TEST_P(OneSide, ShowsTheAngleTheSidesAndTheCheck) {
    solving::expect_solved(solving::kOneSide, GetParam());
}

// Angle rows go through angle_line because they end in a degree sign on the screen, as the session
// pictures below show; side rows are written out as bare text.
const std::string kA80 = angle_line("Angle A is: 80");
const std::string kB80 = angle_line("Angle B is: 80");
const std::string kB60 = angle_line("Angle B is: 60");
// Not 133.4: subtracting 7.4 and 39.2 from 180 in doubles leaves 133.39999999999998, and the cut
// drops everything after the fourth decimal.
const std::string kA133 = angle_line("Angle A is: 133.3999");
const std::string kCMinus10 = angle_line("Angle C is:-10");
const std::string kCMinus10Down = angle_line("Angle C is:-10.0001");
const std::string kAMinus10 = angle_line("Angle A is:-10");
const std::string kBMinus10 = angle_line("Angle B is:-10");
const std::string kC0 = angle_line("Angle C is: 0");
const std::string kA0 = angle_line("Angle A is: 0");
const std::string kA40 = angle_line("Angle A is: 40");
const std::string kA50 = angle_line("Angle A is: 50");

// The first case traced: A = 180 - 40 - 60 = 80, then a = sin(80) * 5 / sin(40) = 7.6604 and c =
// sin(60) * 5 / sin(40) = 6.7364, and each ratio equals 5 / sin(40) = 7.778619. Where an angle is
// zero, the verdict depends on the given side. Opposite that angle, dividing by its sine makes all
// the ratios infinite and the check passes; beside it, the computed side is 0, its ratio is 0/0,
// and the check fails. The names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, OneSide,
    testing::Values(SolvedCase{"A_from_B_and_C",
                               {.b = 5, .B = 40, .C = 60},
                               {kA80, "Side a is: 7.6604", "Side c is: 6.7364"},
                               thrice(" 7.778619"),
                               true},
                    // b is computed before a, yet the sides are shown in letter order.
                    SolvedCase{"B_from_A_and_C",
                               {.c = 4, .A = 30, .C = 70},
                               {kB80, "Side a is: 2.1283", "Side b is: 4.192"},
                               thrice(" 4.256711"),
                               true},
                    SolvedCase{"equilateral",
                               {.b = 5, .A = 60, .C = 60},
                               {kB60, "Side a is: 5", "Side c is: 5"},
                               thrice(" 5.773502"),
                               true},
                    SolvedCase{"three_angles_A_recomputed",
                               {.a = 1, .A = 133.4, .B = 7.4, .C = 39.2},
                               {kA133, "Side b is: .1772", "Side c is: .8698"},
                               thrice(" 1.376321"),
                               true},
                    // The classification refuses two given angles that sum to 180 or more; the
                    // section itself solves them as they come, as below.
                    // The sides are cut down: toward zero, a would read -28.3564.
                    SolvedCase{"negative_C_and_sides",
                               {.c = 5, .A = 100, .B = 90},
                               {kCMinus10, "Side a is:-28.3565", "Side b is:-28.7939"},
                               thrice("-28.79385"),
                               true},
                    SolvedCase{"negative_C_cut_down",
                               {.c = 5, .A = 100.00005, .B = 90},
                               {kCMinus10Down, "Side a is:-28.3563", "Side b is:-28.7938"},
                               {},
                               std::nullopt},
                    SolvedCase{"negative_A_cut_toward_zero",
                               {.c = 5, .B = 90, .C = 100.00005},
                               {kAMinus10, "Side a is:-.8817", "Side b is: 5.0771"},
                               {},
                               std::nullopt},
                    SolvedCase{"negative_B_cut_toward_zero",
                               {.c = 5, .A = 100.00005, .C = 90},
                               {kBMinus10, "Side a is: 4.924", "Side b is:-.8683"},
                               thrice(" 5"),
                               true},
                    SolvedCase{"zero_C_opposite_the_given_side",
                               {.c = 5, .A = 100, .B = 80},
                               {kC0, std::nullopt, std::nullopt},
                               {},
                               true},
                    SolvedCase{"zero_C_beside_the_given_side",
                               {.a = 5, .A = 100, .B = 80},
                               {kC0, "Side b is: 5", "Side c is: 0"},
                               {},
                               false},
                    SolvedCase{"two_right_angles_given_A_and_B",
                               {.a = 5, .A = 90, .B = 90},
                               {kC0, "Side b is: 5", "Side c is: 0"},
                               {},
                               false},
                    SolvedCase{"two_right_angles_given_B_and_C",
                               {.a = 5, .B = 90, .C = 90},
                               {kA0, std::nullopt, std::nullopt},
                               {},
                               true},
                    // A side is the sine times the given side, then divided by the other sine: a
                    // ratio of the sines first would show b as 7 here, the given side over its sine
                    // first would show b as .9999 below.
                    SolvedCase{"side_times_sine_first",
                               {.a = 7, .B = 40, .C = 100},
                               {kA40, "Side b is: 6.9999", "Side c is: 10.7246"},
                               thrice(" 10.89007"),
                               true},
                    SolvedCase{"divided_by_the_sine_last",
                               {.a = 1, .B = 50, .C = 80},
                               {kA50, "Side b is: 1", "Side c is: 1.2855"},
                               thrice(" 1.305407"),
                               true}),
    test_names::ByName());

// Checks the values behind the rows: the full doubles, which the four-decimal texts hide, and the
// number recorded for the given side.
TEST(OneSide, StateAfterTheSolution) {
    const solving::Outcome recomputed =
        solving::run_section({.a = 1, .A = 133.4, .B = 7.4, .C = 39.2}, solving::kOneSide);
    // The typed 133.4 has been replaced by the angle computed from the other two. An exact
    // comparison is needed to see it, as the two differ only in the last digits.
    EXPECT_EQ(recomputed.state.A, 133.39999999999998);
    // The double nearest to 133.39999999999998 degrees in radians.
    EXPECT_EQ(recomputed.state.rA, 2.3282692221604355);
    // The cut value is kept apart from A, which keeps its full precision.
    EXPECT_EQ(recomputed.state.shown_A, 133.3999);
    // The sides count from 1 in letter order: a gives 1 here, and c gives 3 below.
    EXPECT_EQ(recomputed.state.known_side, 1);

    const solving::Outcome cut_down =
        solving::run_section({.c = 5, .A = 100.00005, .B = 90}, solving::kOneSide);
    // The stored angle is not cut; only shown_C moves down to -10.0001.
    EXPECT_EQ(cut_down.state.C, -10.000050000000002);
    EXPECT_EQ(cut_down.state.shown_C, -10.0001);
    EXPECT_EQ(cut_down.state.known_side, 3);

    // Opposite the zero angle, the given side leaves both computed sides infinite.
    const solving::Outcome infinite =
        solving::run_section({.c = 5, .A = 100, .B = 80}, solving::kOneSide);
    // isinf accepts either sign, so this pins the division by a zero sine and not the direction of
    // the result.
    EXPECT_TRUE(std::isinf(infinite.state.a));
    EXPECT_TRUE(std::isinf(infinite.state.b));
}

// Goes through the typed form, so it also covers what the direct runs above skip: reading the
// fields, accepting the entry and the area line.
TEST(OneSideSession, TypedEntryIsSolvedAndTheAreaShown) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    // One entry for each field in screen order: a, b, c, A, B, C. An empty entry leaves that value
    // to be computed, so the count and order must match the form.
    host.enter("").enter("5").enter("").enter("").enter("40").enter("60");
    EXPECT_EQ(host.run(), 0);
    // Compares the whole screen, so stray text anywhere fails the test. The area agrees with a * b
    // * sin(C) / 2 for the uncut a: 7.66044 * 5 * .86603 / 2 = 16.5853. The shown 7.6604 would
    // give 16.5852.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a?                                     Triangle area is: 16.5853
Side b? 5
Side c?
Angle A(deg)?
Angle B(deg)? 40
Angle C(deg)? 60

One side and at least 2 angles are defined. Good!

Angle A is: 80 °
Side a is: 7.6604
Side c is: 6.7364

Self control using the sine theorem:
a/sin(A) = 7.778619
b/sin(B) = 7.778619
c/sin(C) = 7.778619                  Self control PASSED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
    // Row 13 of the picture, counted from 1, is the line of side a; the results are written in
    // colour 7.
    EXPECT_EQ(host.foreground(13, 1), 7);
}

// All three angles are typed and sum to 180, so none is missing, yet A is still worked out again
// from B and C.
TEST(OneSideSession, ThreeTypedAnglesShowTheRecomputedA) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("1").enter("").enter("").enter("133.4").enter("7.4").enter("39.2");
    EXPECT_EQ(host.run(), 0);
    // The field keeps the typed 133.4 while the result row shows 133.3999. The area, about .05602,
    // is cut to .0560 and loses its last zero as well as the one before the point.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 1                                   Triangle area is: .056
Side b?
Side c?
Angle A(deg)? 133.4
Angle B(deg)? 7.4
Angle C(deg)? 39.2

One side and at least 2 angles are defined. Good!

Angle A is: 133.3999 °
Side b is: .1772
Side c is: .8698

Self control using the sine theorem:
a/sin(A) = 1.376321
b/sin(B) = 1.376321
c/sin(C) = 1.376321                  Self control PASSED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
}

}  // namespace
