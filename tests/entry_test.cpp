// Try again: entries typed as a user would, and the rows, texts, colours and state
// they leave when the section hands over to Solve or Wrap-up.
#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "headless_host.h"
#include "screen_text.h"
#include "session.h"
#include "solver.h"
#include "test_names.h"

namespace {

using solver::Section;
using solver::TriangleState;

// What one screen row must show once the section ends. The row counts from 1, the text has no
// trailing blanks, and the colour is that of the first column.
struct Line {
    int row;
    std::string text;
    int foreground;
};

// Carries results out of the run, because the Program lives only inside the callback. If the host
// ends the run during try_again, nothing here is filled in and next stays Restart, which no case
// expects, so the case fails.
struct Outcome {
    Section next = Section::Restart;
    TriangleState state;
    std::int64_t ms_after_last_key = 0;  // from the last key wait to the end of the section
};

// Runs Try again once with the entries typed, each followed by Enter. `prepare` sets
// what an earlier cycle may have left in the state.
Outcome run_try_again(headless::HeadlessHost& host, const std::vector<std::string>& entries,
                      const std::function<void(TriangleState&)>& prepare = {}) {
    // Queued before the run starts, since the host feeds the entries to the section while it runs.
    for (const auto& text : entries)
        host.enter(text);
    std::int64_t last_wait = 0;
    // Overwritten at each wait, so it ends up holding the time of the last one; a pause after the
    // final entry is measured from there.
    host.on_wait([&](headless::HeadlessHost& h) { last_wait = h.elapsed_ms(); });
    Outcome outcome;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        // An empty function is allowed and skipped. It has to run before try_again, so that the
        // section meets the leftovers.
        if (prepare)
            prepare(program.state());
        outcome.next = program.try_again();
        outcome.ms_after_last_key = host.elapsed_ms() - last_wait;
        outcome.state = program.state();
    });
    return outcome;
}

// Comparing bit patterns shows a difference in the last place and also tells -0 from +0.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// One way through the section. Entries come in the order sides a, b, c and then angles A, B, C;
// cases with three nonzero sides list three entries, because the angles are then not asked for.
// Only the fields that matter to a case are given, and the defaults cover the rest.
struct EntryCase {
    const char* name;
    std::vector<std::string> entries;
    Section next;
    std::vector<Line> lines;
    // Left empty, it means that the section must not change solve_case, not that the value goes
    // unchecked.
    std::optional<float> solve_case = std::nullopt;  // set on a confirmation only
    bool waits_four_seconds = false;
    // For state that the common checks do not cover; may be empty.
    std::function<void(const TriangleState&)> check = {};
};

const std::string kDegree(1, solver::kDegreeSign);
const char* const kSideSum =
    "Error! A side cannot be longer than or equal to the sum of the 2 other sides!";
const char* const kThreeSidesGood = "All sides are known. You can solve the 3 angles!";
const char* const kOneSideGood = "One side and at least 2 angles are defined. Good!";
const char* const kTwoSidesGood = "Two sides and one angle are defined. Well done!";

// Several cases fix the order of the tests and of the arithmetic. A negative side is reported
// before an angle of 200, and a wrong angle sum before missing sides. 179.7, .2 and .1 add up to
// just under 180 and are refused, while the same angles entered in the opposite order are
// accepted. 0.1 + 0.2 gives slightly more than 0.3 and so passes the side test, 1 + 2 equals 3 and
// fails, and 1E+308 + 1E+308 overflows to infinity, which is greater than the third side.
const std::vector<EntryCase>& entry_cases() {
    static const std::vector<EntryCase> cases = {
        {"three_sides_3_4_5",
         {"3", "4", "5"},
         Section::Solve,
         {{3, "Side a? 3", 7},
          {4, "Side b? 4", 7},
          {5, "Side c? 5", 7},
          {6, kThreeSidesGood, 10},
          {7, "", 7}},
         1.0f,
         false,
         [](const TriangleState& s) {
             // Whatever the previous cycle left, the angles are cleared.
             EXPECT_EQ(s.A, 0);
             EXPECT_EQ(s.B, 0);
             EXPECT_EQ(s.C, 0);
             EXPECT_EQ(s.rA, 0);
             EXPECT_EQ(s.rB, 0);
             EXPECT_EQ(s.rC, 0);
         }},
        {"right_angle_between_two_sides",
         {"3", "4", "0", "0", "0", "90"},
         Section::Solve,
         {{6, "Angle A(deg)? 0", 7},
          {8, "Angle C(deg)? 90", 7},
          {9, "", 7},
          {10, kTwoSidesGood, 10}},
         3.0f,
         false,
         [](const TriangleState& s) {
             // The first two angles were entered as 0, so their radians must be 0 and not the
             // value left by an earlier cycle.
             EXPECT_EQ(s.rA, 0);
             EXPECT_EQ(s.rB, 0);
             EXPECT_EQ(bits(s.rC), bits(1.5707963267948966));
             // An angle entered as 0 counts as not given: of 0, 0 and 90 only the last is counted.
             EXPECT_EQ(s.angle_count, 1.0f);
         }},
        {"radian_of_three_degrees_product_first",
         {"5", "", "", "3", "", ""},
         Section::WrapUp,
         {{10, "You have entered one side but only one angle. You cannot solve the triangle!", 4}},
         std::nullopt,
         false,
         [](const TriangleState& s) {
             // Multiplying by pi before dividing by 180 can differ in the last bit from
             // multiplying by a ready-made pi / 180, so a tolerance would hide a change in the
             // order.
             EXPECT_EQ(bits(s.rA), bits(0.05235987755982988));
             EXPECT_EQ(s.angle_count, 1.0f);
         }},
        {"negative_side_before_angle_test",
         {"-3", "4", "0", "5", "200", ""},
         Section::WrapUp,
         {{10, "Negative value(s). It's not allowed!", 4}, {11, "", 7}}},
        {"negative_angle_before_angle_test",
         {"5", "0", "0", "-5", "200", "0"},
         Section::WrapUp,
         {{10, "Negative value(s). It's not allowed!", 4}}},
        {"angle_of_180",
         {"5", "0", "0", "180", "0", "0"},
         Section::WrapUp,
         {{10, "ERROR! An angle cannot be equal or greater than 180" + kDegree, 4}}},
        {"angle_just_below_180_passes",
         {"5", "0", "0", "179.9999", "0", "0"},
         Section::WrapUp,
         {{10, "You have entered one side but only one angle. You cannot solve the triangle!", 4}}},
        {"angle_sum_short_of_180_by_rounding",
         {"1", "0", "0", "179.7", ".2", ".1"},
         Section::WrapUp,
         {{10, "You have entered all 3 angles but the sum", 7},
          {11, "is not 180 degrees. That is illegal!", 7}}},
        {"angle_sum_exact_in_other_order",
         {"1", "0", "0", ".1", ".2", "179.7"},
         Section::Solve,
         {{10, kOneSideGood, 10}},
         2.0f,
         false,
         [](const TriangleState& s) { EXPECT_EQ(s.angle_count, 3.0f); }},
        {"sum_refusal_before_no_sides",
         {"0", "0", "0", "60", "60", "50"},
         Section::WrapUp,
         {{10, "You have entered all 3 angles but the sum", 7}}},
        {"no_sides_with_three_angles",
         {"0", "0", "0", "60", "60", "60"},
         Section::WrapUp,
         {{10, "No sides entered. No solution to present!", 4}}},
        {"no_sides_no_angles",
         {"", "", "", "", "", ""},
         Section::WrapUp,
         {{3, "Side a?", 7},
          {8, "Angle C(deg)?", 7},
          {10, "No sides entered. No solution to present!", 4}}},
        {"side_sum_equal_fails_and_waits",
         {"1", "2", "3"},
         Section::WrapUp,
         {{6, kSideSum, 4}},
         std::nullopt,
         true},
        {"side_sum_rounding_passes",
         {"0.1", "0.2", "0.3"},
         Section::Solve,
         {{6, kThreeSidesGood, 10}},
         1.0f},
        {"negative_side_caught_by_side_sum",
         {"-3", "4", "5"},
         Section::WrapUp,
         {{6, kSideSum, 4}},
         std::nullopt,
         true},
        {"huge_sides_overflow_and_pass",
         {"1E+308", "1E+308", "1E+308"},
         Section::Solve,
         {{6, kThreeSidesGood, 10}},
         1.0f},
        {"one_side_two_angles",
         {"5", "", "", "30", "60", ""},
         Section::Solve,
         {{10, kOneSideGood, 10}},
         2.0f},
        {"one_side_two_angles_summing_past_180",
         {"5", "", "", "100", "90", ""},
         Section::WrapUp,
         {{10, "You have entered 2 angles whose sum is 180 degrees or more.", 4},
          {11, "It's impossible to solve the triangle!", 4}}},
        {"one_side_three_angles",
         {"5", "", "", "30", "60", "90"},
         Section::Solve,
         {{10, kOneSideGood, 10}},
         2.0f},
        {"one_side_one_angle",
         {"", "", "5", "30", "", ""},
         Section::WrapUp,
         {{10, "You have entered one side but only one angle. You cannot solve the triangle!", 4}}},
        {"one_side_no_angle",
         {"", "", "5", "", "", ""},
         Section::WrapUp,
         {{10, "You have entered one side but no angles. The triangle is unsolvable!", 4}}},
        {"two_sides_one_angle",
         {"5", "6", "", "", "40", ""},
         Section::Solve,
         {{10, kTwoSidesGood, 10}},
         3.0f},
        {"two_sides_two_angles",
         {"5", "6", "", "30", "40", ""},
         Section::WrapUp,
         {{10, "You have entered 2 sides but more than 1 angle.", 4},
          {11, "It's impossible to solve the triangle!", 4}}},
        {"two_sides_three_angles",
         {"5", "6", "", "30", "40", "110"},
         Section::WrapUp,
         {{10, "You have entered 2 sides but more than 1 angle.", 4},
          {11, "It's impossible to solve the triangle!", 4}}},
        {"two_sides_no_angle",
         {"5", "6", "", "", "", ""},
         Section::WrapUp,
         {{10, "You have entered 2 sides but no angles. You cannot solve the triangle!", 4}}},
    };
    return cases;
}

// Prints the case name in failures; the case holds function objects that have no readable form.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntryOutcome : public testing::TestWithParam<EntryCase> {};

// Each case starts from a state full of leftovers. The checks then cover where the section goes
// next, the heading, the listed rows, the state and the time taken.
TEST_P(EntryOutcome, RowsTextsColoursAndState) {
    const EntryCase& c = GetParam();
    headless::HeadlessHost host;
    constexpr float kLeftOver = 9;  // what an earlier cycle left behind
    const Outcome out = run_try_again(host, c.entries, [](TriangleState& s) {
        s.A = s.B = s.C = kLeftOver;
        s.rA = s.rB = s.rC = kLeftOver;
        // Set to 1 so that the 0 expected below proves a reset; a fresh state could hide a missing
        // one.
        s.check_passed = 1;
        s.solve_case = kLeftOver;
    });

    // Too few entries would otherwise show up only as puzzling differences further down.
    EXPECT_FALSE(host.stopped_for_want_of_keys()) << "the section asked for more entries";
    EXPECT_EQ(out.next, c.next);
    EXPECT_EQ(host.row_trimmed(1), "Enter the sides and");
    EXPECT_EQ(host.row_trimmed(2), "angles of a triangle:");
    EXPECT_EQ(host.foreground(1, 1), 9);
    EXPECT_EQ(host.foreground(2, 1), 9);
    for (const Line& line : c.lines) {
        EXPECT_EQ(host.row_trimmed(line.row), line.text) << "row " << line.row;
        // A blank row has no character whose colour could be seen, so only its emptiness is
        // checked.
        if (!line.text.empty()) {
            EXPECT_EQ(host.foreground(line.row, 1), line.foreground) << "row " << line.row;
            EXPECT_EQ(host.background(line.row, 1), 0) << "row " << line.row;
        }
    }
    EXPECT_EQ(out.state.check_passed, 0);
    // A confirmation stores the kind of solution: 1 for three sides, 2 for one side with angles, 3
    // for two sides and an angle. After a refusal the planted 9 must still be there.
    EXPECT_EQ(out.state.solve_case, c.solve_case.value_or(kLeftOver));
    if (c.waits_four_seconds) {
        // The pause has to be about four seconds, with a little room on both sides: 4000 ms
        // passes, while 3900 or 4100 fails.
        EXPECT_GT(out.ms_after_last_key, 3956);
        EXPECT_LE(out.ms_after_last_key, 4011 + 50);
    } else {
        // Guards against a pause slipping into the other messages, which must hand over at once.
        EXPECT_LT(out.ms_after_last_key, 100);
    }
    if (c.check)
        c.check(out.state);
}

// The tests are named after the cases, so a new case needs a name that is unique and valid as a
// test name.
INSTANTIATE_TEST_SUITE_P(Entries, EntryOutcome, testing::ValuesIn(entry_cases()),
                         test_names::ByName());

// The angle count is planted as 2 and must survive, which shows that the whole angle part is
// skipped when three sides are known.
TEST(Entry, ThreeSidesAskNoAngleAndLeaveTheCursorOnRowSix) {
    headless::HeadlessHost host;
    host.enter("3").enter("4").enter("5");
    int cursor_row = 0;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.state().angle_count = 2;
        program.state().check_passed = 1;
        // Sides only: the classification prints where the entries left the cursor.
        program.try_again();
        // Read inside the run, straight after the section. Side c is on row 5 and the confirmation
        // on row 6, which puts the cursor on row 7.
        cursor_row = io.snapshot().row;
        EXPECT_EQ(program.state().angle_count, 2) << "not touched without angles";
    });
    EXPECT_EQ(host.row_trimmed(6), kThreeSidesGood);
    EXPECT_EQ(cursor_row, 7);
    // The three entries must have been used up, with none left waiting.
    EXPECT_TRUE(host.script_finished());
}

// The 4 has no Enter behind it, so the window closes in the middle of an entry. The run must then
// end from inside try_again with exit code 0, without going on to a message.
TEST(Entry, StopRequestDuringAnEntryEndsAtOnce) {
    headless::HeadlessHost host;
    host.enter("3").type("4").close_window();
    bool returned = false;
    EXPECT_EQ(host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.try_again();
        // Reached only if try_again comes back to its caller, which a stop request must prevent.
        returned = true;
    }),
              0);
    EXPECT_FALSE(returned);
    // Nothing more is printed.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 3
Side b? 4
)"));
}

}  // namespace
