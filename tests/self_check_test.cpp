// The law-of-sines self-check and the area line, run on the headless host's text
// screen with the triangle set directly in the program's state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "headless_host.h"
#include "session.h"
#include "solver.h"
#include "solving_support.h"
#include "test_names.h"

namespace {

// The sine of this double rounds to exactly 1, which lets a test choose a ratio directly by
// choosing the side.
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A solved triangle: sides and angles in radians as the three-sides solution leaves them.
struct Triangle {
    double a, b, c;
    double rA, rB, rC;
};

constexpr Triangle k345{3, 4, 5, 0.64350110879328426, 0.92729521800161185, 1.570796326794897};
constexpr Triangle k555{5, 5, 5, 1.0471975511965976, 1.0471975511965976, 1.0471975511965981};
constexpr Triangle k234{2, 3, 4, 0.50536051028415729, 0.81275556136866056, 1.8234765819369754};
// The angle across from the side of 3 is about 1.6961, and B here is pi minus that. Both have the
// same sine, so b's ratio still agrees with a's; C, the rest up to pi, is what makes the check
// fail.
constexpr Triangle k232{2, 3, 2, 0.72273424781341555, 1.4454684956268307, 0.9733899101495469};

void set_triangle(solver::Program& program, const Triangle& t) {
    auto& s = program.state();
    s.display_factor = solver::kDisplayFactor;
    s.a = t.a, s.b = t.b, s.c = t.c;
    s.rA = t.rA, s.rB = t.rB, s.rC = t.rC;
}

// Runs the self-check (through its call with return point 1) and then the area line.
headless::HeadlessHost& check_and_area(headless::HeadlessHost& host, const Triangle& t,
                                       float* check_passed = nullptr) {
    // The Program lives only inside this function, so whatever a test wants from its state has to
    // be copied out before it ends.
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        set_triangle(program, t);
        // Return point 1 is one that the return finds, so control comes back here; 0 or 12 would
        // end in error 3.
        program.call_self_check(1, 250);
        // These checks sit between the two calls because area_line moves the cursor and would hide
        // where the self-check left it.
        const auto after = f.snapshot();
        EXPECT_EQ(after.row, 21);
        EXPECT_EQ(after.column, 1);
        EXPECT_EQ(after.foreground, 6);
        EXPECT_EQ(after.background, 0);
        if (check_passed)
            *check_passed = program.state().check_passed;
        program.area_line();
    });
    return host;
}

// Columns count from 1 and substr from 0, so column 45 drops 44 characters. The row has lost its
// trailing blanks, and substr throws if fewer than column - 1 characters are left.
std::string from_column(const headless::HeadlessHost& host, int row, int column) {
    return host.row_trimmed(row).substr(column - 1);
}

struct WorkedCase {
    const char* name;
    Triangle triangle;
    // The ratio texts start with the blank that takes the sign's place in a positive number.
    const char* ratio_a;
    const char* ratio_b;
    const char* ratio_c;
    bool passes;
    const char* area;  // row 3 from column 45, nullptr when no area is shown
};

// GoogleTest finds this by its name and argument types, and prints the case's name in a failure
// rather than its raw bytes.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class WorkedExample : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedExample, RatiosVerdictAndArea) {
    const WorkedCase& w = GetParam();
    headless::HeadlessHost host;
    // -1 is neither verdict, so a value that was never copied out can't pass.
    float check_passed = -1;
    check_and_area(host, w.triangle, &check_passed);
    EXPECT_EQ(check_passed, w.passes ? 1.0f : 0.0f);

    EXPECT_EQ(host.row_trimmed(16), "Self control using the sine theorem:");
    EXPECT_EQ(host.row_trimmed(17), std::string("a/sin(A) =") + w.ratio_a);
    EXPECT_EQ(host.row_trimmed(18), std::string("b/sin(B) =") + w.ratio_b);
    const std::string ratio_line = std::string("c/sin(C) =") + w.ratio_c;
    const std::string verdict = w.passes ? "Self control PASSED!" : "Self control FAILED!";
    // The verdict starts at column 38: "c/sin(C) = 5" has 12 characters and gets 25 blanks.
    EXPECT_EQ(host.row_trimmed(19),
              ratio_line + std::string(37 - ratio_line.size(), ' ') + verdict);

    EXPECT_EQ(host.foreground(16, 1), 2);
    for (int row = 17; row <= 19; ++row)
        EXPECT_EQ(host.foreground(row, 1), 6) << row;
    // Both verdicts are 20 characters long, so columns 38 to 57 serve for either.
    for (int column = 38; column < 38 + 20; ++column) {
        EXPECT_EQ(host.foreground(19, column), w.passes ? 10 : 12) << column;
        EXPECT_EQ(host.background(19, column), 0) << column;  // 8 shows as black
    }

    if (w.area) {
        EXPECT_EQ(from_column(host, 3, 45), w.area);
        EXPECT_EQ(host.foreground(3, 45), 13);
        // The label fills columns 45 to 61, so 62 is where the number's item begins, and both
        // share one colour.
        EXPECT_EQ(host.foreground(3, 62), 13);
    } else {
        EXPECT_EQ(host.row_trimmed(3), "");
    }
    EXPECT_TRUE(host.error_reports().empty());
}

// Ratios are cut, not rounded: 5.7735026918 shows as 5.773502, where rounding would give 5.773503.
// For the area of s345, half the perimeter is 6 and 6 * 3 * 2 * 1 = 36, whose root is 6.
INSTANTIATE_TEST_SUITE_P(ThreeSides, WorkedExample,
                         testing::Values(WorkedCase{"s345", k345, " 5", " 5", " 5", true,
                                                    "Triangle area is: 6"},
                                         WorkedCase{"s555", k555, " 5.773502", " 5.773502",
                                                    " 5.773502", true, "Triangle area is: 10.8253"},
                                         WorkedCase{"s234", k234, " 4.131182", " 4.131182",
                                                    " 4.131182", true, "Triangle area is: 2.9047"},
                                         WorkedCase{"s232", k232, " 3.023715", " 3.023715",
                                                    " 2.418972", false, nullptr}),
                         test_names::ByName());

// Singles between 8 and 16 lie about 0.00000095 apart, closer than steps of six decimals, so
// 10.000001 and 10.000002 stay different and the check fails. From 16 on the gap is about
// 0.0000019, and 16.000001 and 16.000002 become the same number.
TEST(SelfCheck, RatiosAreCutThenComparedAsSingles) {
    const struct {
        Triangle triangle;
        // The expected ratios are spelled out as the singles' own values, because they are
        // compared without any tolerance.
        float a, b, c;
        bool passes;
    } cases[] = {
        // 5.773502691896258 and ...256 cut to the same six decimals.
        {k555, 5.773501873016357f, 5.773501873016357f, 5.773501873016357f, true},
        // Sides over right angles give the ratio itself: 4.999999999999999 cuts to 4.999999.
        {{4.999999999999999, 5.000000000000001, 5, kHalfPi, kHalfPi, kHalfPi},
         4.999999f,
         5.0f,
         5.0f,
         false},
        {{5.000000000000002, 5.000000000000001, 5, kHalfPi, kHalfPi, kHalfPi}, 5, 5, 5, true},
        // From 16 on neighbouring six-decimal values share a single.
        {{16.000001, 16.000002, 16.000001, kHalfPi, kHalfPi, kHalfPi},
         16.000001907348633f,
         16.000001907348633f,
         16.000001907348633f,
         true},
        {{10.000001, 10.000002, 10.000001, kHalfPi, kHalfPi, kHalfPi},
         10.000000953674316f,
         10.000001907348633f,
         10.000000953674316f,
         false},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host;
        host.run([&](screen::Facility& f) {
            solver::Program program(f);
            set_triangle(program, c.triangle);
            program.call_self_check(2, 307);
            const auto& s = program.state();
            EXPECT_EQ(s.check_factor, 1000000.0f);
            EXPECT_EQ(s.ratio_a, c.a) << c.triangle.a;
            EXPECT_EQ(s.ratio_b, c.b) << c.triangle.b;
            EXPECT_EQ(s.ratio_c, c.c) << c.triangle.c;
            EXPECT_EQ(s.check_passed, c.passes ? 1.0f : 0.0f) << c.triangle.a;
        });
    }
}

// One side 5 with A = B = 90: C = 0 and c = 0, so c / sin(C) is 0 / 0.
TEST(SelfCheck, NanRatioFails) {
    headless::HeadlessHost host;
    check_and_area(host, {5, 5, 0, kHalfPi, kHalfPi, 0});
    EXPECT_EQ(host.row_trimmed(17), "a/sin(A) = 5");
    EXPECT_EQ(host.row_trimmed(18), "b/sin(B) = 5");
    EXPECT_EQ(host.row_text(19).substr(0, 15), "c/sin(C) = NAN ");
    // A NaN equals nothing, itself included, so the comparison of the ratios can't succeed, and
    // after a failed check no area is shown.
    EXPECT_EQ(from_column(host, 19, 38), "Self control FAILED!");
    EXPECT_EQ(host.row_trimmed(3), "");
}

// One side 5 with B = C = 90: A = 0, b and c infinite; all ratios are +infinity.
TEST(SelfCheck, EqualInfinitiesPassAndTheAreaIsNan) {
    headless::HeadlessHost host;
    check_and_area(host, {5, kInf, kInf, 0, kHalfPi, kHalfPi});
    for (int row = 17; row <= 19; ++row)
        EXPECT_EQ(host.row_text(row).substr(10, 5), " INF ") << row;
    // Infinities of the same sign compare equal, so the verdict is a pass and the area line goes
    // on to compute.
    EXPECT_EQ(from_column(host, 19, 38), "Self control PASSED!");
    // Half the perimeter is infinite too, and taking b from it is infinity minus infinity, which
    // is NaN.
    EXPECT_EQ(from_column(host, 3, 45), "Triangle area is: NAN");
    EXPECT_TRUE(host.error_reports().empty());
}

// The return finds no return point of a call: error 3 under 597, and after Yes the
// prompt waits for a key before the program ends.
TEST(SelfCheck, ReturnWithoutCallRaisesErrorThree) {
    // Three ways to reach the return without a match: no call at all, and calls with 0 and 12,
    // which unlike 1 and 2 lead nowhere.
    const std::function<void(solver::Program&)> entries[] = {
        [](solver::Program& p) { p.self_check(); },
        [](solver::Program& p) { p.call_self_check(0, 250); },
        [](solver::Program& p) { p.call_self_check(12, 250); },
    };
    for (const auto& enter : entries) {
        headless::HeadlessHost host;
        host.answer_errors({true});
        // The key comes five seconds in, well after the error, so the time at the end shows
        // whether the program really waited for it.
        host.at(5000, [](headless::HeadlessHost& h) {
            h.facility().key_pressed(screen::Key::character('x'));
        });
        bool returned = false;
        host.run([&](screen::Facility& f) {
            solver::Program program(f);
            set_triangle(program, k345);
            enter(program);
            returned = true;
        });
        EXPECT_FALSE(returned);
        EXPECT_FALSE(host.timed_out());
        EXPECT_GE(host.elapsed_ms(), 5000);
        EXPECT_LT(host.elapsed_ms(), 5200);
        ASSERT_EQ(host.error_reports().size(), 1u);
        EXPECT_EQ(host.error_reports()[0].title, "Unhandled Error #3 - triangle");
        // rfind with position 0 only tries the start of the message, so this is a prefix test.
        EXPECT_EQ(host.error_reports()[0].message.rfind("Line: 597 (in main module)\n", 0), 0u);
        EXPECT_EQ(host.row_trimmed(25), "Press any key to continue");
    }
}

TEST(SelfCheck, ReturnWithoutCallEndsAtOnceAfterNo) {
    // No answer is queued here, and the outcome is that of No: one report, no prompt on row 25 and
    // an end without any key.
    headless::HeadlessHost host;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        set_triangle(program, k345);
        program.self_check();
    });
    EXPECT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.row_trimmed(25), "");
    EXPECT_LT(host.elapsed_ms(), 1000);
}

TEST(AreaLine, NothingAfterAFailedCheck) {
    headless::HeadlessHost host;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        set_triangle(program, k345);
        program.state().check_passed = 0;
        program.area_line();
        // An area still at 0 shows that nothing was computed, not merely that nothing was printed:
        // 3, 4, 5 would give 6.
        EXPECT_EQ(program.state().area, 0);
    });
    EXPECT_EQ(host.row_trimmed(3), "");
}

// The number's item follows the label at column 62. Its 18 characters end at 79 and leave 80 for
// the blank; 22 would end at 83, so they move down.
TEST(AreaLine, ItemThatDoesNotFitStartsOnTheNextRow) {
    const struct {
        double side;
        const char* row3;
        const char* row4;
    } cases[] = {
        // 18 characters: the blank lands on column 80.
        {1e6, "Triangle area is: 433012701892.2193", ""},
        // 22 characters: the whole item moves to row 4.
        {2e10, "Triangle area is:", " 1.732050807568877D+20"},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host;
        host.run([&](screen::Facility& f) {
            solver::Program program(f);
            auto& s = program.state();
            s.display_factor = solver::kDisplayFactor;
            s.a = s.b = s.c = c.side;
            s.check_passed = 1;
            program.area_line();
            const auto after = f.snapshot();
            EXPECT_EQ(after.row, c.row4[0] ? 5 : 4) << c.side;
            EXPECT_EQ(after.column, 1) << c.side;
        });
        EXPECT_EQ(from_column(host, 3, 45), c.row3) << c.side;
        EXPECT_EQ(host.row_trimmed(4), c.row4) << c.side;
    }
}

// Typed sides in tenths, where the order of Heron's product decides the last digit:
// multiplied in any other order, 1.5, 3.6, 3.9 would show 2.7 and 4.5, 4.5, 5.4 9.7199.
TEST(AreaLine, TypedTenthsShowTheRadicandFormedLeftToRight) {
    // The exact areas are 2.7, from 4.5 * 0.6 * 0.9 * 3 = 7.29, and 9.72, from 7.2 * 2.7 * 2.7 *
    // 1.8 = 94.4784. The digits expected here differ from them only through binary rounding.
    const struct {
        const char* sides[3];
        const char* row3;
    } cases[] = {
        {{"3.9", "3.6", "1.5"}, "Triangle area is: 2.6999"},
        {{"4.5", "4.5", "5.4"}, "Triangle area is: 9.720000000000001"},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host;
        // The title has to be dealt with before the sides are entered, and all input is given
        // before run starts.
        session::pass_title_screen(host);
        for (const char* side : c.sides)
            host.enter(side);
        EXPECT_EQ(host.run(), 0);
        EXPECT_EQ(host.row_trimmed(19).substr(37), "Self control PASSED!") << c.sides[0];
        EXPECT_EQ(from_column(host, 3, 45), c.row3) << c.sides[0];
    }
}

TEST(AreaLine, NegativeRadicandReportsUnderItsStatement) {
    headless::HeadlessHost host;
    host.answer_errors({true});
    double area = -1;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        auto& s = program.state();
        s.display_factor = solver::kDisplayFactor;
        // Half the perimeter is 2.5, and 2.5 * 1.5 * 1.5 * -0.5 = -2.8125 has no real root.
        s.a = 1, s.b = 1, s.c = 3;
        s.check_passed = 1;
        program.area_line();
        EXPECT_EQ(s.semi_perimeter, 2.5);
        area = s.area;
    });
    EXPECT_EQ(area, 0);
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports()[0].message,
              "Line: 562 (in main module)\nIllegal function call\nContinue?");
    // The Yes lets the program go on after the failed statement, so the line is still printed,
    // with the area left at 0.
    EXPECT_EQ(from_column(host, 3, 45), "Triangle area is: 0");
}

}  // namespace

namespace {

TEST(ValueLine, LabelNumberItemAndDegreeSign) {
    const struct {
        int row, column;
        const char* label;
        // The number brings its own sign place, a blank or a minus, so nothing is added between it
        // and the label.
        const char* number_text;
        bool degree;
        const char* first_row;  // from the starting column
        const char* next_row;
    } cases[] = {
        {8, 1, "Angle A is:", " 36.8698", true, "Angle A is: 36.8698 \xF8", ""},
        {8, 1, "Angle C is:", "-10", true, "Angle C is:-10 \xF8", ""},
        {8, 1, "Side b is:", " 2.9047", false, "Side b is: 2.9047", ""},
        // The number and its blank move together when they would pass column 80.
        {5, 60, "Side a is:", " 1.234567890123D+20", false, "Side a is:", " 1.234567890123D+20"},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host;
        host.run([&](screen::Facility& f) {
            solver::Program program(f);
            f.move_cursor(c.row, c.column);
            program.print_value_line(c.label, c.number_text, c.degree);
            const auto after = f.snapshot();
            // In the last case the label fills columns 60 to 69, and 19 characters from 70 would
            // reach 88. The number goes to row 6 and the cursor ends on row 7, two below the
            // start.
            EXPECT_EQ(after.row, c.next_row[0] ? c.row + 2 : c.row + 1) << c.label;
            EXPECT_EQ(after.column, 1) << c.label;
        });
        EXPECT_EQ(from_column(host, c.row, c.column), c.first_row) << c.label;
        EXPECT_EQ(host.row_trimmed(c.row + 1), c.next_row) << c.label;
    }
}

}  // namespace
