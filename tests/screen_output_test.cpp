// The facility's screen operations as the program calls them: mode changes, the ranges
// they refuse with an error, nothing while an error waits, the versions the window
// follows, the bell's pause and whole snapshots. What each edit does to the screen is
// in screen_edit_test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "headless_host.h"
#include "screen_text.h"

namespace {

using screen::Cell;
using screen::Facility;
using screen::kErrorIllegalFunctionCall;
using screen::kGraphicsMode;
using screen::kTextMode;
using screen::ScreenState;

using screen_text::Cursor;

// GoogleTest builds a new fixture for each test, so each starts with its own host and an untouched
// screen. The operations are called straight from the test's thread, without run.
class ScreenOutput : public testing::Test {
protected:
    headless::HeadlessHost host;
    // Members are initialised in the order they are declared, so the host has to stay above this
    // reference, which is taken from it.
    Facility& f = host.facility();

    // Returns a copy of the state at this moment; after a further operation it has to be called
    // again.
    ScreenState s() const { return host.screen(); }
    Cursor cursor() const {
        const auto state = s();
        return {state.row, state.column};
    }
};

// ---- Mode changes ----

TEST_F(ScreenOutput, GraphicsModeStartsBlackWithWhiteTextAndTwentyNineViewRows) {
    // The text screen's settings must not carry over: the foreground goes from 7 to 15 and the
    // view's bottom row from 24 to 29.
    f.set_screen_mode(kGraphicsMode);
    const auto state = s();
    EXPECT_EQ(state.mode, kGraphicsMode);
    EXPECT_EQ(state.pixels, std::vector<std::uint8_t>(640 * 480, 0));
    EXPECT_EQ(state.foreground, 15);
    EXPECT_EQ(state.background, 0);
    EXPECT_EQ(state.view_top, 1);
    EXPECT_EQ(state.view_bottom, 29);
    EXPECT_EQ(cursor(), (Cursor{1, 1}));
    EXPECT_FALSE(state.viewport);
}

TEST_F(ScreenOutput, TextModeFromGraphicsIsFreshAndSettingItAgainChangesNothing) {
    // The colour, the viewport and the pending wrap are set here so that the change to text mode
    // has something to reset.
    f.set_screen_mode(kGraphicsMode);
    f.set_text_colour(12);
    f.set_viewport(10, 10, 20, 20, 4, std::nullopt);
    f.print_text(std::string(80, 'x'), false);  // leaves a pending wrap
    f.set_screen_mode(kTextMode);
    auto state = s();
    EXPECT_EQ(state.mode, kTextMode);
    EXPECT_EQ(state.rows(), 25);
    EXPECT_EQ(state.cells, std::vector<Cell>(80 * 25, Cell{32, 7}));
    EXPECT_EQ(state.foreground, 7);
    EXPECT_EQ(state.background, 0);
    EXPECT_EQ(state.view_bottom, 24);
    EXPECT_EQ(cursor(), (Cursor{1, 1}));
    EXPECT_FALSE(state.pending_wrap);
    EXPECT_FALSE(state.viewport);
    EXPECT_FALSE(state.cursor_visible);

    f.set_text_colour(14, 1);
    f.move_cursor(7, 9);
    // Taken after the colour and the cursor have changed, so the second request for the same mode
    // is measured alone: it must neither reset them nor count as a new version.
    const auto version = f.screen_version();
    f.set_screen_mode(kTextMode);
    state = s();
    EXPECT_EQ(cursor(), (Cursor{7, 9}));
    EXPECT_EQ(state.foreground, 14);
    EXPECT_EQ(f.screen_version(), version);
    EXPECT_EQ(f.pending_error(), 0);
}

// ---- The cursor and the colours ----

TEST_F(ScreenOutput, CursorLimitsPerMode) {
    // A position to try from 3,4. If it is refused, the cursor must still be there and the error
    // must be pending.
    struct Case {
        int mode;
        int row;
        int column;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {kTextMode, 25, 1, true},      {kTextMode, 24, 80, true},     {kTextMode, 26, 1, false},
        {kTextMode, 0, 1, false},      {kTextMode, 1, 0, false},      {kTextMode, 1, 81, false},
        {kGraphicsMode, 30, 1, true},  {kGraphicsMode, 29, 80, true}, {kGraphicsMode, 31, 1, false},
        {kGraphicsMode, 1, 81, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.row << "," << c.column);
        // Each case gets its own host, because the error left by a refused move would block the
        // operations of the cases after it.
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        fresh.set_screen_mode(c.mode);
        fresh.move_cursor(3, 4);
        fresh.move_cursor(c.row, c.column);
        const auto state = fresh_host.screen();
        const Cursor want = c.allowed ? Cursor{c.row, c.column} : Cursor{3, 4};
        EXPECT_EQ((Cursor{state.row, state.column}), want);
        EXPECT_EQ(fresh.pending_error(), c.allowed ? 0 : kErrorIllegalFunctionCall);
    }
}

// The text screen takes foregrounds 0 to 31 and the graphics screen 0 to 15; backgrounds go up to
// 15 in both. The text screen stores only the low three bits of a background, so 15 is read back
// as 7 and 8 as 0.
TEST_F(ScreenOutput, ColourRangesPerMode) {
    struct Case {
        int mode;
        int foreground;
        std::optional<int> background;
        bool allowed;
        int stored_background;  // when allowed
    };
    const std::vector<Case> cases = {
        {kTextMode, 16, std::nullopt, true, 0},
        {kTextMode, 31, 15, true, 7},
        {kTextMode, 12, 8, true, 0},
        {kTextMode, 32, std::nullopt, false, 0},
        {kTextMode, -1, std::nullopt, false, 0},
        {kTextMode, 7, 16, false, 0},
        {kTextMode, 7, -1, false, 0},
        {kGraphicsMode, 15, 15, true, 15},
        {kGraphicsMode, 16, std::nullopt, false, 0},
        {kGraphicsMode, 16, 0, false, 0},
        {kGraphicsMode, 3, 16, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " colours " << c.foreground << ","
                                        << c.background.value_or(-99));
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        fresh.set_screen_mode(c.mode);
        // Starting colours that no allowed case sets as its foreground, so both a change and its
        // absence can be seen.
        fresh.set_text_colour(c.mode == kGraphicsMode ? 5 : 6, 2);
        if (c.background)
            fresh.set_text_colour(c.foreground, *c.background);
        else
            fresh.set_text_colour(c.foreground);
        const auto state = fresh_host.screen();
        EXPECT_EQ(fresh.pending_error(), c.allowed ? 0 : kErrorIllegalFunctionCall);
        if (c.allowed) {
            EXPECT_EQ(state.foreground, c.foreground);
            // Without a background argument the earlier one, 2, has to remain.
            EXPECT_EQ(state.background, c.background ? c.stored_background : 2);
        } else {
            EXPECT_EQ(state.foreground, c.mode == kGraphicsMode ? 5 : 6);
            EXPECT_EQ(state.background, 2);
        }
    }
}

TEST_F(ScreenOutput, NothingChangesWhileAnErrorAwaitsItsReport) {
    f.print_text("before", false);
    // The text screen has 25 rows, so this move is refused and leaves its error pending for the
    // rest of the test.
    f.move_cursor(30, 1);  // error 5
    ASSERT_EQ(f.pending_error(), kErrorIllegalFunctionCall);
    const auto before = s();
    const auto version = f.screen_version();

    // Each of the following calls has arguments that would be accepted without the pending error,
    // so it is the error alone that stops them.
    f.print_text("after", true);
    f.wrap_if_not_fitting(std::string(80, 'w'));
    f.line_break();
    f.move_cursor(3, 3);
    f.set_text_colour(1, 2);
    f.set_text_colour(3);
    f.clear_screen();
    f.set_text_view(2, 3);
    f.set_screen_mode(kGraphicsMode);

    const auto after = s();
    EXPECT_EQ(after.mode, kTextMode);
    EXPECT_EQ(after.cells, before.cells);
    // Still just behind the six letters of "before", since neither the refused move nor any later
    // call moved it.
    EXPECT_EQ((Cursor{after.row, after.column}), (Cursor{1, 7}));
    EXPECT_EQ(after.foreground, 7);
    EXPECT_EQ(after.view_bottom, 24);
    EXPECT_EQ(f.screen_version(), version);
    EXPECT_EQ(f.pending_error(), kErrorIllegalFunctionCall);
}

// The window redraws on every new version, and the cursor blinks anew after each.
TEST_F(ScreenOutput, ANewVersionOnlyWhenTheScreenChanged) {
    // An operation run from cell 5,70, whether the version must change, and the error it must
    // leave.
    struct Case {
        const char* name;
        std::function<void(Facility&)> operation;
        bool new_version;
        int error;
    };
    const std::vector<Case> cases = {
        {"cursor moved where it stands", [](Facility& io) { io.move_cursor(5, 70); }, true, 0},
        {"cursor move refused", [](Facility& io) { io.move_cursor(26, 1); }, false,
         kErrorIllegalFunctionCall},
        {"colour", [](Facility& io) { io.set_text_colour(7); }, true, 0},
        {"colour refused", [](Facility& io) { io.set_text_colour(7, 16); }, false,
         kErrorIllegalFunctionCall},
        {"text that fits", [](Facility& io) { io.wrap_if_not_fitting("fits"); }, false, 0},
        {"text that does not fit",
         [](Facility& io) { io.wrap_if_not_fitting(std::string(20, 'w')); }, true, 0},
        {"empty print", [](Facility& io) { io.print_text("", false); }, false, 0},
        {"line end alone", [](Facility& io) { io.print_text("", true); }, true, 0},
        {"the same mode", [](Facility& io) { io.set_screen_mode(kTextMode); }, false, 0},
        {"unknown mode", [](Facility& io) { io.set_screen_mode(1); }, false,
         kErrorIllegalFunctionCall},
        {"viewport on the text screen", [](Facility& io) { io.set_viewport(0, 0, 9, 9, 1, 2); },
         false, kErrorIllegalFunctionCall},
        {"full-screen request", [](Facility& io) { io.set_full_screen(0, false); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        // At column 70 "fits" ends at 73 and stays, while twenty letters would end at 89 and break
        // the line. It is also the very cell the first case moves to, which shows that a move to
        // the same place still counts as a change.
        fresh.move_cursor(5, 70);
        const auto version = fresh.screen_version();
        c.operation(fresh);
        // Compares for a difference only; by how much the version rises is left open.
        EXPECT_EQ(fresh.screen_version() != version, c.new_version);
        EXPECT_EQ(fresh.pending_error(), c.error);
    }
}

// The window reads the request as one value: none until the program asks, then the
// mode and the smoothing of the latest request together.
TEST_F(ScreenOutput, FullScreenRequestReadsBackWhole) {
    EXPECT_FALSE(f.full_screen_request().has_value());
    for (const screen::FullScreenRequest request :
         {screen::FullScreenRequest{0, true}, screen::FullScreenRequest{1, false},
          screen::FullScreenRequest{0, false}}) {
        // The third request differs from the second in its mode and from the first in its
        // smoothing, so a stale half of an earlier request would show.
        f.set_full_screen(request.mode, request.smoothing);
        ASSERT_TRUE(f.full_screen_request().has_value());
        EXPECT_EQ(*f.full_screen_request(), request) << request.mode << " " << request.smoothing;
    }
}

TEST_F(ScreenOutput, BellPausesAQuarterSecondOnTheVirtualClock) {
    const auto start = host.elapsed_ms();
    f.print_text("a\ab\a", false);
    // Two bells of 250 ms each. The virtual clock advances by exactly that, so the time can be
    // compared for equality.
    EXPECT_EQ(host.elapsed_ms() - start, 500);
    EXPECT_EQ(host.row_trimmed(1), "ab");
}

// The lock is free during the pause, and the window already has what came before it.
TEST_F(ScreenOutput, DuringABellTheWindowSeesTheTextBeforeIt) {
    std::vector<std::string> seen;
    // Holds the version from before the print, so the first bell's version can be compared with it
    // too.
    std::vector<std::uint64_t> versions{f.screen_version()};
    // The first bell lasts from 0 to 250 ms and the second from 250 to 500, so 1 and 251 each fall
    // just inside a pause.
    for (const std::int64_t at : {1, 251})
        host.at(at, [&](headless::HeadlessHost& h) {
            seen.push_back(h.row_trimmed(1));
            versions.push_back(h.facility().screen_version());
        });
    f.print_text("a\ab\a", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));
    ASSERT_EQ(versions.size(), 3u);
    // The text before each bell must have its own new version during the pause, or the window
    // would not redraw until the print was over.
    EXPECT_LT(versions[0], versions[1]);
    EXPECT_LT(versions[1], versions[2]);
}

TEST_F(ScreenOutput, TextViewLimits) {
    struct Case {
        int top;
        int bottom;
        bool allowed;
    };
    // The view may reach down to the last row, 25, and may be a single row, but its top must not
    // lie below its bottom.
    const std::vector<Case> cases = {
        {1, 25, true}, {7, 7, true}, {0, 5, false}, {6, 5, false}, {1, 26, false},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost fresh_host;
        fresh_host.facility().move_cursor(3, 3);
        fresh_host.facility().set_text_view(c.top, c.bottom);
        const auto state = fresh_host.screen();
        EXPECT_EQ(fresh_host.facility().pending_error(), c.allowed ? 0 : kErrorIllegalFunctionCall)
            << c.top << "-" << c.bottom;
        EXPECT_EQ(state.view_top, c.allowed ? c.top : 1);
        EXPECT_EQ(state.view_bottom, c.allowed ? c.bottom : 24);
        // An accepted view moves the cursor to its top row, column 1; a refused one leaves it at
        // 3,3.
        const Cursor want = c.allowed ? Cursor{c.top, 1} : Cursor{3, 3};
        EXPECT_EQ((Cursor{state.row, state.column}), want);
    }
}

// ---- The presenter's view ----

// A host that reads the screen each time it hears of a change. The reading is done on
// another thread, which a screen lock still held would block: the host then gives up
// waiting instead of hanging the test.
class ReadingHost : public headless::HeadlessHost {
public:
    // What one notice found: the text of the first row and whether the program had stopped. The
    // defaulted comparison lets whole lists be checked at once.
    struct Seen {
        std::string row;
        bool program_stopped;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Counts the notices during which the reading did not finish in time.
    int lock_held = 0;

    void screen_changed() override {
        // launch::async forces a new thread. Under the default policy the reading might be put off
        // and run on this thread, where it would show nothing about a lock held here.
        auto reading = std::async(std::launch::async, [this] {
            return Seen{screen_text::row_trimmed(facility().snapshot(), 1),
                        facility().program_stopped()};
        });
        if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
            seen.push_back(reading.get());
        } else {
            ++lock_held;
            // The future of an async call waits for its task when destroyed. Dropping it here
            // would block the notifying thread while the task waits for that thread's lock, so it
            // is kept for later.
            unfinished_.push_back(std::move(reading));  // ends once the lock is released
        }
    }

private:
    // Members of a derived class are destroyed before its base, so any wait for these readings
    // ends while the host they read from still exists.
    std::vector<std::future<Seen>> unfinished_;
};

// GoogleTest uses this to print the lists when they differ.
std::ostream& operator<<(std::ostream& out, const ReadingHost::Seen& seen) {
    return out << "{\"" << seen.row << "\", " << (seen.program_stopped ? "stopped" : "running")
               << "}";
}

TEST(ScreenChanged, ComesWithTheChangeMadeAndTheLockReleased) {
    ReadingHost host;
    host.run([](Facility& io) {
        io.print_text("a\ab", false);
        io.set_full_screen(0, false);
    });
    // Checked apart from the list, because a reading that timed out adds no entry and would
    // otherwise look like a missing notice.
    EXPECT_EQ(host.lock_held, 0);
    // The print up to the bell, the rest, the full-screen request and the thread's end.
    EXPECT_EQ(host.seen, (std::vector<ReadingHost::Seen>{
                             {"a", false}, {"ab", false}, {"ab", false}, {"ab", true}}));
}

TEST_F(ScreenOutput, SnapshotsTakenDuringModeChangesAndPrintingAreWhole) {
    std::atomic<bool> done{false};
    // The presenter only counts bad snapshots; the single check follows on the test's thread after
    // the join.
    std::atomic<int> broken{0};
    std::thread presenter([&] {
        while (!done.load()) {
            const auto state = f.snapshot();
            const bool graphics = state.mode == kGraphicsMode;
            // A whole snapshot has the full buffer of its own mode and an empty one for the other.
            // Both filled, both empty or a wrong size would mean it was taken in the middle of a
            // mode change.
            const bool whole = graphics ? state.pixels.size() == 640u * 480 && state.cells.empty()
                                        : state.cells.size() == 80u * 25 && state.pixels.empty();
            if (!whole || state.row < 1 || state.row > state.rows())
                broken.fetch_add(1);
        }
    });
    for (int pass = 0; pass < 20; ++pass) {
        // Even passes set graphics mode and odd ones text, so the mode changes on each pass.
        f.set_screen_mode(pass % 2 ? kTextMode : kGraphicsMode);
        // Forty lines are more than either screen has rows, so each pass scrolls. The bell in each
        // line also frees the lock partway through a print, which gives the presenter a chance to
        // read there.
        for (int line = 0; line < 40; ++line)
            f.print_text("scrolling text\a", true);
    }
    // Has to come before the join: the presenter's loop ends only on this flag.
    done.store(true);
    presenter.join();
    EXPECT_EQ(broken.load(), 0);
    EXPECT_EQ(f.pending_error(), 0);
}

}  // namespace
