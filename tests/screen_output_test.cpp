// Printing, the cursor, colours, clearing and scrolling of both screens, driven
// through the facility's program-side operations.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "headless_host.h"

namespace {

using screen::Cell;
using screen::Facility;
using screen::kErrorIllegalFunctionCall;
using screen::kGraphicsMode;
using screen::kTextMode;
using screen::ScreenState;
using screen::text_attribute;

struct Cursor {
    int row;
    int column;
    bool operator==(const Cursor&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "(" << c.row << ", " << c.column << ")";
}

class ScreenOutput : public testing::Test {
protected:
    headless::HeadlessHost host;
    Facility& f = host.facility();

    ScreenState s() const { return host.screen(); }
    Cursor cursor() const {
        const auto state = s();
        return {state.row, state.column};
    }
    // Each row's number as text, printed at its start.
    void number_rows(int rows) {
        for (int row = 1; row <= rows; ++row) {
            f.move_cursor(row, 1);
            f.print_text("row " + std::to_string(row), false);
        }
    }
};

// The pixels of one cell of the graphics screen match the glyph in the given colours.
testing::AssertionResult cell_shows(const ScreenState& state, int row, int column,
                                    std::uint8_t code, int foreground, int background) {
    for (int y = 0; y < screen::kCellHeight; ++y) {
        for (int x = 0; x < screen::kCellWidth; ++x) {
            const bool ink = screen::glyph_row(code, y) & (0x80 >> x);
            const int want = ink ? foreground : background;
            const int got = state.pixel(8 * (column - 1) + x, 16 * (row - 1) + y);
            if (got != want)
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " of cell " << row << "," << column << " is "
                       << got << ", want " << want;
        }
    }
    return testing::AssertionSuccess();
}

// ---- Mode changes ----

TEST_F(ScreenOutput, GraphicsModeStartsBlackWithWhiteTextAndTwentyNineViewRows) {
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
    const auto version = f.screen_version();
    f.set_screen_mode(kTextMode);
    state = s();
    EXPECT_EQ(cursor(), (Cursor{7, 9}));
    EXPECT_EQ(state.foreground, 14);
    EXPECT_EQ(f.screen_version(), version);
    EXPECT_EQ(f.pending_error(), 0);
}

// ---- The pending wrap ----

struct AfterFullRow {
    const char* name;
    std::string text;
    bool line_end;
    Cursor cursor;
    bool pending_wrap;
};

TEST_F(ScreenOutput, PrintAfterAFullRowWithoutLineEnd) {
    const std::vector<AfterFullRow> cases = {
        {"nothing", "", false, {3, 80}, true},
        {"line end alone breaks once", "", true, {4, 1}, false},
        {"text starts the next row", "ab", false, {4, 3}, false},
        {"text with line end", "ab", true, {5, 1}, false},
        {"a control code also breaks first", "\x1c", false, {4, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        fresh.move_cursor(3, 1);
        fresh.print_text(std::string(80, 'x'), false);
        ASSERT_TRUE(fresh_host.screen().pending_wrap);
        fresh.print_text(c.text, c.line_end);
        const auto state = fresh_host.screen();
        EXPECT_EQ((Cursor{state.row, state.column}), c.cursor);
        EXPECT_EQ(state.pending_wrap, c.pending_wrap);
        EXPECT_EQ(fresh_host.row_text(3), std::string(80, 'x'));
        if (c.text == "ab") {
            EXPECT_EQ(fresh_host.row_trimmed(4), "ab");
        }
    }
}

TEST_F(ScreenOutput, FullRowWithLineEndBreaksOnceAndALongerTextWraps) {
    f.print_text(std::string(80, 'a'), true);
    EXPECT_EQ(cursor(), (Cursor{2, 1}));
    EXPECT_FALSE(s().pending_wrap);

    f.print_text(std::string(80, 'b') + "c", false);
    EXPECT_EQ(host.row_text(2), std::string(80, 'b'));
    EXPECT_EQ(host.row_trimmed(3), "c");
    EXPECT_EQ(cursor(), (Cursor{3, 2}));
}

TEST_F(ScreenOutput, MoveCursorClearsThePendingWrap) {
    f.print_text(std::string(80, 'a'), false);
    f.move_cursor(1, 80);
    EXPECT_FALSE(s().pending_wrap);
    f.print_text("z", false);  // over the last cell, not on the next row
    EXPECT_EQ(host.cell(1, 80).code, 'z');
    EXPECT_EQ(host.row_trimmed(2), "");
    EXPECT_TRUE(s().pending_wrap);
}

TEST_F(ScreenOutput, WrapIfNotFitting) {
    struct Case {
        int column;
        std::size_t length;
        Cursor after;
    };
    const std::vector<Case> cases = {
        {70, 20, {6, 1}}, {61, 20, {5, 61}}, {1, 100, {5, 1}}, {80, 1, {5, 80}}, {80, 2, {6, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " length " << c.length);
        f.move_cursor(5, c.column);
        f.wrap_if_not_fitting(std::string(c.length, 'w'));
        EXPECT_EQ(cursor(), c.after);
    }

    // A pending wrap breaks the line on the next print instead.
    f.move_cursor(5, 1);
    f.print_text(std::string(80, 'p'), false);
    f.wrap_if_not_fitting("long enough");
    EXPECT_EQ(cursor(), (Cursor{5, 80}));
    f.print_text("q", false);
    EXPECT_EQ(cursor(), (Cursor{6, 2}));
}

// ---- Scrolling ----

TEST_F(ScreenOutput, TextScreenScrollsItsViewRowsAndKeepsTheLastRow) {
    for (int start_row : {24, 25}) {
        SCOPED_TRACE(testing::Message() << "line break from row " << start_row);
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        for (int row = 1; row <= 25; ++row) {
            fresh.move_cursor(row, 1);
            fresh.print_text("row " + std::to_string(row), false);
        }
        fresh.set_text_colour(14, 1);
        fresh.move_cursor(start_row, 10);
        fresh.line_break();
        for (int row = 1; row <= 23; ++row)
            EXPECT_EQ(fresh_host.row_trimmed(row), "row " + std::to_string(row + 1));
        const auto state = fresh_host.screen();
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(state.cell(24, column), (Cell{32, text_attribute(14, 1)}));
        EXPECT_EQ(fresh_host.row_trimmed(25), "row 25");
        EXPECT_EQ((Cursor{state.row, state.column}), (Cursor{24, 1}));
    }
}

TEST_F(ScreenOutput, TextWrappingOffTheBottomViewRowScrolls) {
    number_rows(25);
    f.move_cursor(24, 79);
    f.print_text("abcd", false);
    EXPECT_EQ(host.row_trimmed(1), "row 2");
    EXPECT_EQ(host.row_text(23), "row 24" + std::string(72, ' ') + "ab");
    EXPECT_EQ(host.row_trimmed(24), "cd");
    EXPECT_EQ(host.row_trimmed(25), "row 25");
    EXPECT_EQ(cursor(), (Cursor{24, 3}));

    // The line end scrolls once more.
    f.print_text("", true);
    EXPECT_EQ(host.row_trimmed(23), "cd");
    EXPECT_EQ(host.row_trimmed(24), "");
    EXPECT_EQ(cursor(), (Cursor{24, 1}));
}

TEST_F(ScreenOutput, GraphicsScreenScrollsSixteenPixelBandsGraphicsIncluded) {
    for (int start_row : {29, 30}) {
        SCOPED_TRACE(testing::Message() << "line break from row " << start_row);
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        fresh.set_screen_mode(kGraphicsMode);
        // A coloured cell on every row, and a filled box that spans several bands.
        for (int row = 1; row <= 30; ++row) {
            fresh.set_text_colour(row % 15 + 1, row % 16);
            fresh.move_cursor(row, row);
            fresh.print_text("#", false);
        }
        fresh.set_viewport(300, 5, 340, 475, 9, std::nullopt);
        fresh.set_text_colour(7, 3);
        const auto before = fresh_host.screen();
        fresh.move_cursor(start_row, 5);
        fresh.line_break();
        const auto after = fresh_host.screen();
        ASSERT_EQ(fresh.pending_error(), 0);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                int want = before.pixel(x, y);
                if (y < 28 * 16)
                    want = before.pixel(x, y + 16);
                else if (y < 29 * 16)
                    want = 3;
                ASSERT_EQ(after.pixel(x, y), want) << "at " << x << "," << y;
            }
        }
        EXPECT_EQ((Cursor{after.row, after.column}), (Cursor{29, 1}));
    }
}

// ---- The cursor and the colours ----

TEST_F(ScreenOutput, CursorLimitsPerMode) {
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
        fresh.set_text_colour(c.mode == kGraphicsMode ? 5 : 6, 2);
        if (c.background)
            fresh.set_text_colour(c.foreground, *c.background);
        else
            fresh.set_text_colour(c.foreground);
        const auto state = fresh_host.screen();
        EXPECT_EQ(fresh.pending_error(), c.allowed ? 0 : kErrorIllegalFunctionCall);
        if (c.allowed) {
            EXPECT_EQ(state.foreground, c.foreground);
            EXPECT_EQ(state.background, c.background ? c.stored_background : 2);
        } else {
            EXPECT_EQ(state.foreground, c.mode == kGraphicsMode ? 5 : 6);
            EXPECT_EQ(state.background, 2);
        }
    }
}

TEST_F(ScreenOutput, TextCellAttributesFromTheColours) {
    struct Case {
        int foreground;
        int background;
        std::uint8_t attribute;
    };
    // Light red on background 8 shows on black; foreground 16 is blinking black.
    const std::vector<Case> cases = {{7, 0, 0x07}, {12, 8, 0x0C}, {16, 0, 0x80}, {31, 15, 0xFF}};
    for (const auto& c : cases) {
        f.set_text_colour(c.foreground, c.background);
        f.move_cursor(1, 1);
        f.print_text("x", false);
        EXPECT_EQ(host.cell(1, 1), (Cell{'x', c.attribute}))
            << c.foreground << " on " << c.background;
    }
    // Text already on the screen keeps its colours.
    f.set_text_colour(10, 0);
    EXPECT_EQ(host.cell(1, 1).attribute, 0xFF);
}

TEST_F(ScreenOutput, NothingChangesWhileAnErrorAwaitsItsReport) {
    f.print_text("before", false);
    f.move_cursor(30, 1);  // error 5
    ASSERT_EQ(f.pending_error(), kErrorIllegalFunctionCall);
    const auto before = s();
    const auto version = f.screen_version();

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
    EXPECT_EQ((Cursor{after.row, after.column}), (Cursor{1, 7}));
    EXPECT_EQ(after.foreground, 7);
    EXPECT_EQ(after.view_bottom, 24);
    EXPECT_EQ(f.screen_version(), version);
    EXPECT_EQ(f.pending_error(), kErrorIllegalFunctionCall);
}

// ---- Control codes ----

TEST_F(ScreenOutput, ControlCodesMoveTheCursorWithoutDrawing) {
    struct Case {
        const char* text;
        Cursor from;
        Cursor to;
    };
    const std::vector<Case> cases = {
        {"\t", {5, 1}, {5, 9}},     {"\t", {5, 8}, {5, 9}},       {"\t", {5, 9}, {5, 17}},
        {"\t", {5, 73}, {5, 80}},   {"\n", {5, 40}, {6, 1}},      {"\r", {5, 40}, {6, 1}},
        {"\v", {5, 40}, {1, 1}},    {"\v", {25, 40}, {1, 1}},     {"\x1c", {5, 10}, {5, 11}},
        {"\x1c", {5, 80}, {6, 1}},  {"\x1c", {24, 80}, {24, 80}}, {"\x1c", {25, 80}, {25, 80}},
        {"\x1c", {25, 1}, {25, 2}}, {"\x1d", {5, 10}, {5, 9}},    {"\x1d", {5, 1}, {4, 80}},
        {"\x1d", {1, 1}, {1, 1}},   {"\x1d", {25, 1}, {25, 1}},   {"\x1d", {25, 5}, {25, 4}},
        {"\x1e", {5, 3}, {4, 3}},   {"\x1e", {1, 3}, {1, 3}},     {"\x1e", {25, 3}, {25, 3}},
        {"\x1f", {5, 3}, {6, 3}},   {"\x1f", {24, 3}, {24, 3}},   {"\x1f", {25, 3}, {25, 3}},
        {"\a", {5, 3}, {5, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.text[0]) << " from " << c.from);
        headless::HeadlessHost fresh_host;
        Facility& fresh = fresh_host.facility();
        fresh.move_cursor(c.from.row, c.from.column);
        fresh.print_text(c.text, false);
        const auto state = fresh_host.screen();
        EXPECT_EQ((Cursor{state.row, state.column}), c.to);
        // Only a tab leaves anything on the screen, and only blanks.
        EXPECT_EQ(state.cells, std::vector<Cell>(80 * 25, Cell{32, 7}));
    }
}

TEST_F(ScreenOutput, TabPaintsBlanksInTheCurrentAttribute) {
    f.print_text("abcdefghij", false);
    f.move_cursor(1, 3);
    f.set_text_colour(14, 1);
    f.print_text("\tZ", false);
    EXPECT_EQ(host.row_trimmed(1), "ab      Zj");
    EXPECT_EQ(host.cell(1, 3), (Cell{32, text_attribute(14, 1)}));
    EXPECT_EQ(host.cell(1, 8), (Cell{32, text_attribute(14, 1)}));

    // A tab that reaches the last column wraps before what follows.
    f.move_cursor(4, 75);
    f.print_text("\tY", false);
    EXPECT_EQ(host.cell(5, 1).code, 'Y');
    EXPECT_EQ(cursor(), (Cursor{5, 2}));
}

TEST_F(ScreenOutput, LineEndAfterANewlineCodeBreaksAgain) {
    f.move_cursor(3, 1);
    f.print_text("ab\n", true);
    EXPECT_EQ(cursor(), (Cursor{5, 1}));
    EXPECT_EQ(host.row_trimmed(3), "ab");
}

TEST_F(ScreenOutput, BellPausesAQuarterSecondOnTheVirtualClock) {
    const auto start = host.elapsed_ms();
    f.print_text("a\ab\a", false);
    EXPECT_EQ(host.elapsed_ms() - start, 500);
    EXPECT_EQ(host.row_trimmed(1), "ab");
}

TEST_F(ScreenOutput, FormFeedClearsAndOtherLowBytesAreGlyphs) {
    f.print_text("old text", true);
    f.set_text_colour(2, 4);
    f.print_text("x\fy\x01\x08\x1b", false);
    const auto state = s();
    EXPECT_EQ(host.row_text(1), std::string("y\x01\x08\x1b") + std::string(76, ' '));
    EXPECT_EQ(state.cell(1, 1).attribute, text_attribute(2, 4));
    EXPECT_EQ(state.cell(2, 1), (Cell{32, text_attribute(2, 4)}));
    EXPECT_EQ(cursor(), (Cursor{1, 5}));
}

// ---- Clearing and the view rows ----

TEST_F(ScreenOutput, ClearScreenUsesTheCurrentColours) {
    number_rows(25);
    f.set_text_colour(14, 9);
    f.clear_screen();
    EXPECT_EQ(s().cells, std::vector<Cell>(80 * 25, Cell{32, text_attribute(14, 1)}));
    EXPECT_EQ(cursor(), (Cursor{1, 1}));

    f.set_screen_mode(kGraphicsMode);
    f.print_text("text", false);
    f.set_text_colour(15, 4);
    f.clear_screen();
    EXPECT_EQ(s().pixels, std::vector<std::uint8_t>(640 * 480, 4));
    EXPECT_EQ(cursor(), (Cursor{1, 1}));
}

TEST_F(ScreenOutput, ClearScreenClearsAPendingWrap) {
    f.print_text(std::string(80, 'a'), false);
    f.clear_screen();
    f.print_text("b", false);
    EXPECT_EQ(host.row_trimmed(1), "b");
}

TEST_F(ScreenOutput, GraphicsClearStaysInsideTheViewport) {
    f.set_screen_mode(kGraphicsMode);
    f.set_viewport(0, 0, 639, 479, 6, std::nullopt);
    f.set_viewport(100, 50, 199, 60, std::nullopt, std::nullopt);
    f.clear_screen();
    const auto state = s();
    ASSERT_EQ(f.pending_error(), 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 100 && x <= 199 && y >= 50 && y <= 60;
            ASSERT_EQ(state.pixel(x, y), inside ? 0 : 6) << x << "," << y;
        }
}

TEST_F(ScreenOutput, NarrowedViewScrollsAndClearsOnlyItsRowsAndTheLastRow) {
    number_rows(25);
    f.set_text_view(5, 10);
    EXPECT_EQ(cursor(), (Cursor{5, 1}));
    f.move_cursor(10, 1);
    f.print_text("", true);
    EXPECT_EQ(host.row_trimmed(4), "row 4");
    EXPECT_EQ(host.row_trimmed(5), "row 6");
    EXPECT_EQ(host.row_trimmed(10), "");
    EXPECT_EQ(host.row_trimmed(11), "row 11");

    f.move_cursor(11, 1);  // between the view and the last row
    EXPECT_EQ(f.pending_error(), kErrorIllegalFunctionCall);
}

TEST_F(ScreenOutput, NarrowedViewClear) {
    number_rows(25);
    f.set_text_view(5, 10);
    f.clear_screen();
    for (int row = 1; row <= 25; ++row) {
        const bool cleared = (row >= 5 && row <= 10) || row == 25;
        EXPECT_EQ(host.row_trimmed(row), cleared ? "" : "row " + std::to_string(row));
    }
    EXPECT_EQ(cursor(), (Cursor{5, 1}));
}

TEST_F(ScreenOutput, TextViewLimits) {
    struct Case {
        int top;
        int bottom;
        bool allowed;
    };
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
        const Cursor want = c.allowed ? Cursor{c.top, 1} : Cursor{3, 3};
        EXPECT_EQ((Cursor{state.row, state.column}), want);
    }
}

// ---- Glyphs on the graphics screen ----

TEST_F(ScreenOutput, DegreeSignIsPaintedFromTheFontInBothModes) {
    ASSERT_NE(screen::glyph_row(248, 2) | screen::glyph_row(248, 3), 0) << "font not embedded";
    f.print_text("\xF8", false);
    EXPECT_EQ(host.cell(1, 1).code, 248);

    f.set_screen_mode(kGraphicsMode);
    // A tiny viewport elsewhere clips lines, not text.
    f.set_viewport(400, 40, 425, 41, std::nullopt, std::nullopt);
    f.set_text_colour(14, 2);
    f.move_cursor(3, 5);
    f.print_text("\xF8", false);
    f.set_text_colour(10, 0);
    f.move_cursor(30, 80);
    f.print_text("A", false);
    const auto state = s();
    EXPECT_TRUE(cell_shows(state, 3, 5, 248, 14, 2));
    EXPECT_TRUE(cell_shows(state, 30, 80, 'A', 10, 0));
    EXPECT_TRUE(state.pending_wrap);
    EXPECT_EQ(f.pending_error(), 0);
}

TEST_F(ScreenOutput, GraphicsTextCoversWhatLayBeneath) {
    f.set_screen_mode(kGraphicsMode);
    f.set_viewport(0, 0, 639, 479, 9, std::nullopt);
    f.move_cursor(2, 1);
    f.print_text("Hi", false);
    const auto state = s();
    EXPECT_TRUE(cell_shows(state, 2, 1, 'H', 15, 0));
    EXPECT_TRUE(cell_shows(state, 2, 2, 'i', 15, 0));
    EXPECT_EQ(state.pixel(16, 16), 9);
    EXPECT_EQ(state.pixel(0, 15), 9);
}

// ---- The presenter's view ----

TEST_F(ScreenOutput, SnapshotsTakenDuringModeChangesAndPrintingAreWhole) {
    std::atomic<bool> done{false};
    std::atomic<int> broken{0};
    std::thread presenter([&] {
        while (!done.load()) {
            const auto state = f.snapshot();
            const bool graphics = state.mode == kGraphicsMode;
            const bool whole = graphics ? state.pixels.size() == 640u * 480 && state.cells.empty()
                                        : state.cells.size() == 80u * 25 && state.pixels.empty();
            if (!whole || state.row < 1 || state.row > state.rows())
                broken.fetch_add(1);
        }
    });
    for (int pass = 0; pass < 20; ++pass) {
        f.set_screen_mode(pass % 2 ? kTextMode : kGraphicsMode);
        for (int line = 0; line < 40; ++line)
            f.print_text("scrolling text\a", true);
    }
    done.store(true);
    presenter.join();
    EXPECT_EQ(broken.load(), 0);
    EXPECT_EQ(f.pending_error(), 0);
}

}  // namespace
