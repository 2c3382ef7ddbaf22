/*
 * Drives line entry and key polling with scripted keys and checks what the target receives, what
 * stays on the screen, where the cursor ends and which keys are left. Most tests lay down their
 * script on a headless host first and then call read_input_line inside run(), because the entry
 * takes its keys while it is running. Keys given with type_ahead are already waiting before the
 * entry opens, those given with type arrive during it. Hooks placed between keys copy the screen
 * in the middle of an entry. The last test uses a real second thread instead of a script.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "headless_host.h"
#include "screen_text.h"
#include "test_names.h"
#include "yielding_host.h"

namespace {

using headless::HeadlessHost;

// `keys` leaves out the final Enter, which the test adds. `shown` and `value` differ where the
// field is quoted: the quotes stay on the screen but do not reach the target.
struct TextEntry {
    const char* name;
    std::string keys;
    std::string shown;  // what stays on the screen
    std::string value;  // what the target receives
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextEntry. Failures then print the name instead of raw bytes.
void PrintTo(const TextEntry& entry, std::ostream* os) { *os << entry.name; }

class TypedIntoText : public testing::TestWithParam<TextEntry> {};

TEST_P(TypedIntoText, KeepsTheBytesAsTyped) {
    const TextEntry& row = GetParam();
    HeadlessHost host;
    host.type(row.keys).type("\r");
    // Starts out non-empty so that the case with no keys proves that an empty entry overwrites the
    // old text.
    std::string target = "old";
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(target, row.value);
    // Compares the full 80 columns, so leftovers of a backspace would be caught. `shown` must not
    // be longer than 80, or the unsigned subtraction would wrap round.
    EXPECT_EQ(host.row_text(1), row.shown + std::string(80 - row.shown.size(), ' '));
    EXPECT_EQ(host.screen().row, 2);
    EXPECT_EQ(host.screen().column, 1);
}

// A quote opens a quoted field just at its start; there a comma is accepted, and after the closing
// quote nothing more is. Tab fills with blanks to the next multiple of eight, so "ab" gets six and
// eight letters get eight more. The literal with \x1f is split because a following b would be read
// as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    KeyByKey, TypedIntoText,
    testing::Values(TextEntry{"nothing", "", "", ""}, TextEntry{"leading_blank", " t", " t", " t"},
                    TextEntry{"case_as_typed", "Tr", "Tr", "Tr"},
                    TextEntry{"comma_refused", "t,r", "tr", "tr"},
                    TextEntry{"quoted_comma", "\"t,r\"", "\"t,r\"", "t,r"},
                    TextEntry{"nothing_after_the_closing_quote", "\"t,r\"x", "\"t,r\"", "t,r"},
                    TextEntry{"quote_inside_the_field", "t\"", "t\"", "t\""},
                    TextEntry{"tab_to_column_eight", "ab\t", "ab      ", "ab      "},
                    TextEntry{"tab_after_eight_bytes", "abcdefgh\tz", "abcdefgh        z",
                              "abcdefgh        z"},
                    TextEntry{"backspace_on_nothing", "\b", "", ""},
                    TextEntry{"backspaces", "ab\b\bc", "c", "c"},
                    TextEntry{"control_codes_ignored",
                              "a\n\v\f\x1c\x1d\x1e\x1f"
                              "b",
                              "ab", "ab"},
                    TextEntry{"low_byte_and_degree_sign", "\x01\xf8", "\x01\xf8", "\x01\xf8"}),
    test_names::ByName());

TEST(LineInput, SpecialKeysDoNothing) {
    HeadlessHost host;
    // If Left moved the cursor or Delete removed a letter, the "b" that follows would not give a
    // plain "ab".
    host.type("a").type_special(screen::scan::kLeft).type_special(screen::scan::kF1);
    host.type_special(screen::scan::kDelete).type("b\r");
    std::string target;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(target, "ab");
    EXPECT_EQ(host.row_trimmed(1), "ab");
}

TEST(LineInput, BellPausesAndLeavesTheTextAlone) {
    HeadlessHost host;
    host.type("a\ab\r");
    std::string target;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(target, "ab");
    EXPECT_EQ(host.row_trimmed(1), "ab");
    // A lower bound on the host's clock: the bell has to hold up the entry for at least a quarter
    // of a second.
    EXPECT_GE(host.elapsed_ms(), 250);
}

TEST(LineInput, CursorIsVisibleOnlyWhileTheEntryIsOpen) {
    HeadlessHost host;
    std::vector<bool> visible;
    // Must be registered before run(). Two keys make two waits, so the expected list also shows
    // that the entry waits once per key.
    host.on_wait([&](HeadlessHost& h) { visible.push_back(h.screen().cursor_visible); });
    host.type("a\r");
    std::string target;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(visible, (std::vector<bool>{true, true}));
    EXPECT_FALSE(host.screen().cursor_visible);
}

// The prompt takes columns 70 and 71, so nine of the twelve letters fit in 72 to 80 and three
// wrap, which scrolls the view. Scrolling pushes "row 1" out, so it can come back just from a copy
// of the screen as it was when the entry opened.
TEST(LineInput, BackspaceAfterWrapAndScrollRestoresTheSavedScreen) {
    HeadlessHost host;
    screen::ScreenState scrolled, shortened;
    // Each hook copies the screen once the keys before it are handled, so `scrolled` has twelve
    // letters and `shortened` has two.
    host.type(std::string(12, 'x')).then([&](HeadlessHost& h) { scrolled = h.screen(); });
    host.type(std::string(10, '\b')).then([&](HeadlessHost& h) { shortened = h.screen(); });
    host.type("\r");
    std::string target;
    host.run([&](screen::Facility& io) {
        for (int row = 1; row <= 24; ++row) {
            io.move_cursor(row, 1);
            io.print_text("row " + std::to_string(row), false);
        }
        io.move_cursor(24, 70);
        io.print_text("? ", false);
        io.read_input_line(target);
    });
    const auto row_of = screen_text::row_trimmed;
    // "row 24" is 6 columns wide and 63 blanks follow, which puts the question mark in column 70.
    const std::string prompt_row = "row 24" + std::string(63, ' ') + "? ";
    // Typing wrapped past column 80 and scrolled the view.
    EXPECT_EQ(row_of(scrolled, 22), "row 23");
    EXPECT_EQ(row_of(scrolled, 23), prompt_row + std::string(9, 'x'));
    EXPECT_EQ(row_of(scrolled, 24), "xxx");
    EXPECT_EQ(scrolled.row, 24);
    EXPECT_EQ(scrolled.column, 4);
    // Backspace brought back the screen of the start, with the shorter text from there.
    for (int row = 1; row <= 23; ++row)
        EXPECT_EQ(row_of(shortened, row), "row " + std::to_string(row));
    EXPECT_EQ(row_of(shortened, 24), prompt_row + "xx");
    EXPECT_EQ(shortened.row, 24);
    // Two letters remain from column 72 on, so the cursor stands in 74.
    EXPECT_EQ(shortened.column, 74);
    EXPECT_FALSE(shortened.pending_wrap);
    EXPECT_TRUE(shortened.cursor_visible);
    EXPECT_EQ(target, "xx");
    // Enter on the bottom view row scrolls once more.
    EXPECT_EQ(host.row_trimmed(23), prompt_row + "xx");
    EXPECT_EQ(host.screen().row, 24);
    EXPECT_EQ(host.screen().column, 1);
}

TEST(LineInput, EnterPutsTheCursorBelowTheEntry) {
    struct Case {
        int row;       // where the entry opens, column 10
        int text_row;  // where the text stands after Enter
        int cursor_row;
    };
    // Row 24 is the last row of the view. Enter there scrolls, so the text moves up to 23 and the
    // cursor stays on 24; from row 23 nothing scrolls.
    for (const Case c : {Case{3, 3, 4}, Case{23, 23, 24}, Case{24, 23, 24}}) {
        HeadlessHost host;
        host.type("42\r");
        double target = 0;
        host.run([&](screen::Facility& io) {
            io.move_cursor(c.row, 10);
            io.read_input_line(target);
        });
        EXPECT_EQ(target, 42);
        EXPECT_EQ(host.row_trimmed(c.text_row), std::string(9, ' ') + "42") << c.row;
        EXPECT_EQ(host.screen().row, c.cursor_row) << c.row;
        EXPECT_EQ(host.screen().column, 1) << c.row;
    }
}

TEST(LineInput, TypedAheadKeysFeedTheNextEntries) {
    HeadlessHost host;
    // The first entry must stop at its Enter and leave the "3" waiting. The Enter for the second
    // entry comes later, from the script.
    host.type_ahead("12\r3");
    host.type("\r");
    double first = 0;
    std::string second;
    host.run([&](screen::Facility& io) {
        io.read_input_line(first);
        io.read_input_line(second);
    });
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, "3");
    EXPECT_EQ(host.row_trimmed(1), "12");
    EXPECT_EQ(host.row_trimmed(2), "3");
}

TEST(LineInput, KeyBeyondFifteenWaitingIsLost) {
    HeadlessHost host;
    // Seventeen letters for fifteen places: the newest two, p and q, are dropped and the older
    // ones kept.
    host.type_ahead("abcdefghijklmnopq");
    EXPECT_EQ(host.facility().keys_waiting(), 15u);
    host.type("\r");
    std::string target;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(target, "abcdefghijklmno");
}

TEST(LineInput, KeyEndingAPauseIsNotTyped) {
    HeadlessHost host;
    // The "b" ends the pause and is used up by that, so "a" and "c" are what the entry sees.
    host.type("a").press_pause().type("b").type("c\r");
    std::string target;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(target, "ac");
}

TEST(LineInput, StopRequestEndsTheEntryWithoutALineEnd) {
    HeadlessHost host;
    // The target still gets the text typed so far, but the cursor stays behind it in column 3
    // instead of moving to the next row.
    host.type("ab").close_window();
    std::string target;
    bool returned = false;
    host.run([&](screen::Facility& io) {
        io.read_input_line(target);
        // Shows that read_input_line came back normally and that the rest of the body ran.
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_TRUE(host.facility().ending());
    EXPECT_EQ(target, "ab");
    EXPECT_EQ(host.screen().row, 1);
    EXPECT_EQ(host.screen().column, 3);
}

TEST(LineInput, StopRequestLeavesWaitingKeysUntaken) {
    HeadlessHost host;
    host.type_ahead("ab\r");
    host.facility().request_stop();
    std::string target = "old";
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    // The target is emptied although no key was read. This differs from a pending error, which
    // leaves the old value.
    EXPECT_EQ(target, "");
    EXPECT_EQ(host.facility().keys_waiting(), 3u);
    EXPECT_EQ(host.row_trimmed(1), "");
}

TEST(LineInput, PendingErrorReturnsAtOnceAndTouchesNothing) {
    HeadlessHost host;
    host.type_ahead("7\r");
    host.facility().raise_error(screen::kErrorIllegalFunctionCall);
    double number = 5;
    std::string text = "keep";
    // Read after the error is raised, so a difference later on could come just from the two
    // entries.
    const auto version = host.facility().screen_version();
    host.run([&](screen::Facility& io) {
        io.read_input_line(number);
        io.read_input_line(text);
    });
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(host.facility().keys_waiting(), 2u);
    EXPECT_EQ(host.facility().screen_version(), version);
    EXPECT_EQ(host.elapsed_ms(), 0);
}

TEST(KeyPoll, ReturnsKeysOldestFirstAndNothingWhenEmpty) {
    HeadlessHost host;
    auto& io = host.facility();
    io.key_pressed(screen::Key::character('a'));
    io.key_pressed(screen::Key::special(screen::scan::kUp));
    EXPECT_EQ(io.poll_key(), "a");
    // A special key comes as two bytes, zero and then its scan code. The length is passed because
    // a plain literal would end at the zero.
    EXPECT_EQ(io.poll_key(), std::string("\0\x48", 2));
    EXPECT_EQ(io.poll_key(), "");
    io.key_pressed(screen::Key::character('b'));
    // A pending error makes the poll return nothing and keeps the "b" waiting, so an empty result
    // does not prove that no keys are there.
    io.raise_error(screen::kErrorIllegalFunctionCall);
    EXPECT_EQ(io.poll_key(), "");
    EXPECT_EQ(io.keys_waiting(), 1u);
}

// Keys come from the window's thread while the entry runs on the program's thread.
TEST(LineInput, TakesKeysFromAnotherThread) {
    YieldingHost host;
    screen::Facility io(host, "triangle");
    double target = 0;
    std::thread program(
        [&] { io.run_program([&](screen::Facility& f) { f.read_input_line(target); }); });
    for (char byte : std::string("1x5\r")) {
        // Waits until the previous key has been taken, so the keys go in one at a time and cannot
        // overrun the waiting buffer.
        while (io.keys_waiting() > 0)
            std::this_thread::yield();
        io.key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
        (void)io.snapshot();  // the presenter reads the screen meanwhile
    }
    // The program thread writes `target`, so it must have ended before the value is read here. The
    // "x" is refused in a numeric entry, which turns "1x5" into 15.
    program.join();
    EXPECT_EQ(target, 15);
    EXPECT_EQ(io.snapshot().row, 2);
}

}  // namespace
