// Three sides: the angles by the law of cosines and the law of sines, as the rows and
// the self-check show them, straight from the state and through whole sessions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// The three angle lines, from the number texts of A, B and C.
solving::Checked angles(const char* A, const char* B, const char* C) {
    return {angle_line(std::string("Angle A is:") + A), angle_line(std::string("Angle B is:") + B),
            angle_line(std::string("Angle C is:") + C)};
}

class ThreeSides : public testing::TestWithParam<SolvedCase> {};

TEST_P(ThreeSides, ShowsTheAnglesAndTheCheck) {
    solving::expect_solved(solving::kThreeSides, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ThreeSides,
    testing::Values(SolvedCase{"right_angle_last",
                               {.a = 3, .b = 4, .c = 5},
                               angles(" 36.8698", " 53.1301", " 90"),
                               thrice(" 5"),
                               true},
                    SolvedCase{"right_angle_first",
                               {.a = 5, .b = 3, .c = 4},
                               angles(" 90", " 36.8698", " 53.1301"),
                               {},
                               std::nullopt},
                    SolvedCase{"obtuse_A_by_arc_cosine",
                               {.a = 4, .b = 2, .c = 3},
                               angles(" 104.4775", " 28.955", " 46.5674"),
                               thrice(" 4.131182"),
                               true},
                    SolvedCase{"obtuse_C_by_subtraction",
                               {.a = 2, .b = 3, .c = 4},
                               angles(" 28.955", " 46.5674", " 104.4775"),
                               thrice(" 4.131182"),
                               true},
                    SolvedCase{"equilateral",
                               {.a = 5, .b = 5, .c = 5},
                               angles(" 59.9999", " 59.9999", " 60"),
                               thrice(" 5.773502"),
                               true},
                    // B from sine(A) times b, then over a; C from pi minus A, then minus B: either
                    // the other way shows 59.9999 for B or for C.
                    SolvedCase{"equilateral_of_threes",
                               {.a = 3, .b = 3, .c = 3},
                               angles(" 59.9999", " 60", " 60"),
                               thrice(" 3.464101"),
                               true},
                    SolvedCase{"obtuse_B_comes_out_acute",
                               {.a = 3, .b = 7, .c = 5},
                               angles(" 21.7867", " 59.9999", " 98.2132"),
                               {" 8.082903", " 8.082903", " 5.051814"},
                               false},
                    SolvedCase{"B_near_180",
                               {.a = 1, .b = 1.9999999, .c = 1},
                               angles(" .0181", " .0362", " 179.9456"),
                               {" 3162.278", " 3162.278", " 1054.093"},
                               false},
                    SolvedCase{"long_side_third",
                               {.a = 1, .b = 1, .c = 1.9999999},
                               angles(" .0181", " .0181", " 179.9637"),
                               thrice(" 3162.278"),
                               true},
                    SolvedCase{"right_B_arc_sine_past_one",
                               {.a = 7, .b = 25, .c = 24},
                               angles(" 16.2602", " 90", " 73.7397"),
                               {},
                               std::nullopt,
                               {609}},
                    SolvedCase{"overflowing_denominator",
                               {.a = 1E+308, .b = 1E+308, .c = 1E+308},
                               angles(" 90", " 90", " 0"),
                               {},
                               std::nullopt},
                    SolvedCase{"vanishing_A",
                               {.a = 0.000000001, .b = 1, .c = 1},
                               angles(" 0", " 0", " 180"),
                               {},
                               false},
                    // Tenths: the law of cosines formed in double, or its quotient rounded only
                    // once, turns the first verdict into FAILED and shows the second B as 90.
                    SolvedCase{"tenths_need_the_extended_quotient",
                               {.a = 0.4, .b = 0.3, .c = 0.5},
                               angles(" 53.1301", " 36.8698", " 90"),
                               thrice(" .5"),
                               true},
                    SolvedCase{"tenths_right_B_just_below_ninety",
                               {.a = 0.4, .b = 0.5, .c = 0.3},
                               angles(" 53.1301", " 89.9999", " 36.8698"),
                               {" .5", " .5", " .499999"},
                               false}),
    test_names::ByName());

// The last bits that decide the display: the quotient stored as a double before the
// arc cosine, and what is left of pi for C.
TEST(ThreeSides, EquilateralAnglesToTheLastBit) {
    const solving::Outcome out =
        solving::run_section({.a = 5, .b = 5, .c = 5}, solving::kThreeSides);
    EXPECT_EQ(out.state.rA, 1.0471975511965976);
    EXPECT_EQ(out.state.A, 59.99999999999999);
    EXPECT_EQ(out.state.C, 60.00000000000002);
}

TEST(ThreeSides, RightAngleFirstIsExactlyNinety) {
    const solving::Outcome out =
        solving::run_section({.a = 5, .b = 3, .c = 4}, solving::kThreeSides);
    EXPECT_EQ(out.state.rA, 1.5707963267948966);
    EXPECT_EQ(out.state.A, 90);
}

// No after the error report ends the program before anything else is printed.
TEST(ThreeSides, NoAfterTheErrorEndsTheProgram) {
    const solving::Outcome out =
        solving::run_section({.a = 7, .b = 25, .c = 24}, solving::kThreeSides, {false});
    ASSERT_EQ(out.reports.size(), 1u);
    EXPECT_EQ(out.result_rows[0], angle_line("Angle A is: 16.2602"));
    EXPECT_EQ(out.result_rows[1], "");
    EXPECT_EQ(out.verdict, "");
}

// Whole sessions: typed sides, the confirmation, the rows, the area and the prompt.
TEST(ThreeSidesSession, TypedSidesAreSolvedAndTheAreaShown) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("3").enter("4").enter("5");
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 3                                   Triangle area is: 6
Side b? 4
Side c? 5
All sides are known. You can solve the 3 angles!

Angle A is: 36.8698 °
Angle B is: 53.1301 °
Angle C is: 90 °





Self control using the sine theorem:
a/sin(A) = 5
b/sin(B) = 5
c/sin(C) = 5                         Self control PASSED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
    EXPECT_EQ(host.foreground(8, 1), 7);
}

TEST(ThreeSidesSession, ErrorReportUnderTheArcSineAndYesGoesOn) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("7").enter("25").enter("24");
    host.answer_errors({true});
    EXPECT_EQ(host.run(), 0);
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports()[0].message, solving::illegal_function_call_at(609));
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 7
Side b? 25
Side c? 24
All sides are known. You can solve the 3 angles!

Angle A is: 16.2602 °
Angle B is: 90 °
Angle C is: 73.7397 °





Self control using the sine theorem:
a/sin(A) = 25
b/sin(B) = 25
c/sin(C) = 25                        Self control FAILED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
}

}  // namespace
