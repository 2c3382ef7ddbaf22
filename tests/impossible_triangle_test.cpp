// Entries for which no triangle exists are refused instead of being solved into a
// negative or zero angle; their nearest neighbours that do make a triangle are still
// solved. Each case is the whole screen at the try again / restart / quit prompt.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "headless_host.h"
#include "screen_text.h"
#include "session.h"
#include "solving_support.h"
#include "test_names.h"

namespace {

using solving::angle_line;

struct Spot {
    int row, column, foreground;
};

using Fields = std::array<const char*, 6>;  // a, b, c, A, B, C as typed

struct WholeScreenCase {
    const char* name;
    Fields fields;
    std::map<int, std::string> rows;  // rows 9 to 20, trimmed; any row not named is empty
    const char* area = nullptr;       // the area's number text on row 3, or none
    std::vector<Spot> colours;
};

constexpr const char* kPrompts[6] = {"Side a",       "Side b",       "Side c",
                                     "Angle A(deg)", "Angle B(deg)", "Angle C(deg)"};
constexpr std::string_view kWrapUpPrompt =
    "Do you want to try again, restart or quit the program? (t/r/q) ?";

// `left`, blanks up to `column`, then `right`.
std::string from_column(std::string left, int column, std::string_view right) {
    left.resize(column - 1, ' ');
    return left + std::string(right);
}

WholeScreenCase refused(const char* name, const Fields& fields) {
    WholeScreenCase c{name, fields, {}, nullptr, {{10, 1, 4}, {11, 1, 4}}};
    c.rows = {{10, "You have entered 2 angles whose sum is 180 degrees or more."},
              {11, "It's impossible to solve the triangle!"}};
    return c;
}

WholeScreenCase too_big(const char* name, const Fields& fields, const std::string& max_angle) {
    WholeScreenCase c{name, fields, {}, nullptr, {{10, 1, 10}, {12, 1, 4}, {13, 1, 7}}};
    c.rows = {{10, "Two sides and one angle are defined. Well done!"},
              {12, "The entered angle is too big. Triangle is not solveable..."},
              {13, angle_line("Maximum allowed angle is:" + max_angle)}};
    return c;
}

WholeScreenCase solved(const char* name, const Fields& fields, const std::string& confirmation,
                       std::vector<std::string> results, const std::string& ratio,
                       const char* area) {
    WholeScreenCase c{
        name,
        fields,
        {},
        area,
        {{10, 1, 10}, {12, 1, 7}, {14, 1, 7}, {16, 1, 2}, {17, 1, 6}, {19, 38, 10}, {3, 45, 13}}};
    c.rows = {{10, confirmation},
              {12, results[0]},
              {13, results[1]},
              {14, results[2]},
              {16, "Self control using the sine theorem:"},
              {17, "a/sin(A) =" + ratio},
              {18, "b/sin(B) =" + ratio},
              {19, from_column("c/sin(C) =" + ratio, 38, "Self control PASSED!")}};
    return c;
}

void PrintTo(const WholeScreenCase& c, std::ostream* os) { *os << c.name; }

// The rows named, as screen_text::shown() gives a screen: one line per row up to the last
// named one, each row not named empty.
std::string picture_of(const std::map<int, std::string>& rows) {
    std::string picture;
    const int last_row = rows.empty() ? 0 : rows.rbegin()->first;
    for (int row = 1; row <= last_row; ++row) {
        const auto named = rows.find(row);
        picture += (named == rows.end() ? "" : named->second) + "\n";
    }
    return picture;
}

const std::string kOneSideGood = "One side and at least 2 angles are defined. Good!";
const std::string kTwoSidesGood = "Two sides and one angle are defined. Well done!";

class WholeScreen : public testing::TestWithParam<WholeScreenCase> {};

TEST_P(WholeScreen, AtThePrompt) {
    const WholeScreenCase& t = GetParam();
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    for (const char* field : t.fields)
        host.enter(field);
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(host.stopped_for_want_of_keys()) << "the program did not reach the prompt";
    EXPECT_TRUE(host.error_reports().empty());

    std::map<int, std::string> expected = t.rows;
    expected[1] = "Enter the sides and";
    expected[2] = "angles of a triangle:";
    for (int field = 0; field < 6; ++field) {
        const std::string typed = t.fields[field];
        expected[3 + field] =
            std::string(kPrompts[field]) + "?" + (typed.empty() ? "" : " " + typed);
    }
    if (t.area)
        expected[3] = from_column(expected[3], 45, std::string("Triangle area is:") + t.area);
    expected[21] = kWrapUpPrompt;
    EXPECT_EQ(screen_text::shown(host.screen()), picture_of(expected));

    std::vector<Spot> colours = t.colours;
    for (int row : {1, 2})
        colours.push_back({row, 1, 9});
    for (int row : {3, 4, 5, 6, 7, 8, 21})
        colours.push_back({row, 1, 7});
    for (const Spot& spot : colours) {
        EXPECT_EQ(host.foreground(spot.row, spot.column), spot.foreground)
            << "row " << spot.row << ", column " << spot.column;
        EXPECT_EQ(host.background(spot.row, spot.column), 0)
            << "row " << spot.row << ", column " << spot.column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WholeScreen,
    testing::Values(
        // One side and two angles: the sum of the two leaves nothing for the third.
        refused("two_angles_past_180", {"5", "", "", "100", "90", ""}),
        refused("two_angles_exactly_180", {"5", "", "", "100", "80", ""}),
        refused("angles_B_and_C_past_180", {"", "", "5", "", "90", "100.00005"}),
        // 80 - 79.9999 is 0.00010000000000331966: a thin triangle, still solved.
        solved("two_angles_just_below_180", {"5", "", "", "100", "79.9999", ""}, kOneSideGood,
               {angle_line("Angle C is: .0001"), "Side b is: 4.9999", "Side c is: 0"}, " 5.077133",
               " 0"),
        // Two sides and an angle opposite one of them: a right or obtuse angle facing a
        // side that is not the longer one, with a sine ratio of at most 1.
        too_big("obtuse_facing_the_shorter_side", {"4", "5", "", "150", "", ""}, " 53.1301"),
        too_big("right_facing_an_equal_side", {"5", "5", "", "90", "", ""}, " 90"),
        too_big("obtuse_C_facing_an_equal_side", {"", "7", "7", "", "", "120"}, " 90"),
        solved("right_facing_the_longer_side", {"5", "4", "", "90", "", ""}, kTwoSidesGood,
               {angle_line("Angle B is: 53.1301"), angle_line("Angle C is: 36.8698"),
                "Side c is: 2.9999"},
               " 5", " 6"),
        solved("obtuse_facing_the_longer_side", {"5", "3", "", "120", "", ""}, kTwoSidesGood,
               {angle_line("Angle B is: 31.3064"), angle_line("Angle C is: 28.6935"),
                "Side c is: 2.772"},
               " 5.773502", " 3.6009")),
    test_names::ByName());

}  // namespace
