// Wrap-up: the try again / restart / quit prompt, its answers and its waits.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>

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

// 65 characters with the blank at the end, so an answer is typed from column 66 on.
const std::string kPrompt = "Do you want to try again, restart or quit the program? (t/r/q) ? ";

struct AnswerCase {
    const char* name;
    std::string typed;            // the keys of the answer, Enter follows
    std::optional<Section> next;  // none: the program ends
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class WrapUpAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(WrapUpAnswer, LeadsOnOrEnds) {
    const AnswerCase& c = GetParam();
    headless::HeadlessHost host;
    // Keys are queued before the run, which then reads them without anyone typing.
    host.enter(c.typed);
    // Starts empty, so a quit reads as no next section even if the call inside the run does not
    // return.
    std::optional<Section> next;
    const int exit_code = host.run([&](screen::Facility& io) {
        solver::Program program(io);
        next = program.wrap_up();
    });
    EXPECT_EQ(exit_code, 0);
    // Running out of keys would mean that the program asked for more than the one answer.
    EXPECT_FALSE(host.stopped_for_want_of_keys());
    EXPECT_EQ(next, c.next);
    if (!c.next) {
        // The quit path: a cleared screen, no prompt, nothing more.
        EXPECT_TRUE(host.facility().stop_requested());
        EXPECT_EQ(screen_text::shown(host.screen()), "");
    } else if (*c.next == Section::WrapUp) {
        // The refusal is 24 characters long and covers just the start of the prompt, so only that
        // much of the row is compared.
        EXPECT_EQ(host.row_trimmed(21).substr(0, 24), "Please enter t, r or q !");
    } else {
        // An accepted answer leaves the row as it was typed, quotes included.
        EXPECT_EQ(host.row_trimmed(21), kPrompt + c.typed);
    }
}

// Only a single t, r or q is taken, in either case. Enclosing quotes are removed, but blanks are
// not, inside quotes or out, so a blank beside the letter leads to another pass.
INSTANTIATE_TEST_SUITE_P(
    Answers, WrapUpAnswer,
    testing::Values(
        AnswerCase{"t", "t", Section::TryAgain}, AnswerCase{"T", "T", Section::TryAgain},
        AnswerCase{"r", "r", Section::Restart}, AnswerCase{"R", "R", Section::Restart},
        AnswerCase{"quoted_t", "\"t\"", Section::TryAgain}, AnswerCase{"q", "q", std::nullopt},
        AnswerCase{"Q", "Q", std::nullopt}, AnswerCase{"tt", "tt", Section::WrapUp},
        AnswerCase{"x", "x", Section::WrapUp}, AnswerCase{"blank_then_t", " t", Section::WrapUp},
        AnswerCase{"t_then_blank", "t ", Section::WrapUp}, AnswerCase{"empty", "", Section::WrapUp},
        AnswerCase{"quoted_q_with_blank", "\"q \"", Section::WrapUp}),
    test_names::ByName());

TEST(WrapUp, RefusedAnswerLeavesTheRestOfThePromptFromColumn56) {
    headless::HeadlessHost host;
    host.enter("xyz").enter("a");
    std::string refused_row;
    int refusal_colour = -1, blank_colour = -1, rest_colour = -1;
    std::string second_answer;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        // An assertion inside the lambda leaves only the lambda; the checks after the run still
        // take place, and the starting colours of -1 then fail them.
        ASSERT_EQ(program.wrap_up(), Section::WrapUp);
        // Row and colours are taken between the two passes, because the second one prints over
        // them.
        refused_row = host.row_text(21);
        refusal_colour = host.foreground(21, 1);
        blank_colour = host.foreground(21, 40);
        rest_colour = host.foreground(21, 56);
        ASSERT_EQ(program.wrap_up(), Section::WrapUp);
        second_answer = program.state().answer;
    });
    // 24 characters of refusal and 31 blanks fill columns 1 to 55. The last 10 characters of the
    // prompt and xyz bring it to 68, and blanks fill the 80.
    EXPECT_EQ(refused_row, "Please enter t, r or q !" + std::string(31, ' ') + "(t/r/q) ? xyz" +
                               std::string(80 - 68, ' '));
    EXPECT_EQ(refusal_colour, 12);
    EXPECT_EQ(blank_colour, 7);
    EXPECT_EQ(rest_colour, 7);
    // Only what was typed this time counts, though the old answer's tail still shows.
    EXPECT_EQ(second_answer, "a");
    EXPECT_EQ(host.row_trimmed(21).substr(0, 24), "Please enter t, r or q !");
    // The new a covers the x, while y and z of the first answer stay on the screen.
    EXPECT_EQ(host.row_text(21).substr(65, 3), "ayz");
}

TEST(WrapUp, PromptIsPrintedOverTheRefusalInLightGrey) {
    headless::HeadlessHost host;
    host.enter("xyz");
    std::string row_at_second_prompt;
    int colour_at_second_prompt = -1;
    // Runs when the second prompt asks for its first key.
    host.then([&](headless::HeadlessHost& h) {
        // Both are read at this moment because the second refusal soon replaces the prompt.
        row_at_second_prompt = h.row_trimmed(21);
        colour_at_second_prompt = h.foreground(21, 1);
    });
    // Queued after the callback, so the screen is looked at before this key is typed.
    host.enter("a");
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.wrap_up();
        program.wrap_up();
    });
    EXPECT_EQ(row_at_second_prompt, kPrompt + "xyz") << "the old answer stays until typed over";
    EXPECT_EQ(colour_at_second_prompt, 7);
    EXPECT_EQ(host.row_trimmed(21).substr(0, 24), "Please enter t, r or q !");
}

// The wait before the prompt, on every pass, measured from the start of Wrap-up to the
// moment the answer is asked for.
TEST(WrapUp, WaitsThreeSecondsOnEveryPass) {
    headless::HeadlessHost host;
    std::vector<std::int64_t> asked_at;
    bool asked = false;
    host.on_wait([&](headless::HeadlessHost& h) {
        // The host may wait several times in one pass; only the first wait after the flag was
        // cleared is recorded.
        if (!asked)
            asked_at.push_back(h.elapsed_ms());
        asked = true;
    });
    host.enter("x").enter("").enter("t");
    std::vector<std::int64_t> started_at;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        Section next = Section::WrapUp;
        while (next == Section::WrapUp) {
            started_at.push_back(host.elapsed_ms());
            // Cleared before the call, or this pass would record no time and the two lists would
            // no longer match.
            asked = false;
            next = program.wrap_up();
        }
    });
    // Two refused answers and one accepted make three passes. Both sizes must hold before the
    // lists are indexed below.
    ASSERT_EQ(started_at.size(), 3u);
    ASSERT_EQ(asked_at.size(), 3u);
    for (std::size_t pass = 0; pass < 3; ++pass) {
        const auto waited = asked_at[pass] - started_at[pass];
        // In whole milliseconds, a wait from 2968 to 3032 passes.
        EXPECT_GT(waited, 2967) << "pass " << pass;
        EXPECT_LE(waited, 3022 + 10) << "pass " << pass;
    }
}

TEST(WrapUp, PassedSelfCheckShowsTheAreaOnEveryPass) {
    headless::HeadlessHost host;
    host.enter("x").enter("t");
    std::vector<std::string> area_rows;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        // A reference to the program's own state, so the values set here are those that the
        // wrap-up reads.
        auto& s = program.state();
        s.display_factor = solver::kDisplayFactor;
        s.a = 3;
        s.b = 4;
        s.c = 5;
        s.check_passed = 1;
        io.clear_screen();
        program.wrap_up();
        area_rows.push_back(host.row_trimmed(3));
        // Without clearing, the area from the first pass could still be on row 3 and hide that the
        // second printed none.
        io.clear_screen();
        program.wrap_up();
        area_rows.push_back(host.row_trimmed(3));
    });
    ASSERT_EQ(area_rows.size(), 2u);
    // Sides 3, 4 and 5 give 3 * 4 / 2 = 6, printed from column 45.
    for (const auto& row : area_rows)
        EXPECT_EQ(row, std::string(44, ' ') + "Triangle area is: 6");
    EXPECT_EQ(host.foreground(3, 45), 13);
}

TEST(WrapUp, FailedCheckOrRefusalShowsNoArea) {
    headless::HeadlessHost host;
    host.enter("t");
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        // The same sides as in the test above, but check_passed is left as the program starts it,
        // and row 3 stays empty.
        program.state().a = 3;
        program.state().b = 4;
        program.state().c = 5;
        program.wrap_up();
    });
    EXPECT_EQ(host.row_trimmed(3), "");
}

// ---- Whole sessions ----

TEST(WrapUpSession, TryAgainStartsANewEntry) {
    headless::HeadlessHost host;
    session::enter_nothing(session::pass_title_screen(host)).enter("T");
    EXPECT_EQ(host.run(), 0);
    // The run ends because the new entry asks for a key that the script does not have, which shows
    // that the program went on.
    EXPECT_TRUE(host.stopped_for_want_of_keys());
    // The screen was cleared: nothing of the refusal or the prompt stays.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a?
)"));
}

TEST(WrapUpSession, RestartShowsTheTitleScreen) {
    headless::HeadlessHost host;
    session::enter_nothing(session::pass_title_screen(host)).enter("R");
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(host.stopped_for_want_of_keys());
    EXPECT_EQ(host.screen().mode, screen::kGraphicsMode) << "waiting on the title screen";
}

TEST(WrapUpSession, QuitClearsTheScreenAndEndsWithExitCodeZero) {
    headless::HeadlessHost host;
    // The refused x comes first, so the quit is given at a second prompt.
    session::enter_nothing(session::pass_title_screen(host)).enter("x").enter("q");
    EXPECT_EQ(host.run(), 0);
    // Unlike the two sessions above, this one ends by itself, with each scripted key used.
    EXPECT_FALSE(host.stopped_for_want_of_keys());
    EXPECT_TRUE(host.script_finished());
    EXPECT_TRUE(host.facility().program_stopped());
    EXPECT_EQ(host.screen().mode, screen::kTextMode);
    EXPECT_EQ(screen_text::shown(host.screen()), "") << "a cleared screen";
}

}  // namespace
