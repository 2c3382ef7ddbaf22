// Three sides: the angles by the law of cosines and the law of sines, as the rows and
// the self-check show them, straight from the state and through whole sessions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "headless_host.h"
#include "session.h"
#include "solver.h"
#include "solving_support.h"

namespace {

using solving::angle_line;

struct ThreeSidesCase {
    const char* name;
    double a, b, c;
    const char* angles[3];  // the number texts of A, B and C
    const char* ratios[3];  // nullptr: not checked
    std::optional<bool> passed;
    std::vector<unsigned> errors;  // statements of the error reports, each answered Yes
};

class ThreeSides : public testing::TestWithParam<ThreeSidesCase> {};

TEST_P(ThreeSides, ShowsTheAnglesAndTheCheck) {
    const ThreeSidesCase& t = GetParam();
    const std::vector<bool> answers(t.errors.size(), true);
    const solving::Outcome out = solving::run_section({.a = t.a, .b = t.b, .c = t.c},
                                                      &solver::Program::three_sides, 1, 8, answers);

    const char* labels[3] = {"Angle A is:", "Angle B is:", "Angle C is:"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(out.result_rows[i], angle_line(std::string(labels[i]) + t.angles[i])) << i;
    for (int i = 0; i < 3; ++i) {
        if (t.ratios[i]) {
            EXPECT_EQ(out.ratio_rows[i], std::string(solving::kRatioLabels[i]) + t.ratios[i]) << i;
        }
    }
    if (t.passed) {
        EXPECT_EQ(out.verdict, solving::verdict_text(*t.passed));
        EXPECT_EQ(out.state.check_passed, *t.passed ? 1.0f : 0.0f);
    }
    ASSERT_EQ(out.reports.size(), t.errors.size());
    for (std::size_t i = 0; i < t.errors.size(); ++i)
        EXPECT_EQ(out.reports[i].message, solving::illegal_function_call_at(t.errors[i]));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ThreeSides,
    testing::Values(
        ThreeSidesCase{"right_angle_last",
                       3,
                       4,
                       5,
                       {" 36.8698", " 53.1301", " 90"},
                       {" 5", " 5", " 5"},
                       true,
                       {}},
        ThreeSidesCase{
            "right_angle_first", 5, 3, 4, {" 90", " 36.8698", " 53.1301"}, {}, std::nullopt, {}},
        ThreeSidesCase{"obtuse_A_by_arc_cosine",
                       4,
                       2,
                       3,
                       {" 104.4775", " 28.955", " 46.5674"},
                       {" 4.131182", " 4.131182", " 4.131182"},
                       true,
                       {}},
        ThreeSidesCase{"obtuse_C_by_subtraction",
                       2,
                       3,
                       4,
                       {" 28.955", " 46.5674", " 104.4775"},
                       {" 4.131182", " 4.131182", " 4.131182"},
                       true,
                       {}},
        ThreeSidesCase{"equilateral",
                       5,
                       5,
                       5,
                       {" 59.9999", " 59.9999", " 60"},
                       {" 5.773502", " 5.773502", " 5.773502"},
                       true,
                       {}},
        // B from sine(A) times b, then over a; C from pi minus A, then minus B: either
        // the other way shows 59.9999 for B or for C.
        ThreeSidesCase{"equilateral_of_threes",
                       3,
                       3,
                       3,
                       {" 59.9999", " 60", " 60"},
                       {" 3.464101", " 3.464101", " 3.464101"},
                       true,
                       {}},
        ThreeSidesCase{"obtuse_B_comes_out_acute",
                       3,
                       7,
                       5,
                       {" 21.7867", " 59.9999", " 98.2132"},
                       {" 8.082903", " 8.082903", " 5.051814"},
                       false,
                       {}},
        ThreeSidesCase{"B_near_180",
                       1,
                       1.9999999,
                       1,
                       {" .0181", " .0362", " 179.9456"},
                       {" 3162.278", " 3162.278", " 1054.093"},
                       false,
                       {}},
        ThreeSidesCase{"long_side_third",
                       1,
                       1,
                       1.9999999,
                       {" .0181", " .0181", " 179.9637"},
                       {" 3162.278", " 3162.278", " 3162.278"},
                       true,
                       {}},
        ThreeSidesCase{"right_B_arc_sine_past_one",
                       7,
                       25,
                       24,
                       {" 16.2602", " 90", " 73.7397"},
                       {},
                       std::nullopt,
                       {609}},
        ThreeSidesCase{"overflowing_denominator",
                       1E+308,
                       1E+308,
                       1E+308,
                       {" 90", " 90", " 0"},
                       {},
                       std::nullopt,
                       {}},
        ThreeSidesCase{"vanishing_A", 0.000000001, 1, 1, {" 0", " 0", " 180"}, {}, false, {}},
        // Tenths: the law of cosines formed in double, or its quotient rounded only
        // once, turns the first verdict into FAILED and shows the second B as 90.
        ThreeSidesCase{"tenths_need_the_extended_quotient",
                       0.4,
                       0.3,
                       0.5,
                       {" 53.1301", " 36.8698", " 90"},
                       {" .5", " .5", " .5"},
                       true,
                       {}},
        ThreeSidesCase{"tenths_right_B_just_below_ninety",
                       0.4,
                       0.5,
                       0.3,
                       {" 53.1301", " 89.9999", " 36.8698"},
                       {" .5", " .5", " .499999"},
                       false,
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The last bits that decide the display: the quotient stored as a double before the
// arc cosine, and what is left of pi for C.
TEST(ThreeSides, EquilateralAnglesToTheLastBit) {
    const solving::Outcome out =
        solving::run_section({.a = 5, .b = 5, .c = 5}, &solver::Program::three_sides, 1, 8);
    EXPECT_EQ(out.state.rA, 1.0471975511965976);
    EXPECT_EQ(out.state.A, 59.99999999999999);
    EXPECT_EQ(out.state.C, 60.00000000000002);
}

TEST(ThreeSides, RightAngleFirstIsExactlyNinety) {
    const solving::Outcome out =
        solving::run_section({.a = 5, .b = 3, .c = 4}, &solver::Program::three_sides, 1, 8);
    EXPECT_EQ(out.state.rA, 1.5707963267948966);
    EXPECT_EQ(out.state.A, 90);
}

// No after the error report ends the program before anything else is printed.
TEST(ThreeSides, NoAfterTheErrorEndsTheProgram) {
    const solving::Outcome out = solving::run_section({.a = 7, .b = 25, .c = 24},
                                                      &solver::Program::three_sides, 1, 8, {false});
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
    EXPECT_EQ(host.row_trimmed(6), "All sides are known. You can solve the 3 angles!");
    EXPECT_EQ(host.row_trimmed(7), "");
    EXPECT_EQ(host.row_trimmed(8), angle_line("Angle A is: 36.8698"));
    EXPECT_EQ(host.row_trimmed(9), angle_line("Angle B is: 53.1301"));
    EXPECT_EQ(host.row_trimmed(10), angle_line("Angle C is: 90"));
    EXPECT_EQ(host.foreground(8, 1), 7);
    EXPECT_EQ(host.row_trimmed(3).substr(44), "Triangle area is: 6");
    EXPECT_EQ(host.row_trimmed(19).substr(37), "Self control PASSED!");
    EXPECT_EQ(host.row_trimmed(21).substr(0, 20), "Do you want to try a");
}

TEST(ThreeSidesSession, ErrorReportUnderTheArcSineAndYesGoesOn) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("7").enter("25").enter("24");
    host.answer_errors({true});
    EXPECT_EQ(host.run(), 0);
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports()[0].message, solving::illegal_function_call_at(609));
    EXPECT_EQ(host.row_trimmed(9), angle_line("Angle B is: 90"));
    EXPECT_EQ(host.row_trimmed(10), angle_line("Angle C is: 73.7397"));
    EXPECT_EQ(host.row_trimmed(21).substr(0, 20), "Do you want to try a");
}

}  // namespace
