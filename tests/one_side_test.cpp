// One side and two angles: the missing angle, the two other sides and the self-check,
// straight from the state and through whole sessions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "headless_host.h"
#include "session.h"
#include "solver.h"
#include "solving_support.h"

namespace {

using solving::angle_line;

struct OneSideCase {
    const char* name;
    solving::Given given;
    const char* rows[3];  // rows 12 to 14; nullptr: not checked
    const char* ratio;    // shown three times; nullptr: not checked
    std::optional<bool> passed;
};

class OneSide : public testing::TestWithParam<OneSideCase> {};

TEST_P(OneSide, ShowsTheAngleTheSidesAndTheCheck) {
    const OneSideCase& t = GetParam();
    const solving::Outcome out = solving::run_section(t.given, &solver::Program::one_side, 2, 12);
    for (int i = 0; i < 3; ++i) {
        if (t.rows[i]) {
            EXPECT_EQ(out.result_rows[i], t.rows[i]) << i;
        }
    }
    if (t.ratio)
        solving::expect_ratio_rows(out, t.ratio);
    if (t.passed) {
        EXPECT_EQ(out.verdict, solving::verdict_text(*t.passed));
    }
    EXPECT_TRUE(out.reports.empty());
}

const std::string kA80 = angle_line("Angle A is: 80");
const std::string kB80 = angle_line("Angle B is: 80");
const std::string kB60 = angle_line("Angle B is: 60");
const std::string kA133 = angle_line("Angle A is: 133.3999");
const std::string kCMinus10 = angle_line("Angle C is:-10");
const std::string kCMinus10Down = angle_line("Angle C is:-10.0001");
const std::string kAMinus10 = angle_line("Angle A is:-10");
const std::string kBMinus10 = angle_line("Angle B is:-10");
const std::string kC0 = angle_line("Angle C is: 0");
const std::string kA0 = angle_line("Angle A is: 0");
const std::string kA40 = angle_line("Angle A is: 40");
const std::string kA50 = angle_line("Angle A is: 50");

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, OneSide,
    testing::Values(OneSideCase{"A_from_B_and_C",
                                {.b = 5, .B = 40, .C = 60},
                                {kA80.c_str(), "Side a is: 7.6604", "Side c is: 6.7364"},
                                " 7.778619",
                                true},
                    // b is computed before a, yet the sides are shown in letter order.
                    OneSideCase{"B_from_A_and_C",
                                {.c = 4, .A = 30, .C = 70},
                                {kB80.c_str(), "Side a is: 2.1283", "Side b is: 4.192"},
                                " 4.256711",
                                true},
                    OneSideCase{"equilateral",
                                {.b = 5, .A = 60, .C = 60},
                                {kB60.c_str(), "Side a is: 5", "Side c is: 5"},
                                " 5.773502",
                                true},
                    OneSideCase{"three_angles_A_recomputed",
                                {.a = 1, .A = 133.4, .B = 7.4, .C = 39.2},
                                {kA133.c_str(), "Side b is: .1772", "Side c is: .8698"},
                                " 1.376321",
                                true},
                    // The classification refuses two given angles that sum to 180 or
                    // more; the section itself solves them as they come, as below.
                    // The sides are cut down: toward zero, a would read -28.3564.
                    OneSideCase{"negative_C_and_sides",
                                {.c = 5, .A = 100, .B = 90},
                                {kCMinus10.c_str(), "Side a is:-28.3565", "Side b is:-28.7939"},
                                "-28.79385",
                                true},
                    OneSideCase{"negative_C_cut_down",
                                {.c = 5, .A = 100.00005, .B = 90},
                                {kCMinus10Down.c_str(), "Side a is:-28.3563", "Side b is:-28.7938"},
                                nullptr,
                                std::nullopt},
                    OneSideCase{"negative_A_cut_toward_zero",
                                {.c = 5, .B = 90, .C = 100.00005},
                                {kAMinus10.c_str(), "Side a is:-.8817", "Side b is: 5.0771"},
                                nullptr,
                                std::nullopt},
                    OneSideCase{"negative_B_cut_toward_zero",
                                {.c = 5, .A = 100.00005, .C = 90},
                                {kBMinus10.c_str(), "Side a is: 4.924", "Side b is:-.8683"},
                                " 5",
                                true},
                    OneSideCase{"zero_C_opposite_the_given_side",
                                {.c = 5, .A = 100, .B = 80},
                                {kC0.c_str(), nullptr, nullptr},
                                nullptr,
                                true},
                    OneSideCase{"zero_C_beside_the_given_side",
                                {.a = 5, .A = 100, .B = 80},
                                {kC0.c_str(), "Side b is: 5", "Side c is: 0"},
                                nullptr,
                                false},
                    OneSideCase{"two_right_angles_given_A_and_B",
                                {.a = 5, .A = 90, .B = 90},
                                {kC0.c_str(), "Side b is: 5", "Side c is: 0"},
                                nullptr,
                                false},
                    OneSideCase{"two_right_angles_given_B_and_C",
                                {.a = 5, .B = 90, .C = 90},
                                {kA0.c_str(), nullptr, nullptr},
                                nullptr,
                                true},
                    // A side is the sine times the given side, then divided by the
                    // other sine: a ratio of the sines first would show b as 7 here,
                    // the given side over its sine first would show b as .9999 below.
                    OneSideCase{"side_times_sine_first",
                                {.a = 7, .B = 40, .C = 100},
                                {kA40.c_str(), "Side b is: 6.9999", "Side c is: 10.7246"},
                                " 10.89007",
                                true},
                    OneSideCase{"divided_by_the_sine_last",
                                {.a = 1, .B = 50, .C = 80},
                                {kA50.c_str(), "Side b is: 1", "Side c is: 1.2855"},
                                " 1.305407",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OneSide, StateAfterTheSolution) {
    const solving::Outcome recomputed = solving::run_section(
        {.a = 1, .A = 133.4, .B = 7.4, .C = 39.2}, &solver::Program::one_side, 2, 12);
    EXPECT_EQ(recomputed.state.A, 133.39999999999998);
    EXPECT_EQ(recomputed.state.rA, (3.141592653589793 * 133.39999999999998) / 180);
    EXPECT_EQ(recomputed.state.shown_A, 133.3999);
    EXPECT_EQ(recomputed.state.known_side, 1);

    const solving::Outcome cut_down =
        solving::run_section({.c = 5, .A = 100.00005, .B = 90}, &solver::Program::one_side, 2, 12);
    EXPECT_EQ(cut_down.state.C, -10.000050000000002);
    EXPECT_EQ(cut_down.state.shown_C, -10.0001);
    EXPECT_EQ(cut_down.state.known_side, 3);

    // Opposite the zero angle, the given side leaves both computed sides infinite.
    const solving::Outcome infinite =
        solving::run_section({.c = 5, .A = 100, .B = 80}, &solver::Program::one_side, 2, 12);
    EXPECT_TRUE(std::isinf(infinite.state.a));
    EXPECT_TRUE(std::isinf(infinite.state.b));
}

TEST(OneSideSession, TypedEntryIsSolvedAndTheAreaShown) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("").enter("5").enter("").enter("").enter("40").enter("60");
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(host.row_trimmed(10), "One side and at least 2 angles are defined. Good!");
    EXPECT_EQ(host.row_trimmed(12), kA80);
    EXPECT_EQ(host.row_trimmed(13), "Side a is: 7.6604");
    EXPECT_EQ(host.row_trimmed(14), "Side c is: 6.7364");
    EXPECT_EQ(host.foreground(13, 1), 7);
    EXPECT_EQ(host.row_trimmed(19).substr(37), "Self control PASSED!");
    EXPECT_EQ(host.row_trimmed(3).substr(44, 17), "Triangle area is:");
    EXPECT_EQ(host.row_trimmed(21).substr(0, 20), "Do you want to try a");
}

TEST(OneSideSession, ThreeTypedAnglesShowTheRecomputedA) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    host.enter("1").enter("").enter("").enter("133.4").enter("7.4").enter("39.2");
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(host.row_trimmed(12), kA133);
    EXPECT_EQ(host.row_trimmed(13), "Side b is: .1772");
    EXPECT_EQ(host.row_trimmed(14), "Side c is: .8698");
}

}  // namespace
