// Two sides and the angle between them: the third side by the law of cosines, the
// two other angles and the self-check, and the split from the opposite-angle case.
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

class IncludedAngle : public testing::TestWithParam<SolvedCase> {};

// The checking is left to expect_solved, so a new worked example needs just a new row in the table
// below.
TEST_P(IncludedAngle, ShowsTheSideTheAnglesAndTheCheck) {
    solving::expect_solved(solving::kTwoSides, GetParam());
}

// With b 5, c 8 and A 60 the square of a is 25 + 64 - 40 = 49. The computed root falls just short
// of 7 and is cut, not rounded, to 6.9999. The second angle comes from the arc sine and so is at
// most 90, while the third is what remains of 180 and may be obtuse. The self-check compares the
// three ratios closely enough that 1.999999 beside 2 counts as a failure.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, IncludedAngle,
    testing::Values(
        SolvedCase{"A_given",
                   {.b = 5, .c = 8, .A = 60},
                   {"Side a is: 6.9999", angle_line("Angle B is: 38.2132"),
                    angle_line("Angle C is: 81.7867")},
                   thrice(" 8.082903"),
                   true},
        SolvedCase{"B_given",
                   {.a = 5, .c = 8, .B = 60},
                   {"Side b is: 6.9999", angle_line("Angle A is: 38.2132"),
                    angle_line("Angle C is: 81.7867")},
                   {},
                   std::nullopt},
        SolvedCase{"C_given",
                   {.a = 5, .b = 8, .C = 60},
                   {"Side c is: 6.9999", angle_line("Angle A is: 38.2132"),
                    angle_line("Angle B is: 81.7867")},
                   {},
                   std::nullopt},
        // The cosine term is (b + b) times c, then times the cosine; c times the cosine
        // first would give side a 5 and B 59.9999.
        SolvedCase{
            "isosceles_sixty",
            {.b = 5, .c = 5, .A = 60},
            {"Side a is: 4.9999", angle_line("Angle B is: 60"), angle_line("Angle C is: 60")},
            thrice(" 5.773502"),
            true},
        SolvedCase{
            "right_angle_given",
            {.b = 4, .c = 3, .A = 90},
            {"Side a is: 5", angle_line("Angle B is: 53.1301"), angle_line("Angle C is: 36.8698")},
            thrice(" 5"),
            true},
        // B should be obtuse; the arc sine gives its supplement.
        SolvedCase{"obtuse_second_angle_comes_out_acute",
                   {.b = 10, .c = 3, .A = 30},
                   {"Side a is: 7.5523", angle_line("Angle B is: 41.4558"),
                    angle_line("Angle C is: 108.5441")},
                   {" 15.10476", " 15.10476", " 3.164293"},
                   false},
        SolvedCase{"obtuse_third_angle_is_right",
                   {.b = 3, .c = 10, .A = 30},
                   {"Side a is: 7.5523", angle_line("Angle B is: 11.4558"),
                    angle_line("Angle C is: 138.5441")},
                   thrice(" 15.10476"),
                   true},
        SolvedCase{"ratio_exactly_one",
                   {.b = 2, .c = 1, .A = 60},
                   {"Side a is: 1.732", angle_line("Angle B is: 90"), angle_line("Angle C is: 30")},
                   {" 2", " 2", " 1.999999"},
                   false},
        SolvedCase{
            "ratio_past_one",
            {.b = 6, .c = 3, .A = 60},
            {"Side a is: 5.1961", angle_line("Angle B is: 90"), angle_line("Angle C is: 30")},
            {" 5.999999", " 6", " 5.999999"},
            false,
            {609}},
        // The squares and the difference in double would give side .1 and angle B
        // 59.9999.
        SolvedCase{"tenths_need_the_extended_difference",
                   {.b = 0.1, .c = 0.1, .A = 60},
                   {"Side a is: .0999", angle_line("Angle B is: 60"), angle_line("Angle C is: 60")},
                   thrice(" .11547"),
                   true}),
    test_names::ByName());

// These comparisons are exact on purpose. The screen cuts numbers to a few digits, so a change in
// the order or precision of the arithmetic could stay hidden in the worked examples and still show
// here.
TEST(IncludedAngle, LawOfCosinesToTheLastBit) {
    const solving::Outcome out =
        solving::run_section({.b = 5, .c = 8, .A = 60}, solving::kTwoSides);
    EXPECT_EQ(out.state.a, 6.999999999999999);
    // The full value stays in `a` while its four-decimal form is held apart from it, so the cut
    // does not alter the side itself.
    EXPECT_EQ(out.state.shown_a, 6.9999);
    EXPECT_EQ(out.state.known_angle, "A");

    const solving::Outcome exact_one =
        solving::run_section({.b = 2, .c = 1, .A = 60}, solving::kTwoSides);
    // The sine ratio is 2 times sin 60 over the root of 3, which is 1, so B must be exactly 90. C
    // keeps a tiny rounding residue that a tolerance would hide.
    EXPECT_EQ(exact_one.state.B, 90);
    EXPECT_EQ(exact_one.state.C, 30.000000000000014);
}

// Two equal sides round a tiny angle's difference below 0: the error names the
// statement of the third side, which is then 0.
TEST(IncludedAngle, NegativeDifferenceReportsUnderTheSideStatement) {
    // `statement` is the number the error message must name, and `side_line` is the first result
    // row shown after that error.
    struct Case {
        solving::Given given;
        unsigned statement;
        const char* side_line;
    };
    // One row per position of the included angle, since each third side has a statement of its
    // own. The true difference is about 3e-20, far below the spacing of doubles near 0.02, so
    // rounding decides its sign.
    const Case cases[] = {
        {{.b = 0.1, .c = 0.1, .A = 0.0000001}, 357, "Side a is: 0"},
        {{.a = 0.1, .c = 0.1, .B = 0.0000001}, 369, "Side b is: 0"},
        {{.a = 0.1, .b = 0.1, .C = 0.0000001}, 380, "Side c is: 0"},
    };
    for (const Case& c : cases) {
        const solving::Outcome out =
            solving::run_section(c.given, solving::kTwoSides, {true, true, true});
        // An assertion that ends the test, because the next check reads the first report and there
        // must be one.
        ASSERT_FALSE(out.reports.empty()) << c.statement;
        // Just the first report is compared. Later steps that work with a side of 0 may add more
        // without failing this test.
        EXPECT_EQ(out.reports[0].message, solving::illegal_function_call_at(c.statement));
        EXPECT_EQ(out.result_rows[0], c.side_line);
    }
}

// An angle opposite a given side goes to the opposite-angle solution instead.
TEST(IncludedAngle, AngleNotBetweenTheSidesGoesToTheOppositeAngle) {
    // A faces side a, so it does not lie between the given sides. The sine of B is 5 times 0.5
    // over 4, or 0.625, which gives 38.6821.
    const solving::Outcome out =
        solving::run_section({.a = 4, .b = 5, .A = 30}, solving::kTwoSides);
    EXPECT_EQ(out.state.known_angle, "A");
    // The first result row tells the two solutions apart: this one starts with an angle and ends
    // with the side, whereas the included-angle one starts with the side.
    EXPECT_EQ(out.result_rows[0], angle_line("Angle B is: 38.6821"));
    EXPECT_EQ(out.result_rows[2], "Side c is: 7.4526");
}

TEST(IncludedAngleSession, TypedEntryIsSolved) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    // Entries go in the order of the prompts: sides a, b, c, then angles A, B, C. An empty entry
    // marks a value as unknown, so all six have to be given.
    host.enter("").enter("5").enter("8").enter("60").enter("").enter("");
    EXPECT_EQ(host.run(), 0);
    // The area is half of 5 times 8 times the sine of 60, or 17.3205, and it stands on the row of
    // the first prompt.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a?                                     Triangle area is: 17.3205
Side b? 5
Side c? 8
Angle A(deg)? 60
Angle B(deg)?
Angle C(deg)?

Two sides and one angle are defined. Well done!

Side a is: 6.9999
Angle B is: 38.2132 °
Angle C is: 81.7867 °

Self control using the sine theorem:
a/sin(A) = 8.082903
b/sin(B) = 8.082903
c/sin(C) = 8.082903                  Self control PASSED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
}

TEST(IncludedAngleSession, ErrorPastTheArcSineAndYesGoesOn) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    // The same triangle as "ratio_past_one". The exact sine of B is 1, but rounding carries it
    // just above, where the arc sine step reports an error.
    host.enter("").enter("6").enter("3").enter("60").enter("").enter("");
    // Has to be set before run(). One yes is enough because a single error is reported, and the
    // program then goes on with B at 90.
    host.answer_errors({true});
    EXPECT_EQ(host.run(), 0);
    // Ends the test unless there is exactly one report, which also keeps the index in the next
    // line valid.
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports()[0].message, solving::illegal_function_call_at(609));
    // A failed check: no area on row 3.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a?
Side b? 6
Side c? 3
Angle A(deg)? 60
Angle B(deg)?
Angle C(deg)?

Two sides and one angle are defined. Well done!

Side a is: 5.1961
Angle B is: 90 °
Angle C is: 30 °

Self control using the sine theorem:
a/sin(A) = 5.999999
b/sin(B) = 6
c/sin(C) = 5.999999                  Self control FAILED!

Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
}

}  // namespace
