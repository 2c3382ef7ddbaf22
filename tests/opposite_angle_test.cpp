// Two sides and an angle opposite one of them: the six blocks, the triangle with the
// acute second angle, and the refusal of an angle too big for its sides.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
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

class OppositeAngle : public testing::TestWithParam<SolvedCase> {};

TEST_P(OppositeAngle, ShowsTheAnglesTheSideAndTheCheck) {
    solving::expect_solved(solving::kTwoSides, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, OppositeAngle,
    testing::Values(
        // The second triangle, with B near 141.32, is not reported.
        SolvedCase{"acute_given_shorter_opposite",
                   {.a = 4, .b = 5, .A = 30},
                   {angle_line("Angle B is: 38.6821"), angle_line("Angle C is: 111.3178"),
                    "Side c is: 7.4526"},
                   thrice(" 8"),
                   true},
        SolvedCase{"obtuse_given_longer_opposite",
                   {.a = 5, .b = 3, .A = 120},
                   {angle_line("Angle B is: 31.3064"), angle_line("Angle C is: 28.6935"),
                    "Side c is: 2.772"},
                   {},
                   true},
        // The third side from the given side over its sine, then times the sine: the
        // sine first would give 3.
        SolvedCase{"third_side_divides_first",
                   {.a = 7, .b = 5, .A = 120},
                   {angle_line("Angle B is: 38.2132"), angle_line("Angle C is: 21.7867"),
                    "Side c is: 2.9999"},
                   thrice(" 8.082903"),
                   true},
        SolvedCase{"B_given_with_a_and_b",
                   {.a = 7, .b = 5, .B = 40},
                   {angle_line("Angle A is: 64.1452"), angle_line("Angle C is: 75.8547"),
                    "Side c is: 7.5427"},
                   {},
                   std::nullopt},
        SolvedCase{"B_given_with_b_and_c",
                   {.b = 5, .c = 7, .B = 40},
                   {angle_line("Angle A is: 75.8547"), angle_line("Angle C is: 64.1452"),
                    "Side a is: 7.5427"},
                   {},
                   std::nullopt},
        SolvedCase{"C_given_with_b_and_c",
                   {.b = 7, .c = 5, .C = 40},
                   {angle_line("Angle A is: 75.8547"), angle_line("Angle B is: 64.1452"),
                    "Side a is: 7.5427"},
                   {},
                   std::nullopt},
        // An acute angle may face the shorter or an equal side: only a right or obtuse
        // one needs the longer.
        SolvedCase{
            "acute_given_equal_opposite",
            {.a = 5, .b = 5, .A = 60},
            {angle_line("Angle B is: 59.9999"), angle_line("Angle C is: 60"), "Side c is: 5"},
            {},
            std::nullopt},
        SolvedCase{
            "ratio_just_below_one",
            {.a = 1, .b = 2, .A = 30},
            {angle_line("Angle B is: 89.9999"), angle_line("Angle C is: 60"), "Side c is: 1.732"},
            thrice(" 2"),
            true},
        // A right angle facing a side one unit in the last place longer than the other:
        // a thin triangle, still solved.
        SolvedCase{"right_given_just_longer_opposite",
                   {.a = 5.000000000000001, .b = 5, .A = 90},
                   {angle_line("Angle B is: 89.9999"), angle_line("Angle C is: 0"), "Side c is: 0"},
                   {},
                   std::nullopt}),
    test_names::ByName());

struct TooBigCase {
    const char* name;
    solving::Given given;
    const char* max_angle;
};

void PrintTo(const TooBigCase& c, std::ostream* os) { *os << c.name; }

class AngleTooBig : public testing::TestWithParam<TooBigCase> {};

TEST_P(AngleTooBig, ShowsTheLargestAngleAndNoCheck) {
    const TooBigCase& t = GetParam();
    const solving::Outcome out = solving::run_section(t.given, solving::kTwoSides);
    EXPECT_EQ(out.result_rows[0], "The entered angle is too big. Triangle is not solveable...");
    EXPECT_EQ(out.result_rows[1],
              angle_line(std::string("Maximum allowed angle is:") + t.max_angle));
    EXPECT_EQ(out.result_rows[2], "");
    EXPECT_EQ(out.ratio_rows[0], "");
    EXPECT_EQ(out.verdict, "");
    EXPECT_EQ(out.state.check_passed, 0);
    EXPECT_TRUE(out.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AngleTooBig,
    testing::Values(
        // 13/84/85 typed to 16 digits: the ratio exceeds 1 only by rounding.
        TooBigCase{
            "ratio_past_one_by_rounding", {.a = 13, .c = 85, .A = 8.797410709991064}, " 8.7974"},
        TooBigCase{"right_given_shorter_opposite", {.a = 3, .b = 5, .A = 90}, " 36.8698"},
        TooBigCase{"obtuse_given_shorter_opposite", {.a = 3, .b = 5, .A = 120}, " 36.8698"},
        // A ratio of at most 1, yet no triangle fits: solved, the third angle would be
        // -26.4426 and the law of sines would still hold for it.
        TooBigCase{"obtuse_given_shorter_opposite_ratio_below_one",
                   {.a = 3, .b = 5, .A = 150},
                   " 36.8698"},
        // A ratio of exactly 1 between equal sides: the limit is the right angle itself.
        TooBigCase{"right_given_equal_opposite", {.a = 5, .b = 5, .A = 90}, " 90"},
        TooBigCase{"A_with_a_and_c", {.a = 1, .c = 2, .A = 45}, " 30"},
        // A second cut of the stored value would show 11.5368.
        TooBigCase{"not_cut_again", {.a = 1, .b = 5, .A = 30}, " 11.5369"},
        // Every block, the given side opposite 3 and the other 5.
        TooBigCase{"block_A_a_b", {.a = 3, .b = 5, .A = 60}, " 36.8698"},
        TooBigCase{"block_A_a_c", {.a = 3, .c = 5, .A = 60}, " 36.8698"},
        TooBigCase{"block_B_b_a", {.a = 5, .b = 3, .B = 60}, " 36.8698"},
        TooBigCase{"block_B_b_c", {.b = 3, .c = 5, .B = 60}, " 36.8698"},
        TooBigCase{"block_C_c_a", {.a = 5, .c = 3, .C = 60}, " 36.8698"},
        TooBigCase{"block_C_c_b", {.b = 5, .c = 3, .C = 60}, " 36.8698"}),
    test_names::ByName());

TEST(OppositeAngle, RatiosAndLimitsToTheLastBit) {
    const solving::Outcome below =
        solving::run_section({.a = 4, .b = 5, .A = 30}, solving::kTwoSides);
    EXPECT_EQ(below.state.sine_ratio, 0.6249999999999999);

    const solving::Outcome exact_one =
        solving::run_section({.a = 5, .b = 5, .A = 90}, solving::kTwoSides);
    EXPECT_EQ(exact_one.state.sine_ratio, 1);
    EXPECT_EQ(exact_one.state.limit_opposite, 5);
    EXPECT_EQ(exact_one.state.limit_adjacent, 5);
    EXPECT_EQ(exact_one.state.max_angle, 90);

    const solving::Outcome just_below =
        solving::run_section({.a = 1, .b = 2, .A = 30}, solving::kTwoSides);
    EXPECT_EQ(just_below.state.sine_ratio, 1 - std::ldexp(1.0, -53));

    const solving::Outcome past =
        solving::run_section({.a = 13, .c = 85, .A = 8.797410709991064}, solving::kTwoSides);
    EXPECT_EQ(past.state.sine_ratio, 1 + std::ldexp(1.0, -52));
    EXPECT_EQ(past.state.limit_opposite, 13);
    EXPECT_EQ(past.state.limit_adjacent, 85);
    EXPECT_EQ(past.state.max_angle, 8.7974);
}

TEST(OppositeAngleSession, TooBigLinesAreRedThenGrey) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("1").enter("5").enter("").enter("30").enter("").enter("");
    EXPECT_EQ(host.run(), 0);
    // No self-check and no area line.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 1
Side b? 5
Side c?
Angle A(deg)? 30
Angle B(deg)?
Angle C(deg)?

Two sides and one angle are defined. Well done!

The entered angle is too big. Triangle is not solveable...
Maximum allowed angle is: 11.5369 °







Do you want to try again, restart or quit the program? (t/r/q) ?
)"));
    EXPECT_EQ(host.foreground(12, 1), 4);
    EXPECT_EQ(host.foreground(13, 1), 7);
}

TEST(OppositeAngleSession, TheSameTriangleNamedThreeWays) {
    struct Typed {
        const char* fields[6];  // a, b, c, A, B, C
        std::string rows[3];
    };
    const Typed entries[] = {
        {{"7", "5", "", "", "40", ""},
         {angle_line("Angle A is: 64.1452"), angle_line("Angle C is: 75.8547"),
          "Side c is: 7.5427"}},
        {{"", "5", "7", "", "40", ""},
         {angle_line("Angle A is: 75.8547"), angle_line("Angle C is: 64.1452"),
          "Side a is: 7.5427"}},
        {{"", "7", "5", "", "", "40"},
         {angle_line("Angle A is: 75.8547"), angle_line("Angle B is: 64.1452"),
          "Side a is: 7.5427"}},
    };
    for (const Typed& entry : entries) {
        headless::HeadlessHost host;
        session::pass_title_screen(host);
        for (const char* field : entry.fields)
            host.enter(field);
        EXPECT_EQ(host.run(), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(host.row_trimmed(12 + i), entry.rows[i]) << i;
    }
}

// One isosceles triangle through all six blocks: the radian value of the earlier
// letter is subtracted from pi first, so the third angle shows 119.9999 exactly where
// the computed angle's letter comes before the given one's.
TEST(OppositeAngleSession, ThirdAngleSubtractsTheEarlierLetterFirst) {
    struct Typed {
        const char* fields[6];  // a, b, c, A, B, C
        std::string rows[3];
    };
    const Typed entries[] = {
        {{"1", "1", "", "30", "", ""},
         {angle_line("Angle B is: 30"), angle_line("Angle C is: 120"), "Side c is: 1.732"}},
        {{"1", "", "1", "30", "", ""},
         {angle_line("Angle B is: 120"), angle_line("Angle C is: 30"), "Side b is: 1.732"}},
        {{"1", "1", "", "", "30", ""},
         {angle_line("Angle A is: 30"), angle_line("Angle C is: 119.9999"), "Side c is: 1.732"}},
        {{"", "1", "1", "", "30", ""},
         {angle_line("Angle A is: 120"), angle_line("Angle C is: 30"), "Side a is: 1.732"}},
        {{"1", "", "1", "", "", "30"},
         {angle_line("Angle A is: 30"), angle_line("Angle B is: 119.9999"), "Side b is: 1.732"}},
        {{"", "1", "1", "", "", "30"},
         {angle_line("Angle A is: 119.9999"), angle_line("Angle B is: 30"), "Side a is: 1.732"}},
    };
    for (const Typed& entry : entries) {
        headless::HeadlessHost host;
        session::pass_title_screen(host);
        for (const char* field : entry.fields)
            host.enter(field);
        EXPECT_EQ(host.run(), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(host.row_trimmed(12 + i), entry.rows[i]) << i;
        EXPECT_EQ(host.row_trimmed(19).substr(37), "Self control PASSED!");
    }
}

}  // namespace
