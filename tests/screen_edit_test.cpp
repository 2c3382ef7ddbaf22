// Printing, the cursor, colours, clearing and scrolling of both screens, as edits of a
// bare screen state: no facility, no host, and the rows read back as text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font.h"
#include "screen_edit.h"
#include "screen_text.h"

namespace {

namespace edit = screen::edit;
using screen::Cell;
using screen::kGraphicsMode;
using screen::kTextMode;
using screen::ScreenState;
using screen::text_attribute;
using Outcome = edit::Outcome;
using screen_text::Cursor;
using screen_text::cursor;
using screen_text::row_text;
using screen_text::row_trimmed;
using screen_text::shown;

// The text tests count on this start: 25 rows of 80 blanks in attribute 7, the cursor at 1,1, and
// view rows 1 to 24, which leaves row 25 outside the scrolling.
ScreenState text_screen() { return ScreenState::fresh(kTextMode); }
// The graphics counterpart: 640 by 480 pixels, read as 30 rows of 80 cells, with colour 15 on 0
// and view rows 1 to 29.
ScreenState graphics_screen() { return ScreenState::fresh(kGraphicsMode); }

// The whole print, bells and all; a bell only pauses, which is the facility's part.
void print(ScreenState& s, std::string_view text, bool line_end) {
    // The loop tests the optional, not the text. An empty rest means the bell was the last byte
    // and the line end is still to be done, so one more call is needed; nullopt means nothing is
    // left.
    for (std::optional<std::string_view> rest = text; rest;)
        rest = edit::print_up_to_bell(s, *rest, line_end);
}

void print_at(ScreenState& s, int row, int column, std::string_view text) {
    // A failed ASSERT returns from this helper alone, and the calling test goes on with nothing
    // printed. The move also drops a pending wrap, so the text starts exactly at the given cell.
    ASSERT_EQ(edit::move_cursor(s, row, column), Outcome::Changed);
    print(s, text, false);
}

// Each row's number as text, printed at its start.
void number_rows(ScreenState& s, int rows) {
    // No line end is printed, so numbering the bottom rows does not scroll the screen.
    for (int row = 1; row <= rows; ++row)
        print_at(s, row, 1, "row " + std::to_string(row));
}

// The pixels of one cell of the graphics screen match the glyph in the given colours.
testing::AssertionResult cell_shows(const ScreenState& state, int row, int column,
                                    std::uint8_t code, int foreground, int background) {
    for (int y = 0; y < screen::kCellHeight; ++y) {
        for (int x = 0; x < screen::kCellWidth; ++x) {
            // The leftmost pixel is the highest bit of the glyph's row: x 0 tests 0x80, x 3 tests
            // 0x10.
            const bool ink = screen::glyph_row(code, y) & (0x80 >> x);
            const int want = ink ? foreground : background;
            // Cells count from 1 and pixels from 0, so cell 3,5 has its top left pixel at 32,32.
            const int got = state.pixel(8 * (column - 1) + x, 16 * (row - 1) + y);
            if (got != want)
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " of cell " << row << "," << column << " is "
                       << got << ", want " << want;
        }
    }
    return testing::AssertionSuccess();
}

// ---- The pending wrap ----

TEST(PendingWrap, PrintAfterAFullRowWithoutLineEnd) {
    // Each case prints onto a row 3 that has just been filled. The cursor then still stands on
    // column 80, and the break to row 4 is owed to whatever is printed next.
    struct Case {
        const char* name;
        std::string text;
        bool line_end;
        Cursor cursor;
        bool pending_wrap;
    };
    // An empty text with a line end uses up the owed break and makes no second one: 4,1. With "ab"
    // the owed break leads to row 4 and the line end to row 5. The code \x1c first breaks to 4,1
    // and then moves right to 4,2.
    const std::vector<Case> cases = {
        {"nothing", "", false, {3, 80}, true},
        {"line end alone breaks once", "", true, {4, 1}, false},
        {"text starts the next row", "ab", false, {4, 3}, false},
        {"text with line end", "ab", true, {5, 1}, false},
        {"a control code also breaks first", "\x1c", false, {4, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenState s = text_screen();
        print_at(s, 3, 1, std::string(80, 'x'));
        ASSERT_TRUE(s.pending_wrap);
        print(s, c.text, c.line_end);
        EXPECT_EQ(cursor(s), c.cursor);
        EXPECT_EQ(s.pending_wrap, c.pending_wrap);
        // Whatever follows, the full row must stay as it was, neither overwritten nor scrolled.
        EXPECT_EQ(row_text(s, 3), std::string(80, 'x'));
        if (c.text == "ab") {
            EXPECT_EQ(row_trimmed(s, 4), "ab");
        }
    }
}

TEST(PendingWrap, FullRowWithLineEndBreaksOnceAndALongerTextWraps) {
    ScreenState s = text_screen();
    print(s, std::string(80, 'a'), true);
    EXPECT_EQ(cursor(s), (Cursor{2, 1}));
    EXPECT_FALSE(s.pending_wrap);

    // Starts at 2,1, so the 80 letters fill row 2 exactly. Only the c forces the break, and it
    // lands at 3,1 with the cursor after it.
    print(s, std::string(80, 'b') + "c", false);
    EXPECT_EQ(row_text(s, 2), std::string(80, 'b'));
    EXPECT_EQ(row_trimmed(s, 3), "c");
    EXPECT_EQ(cursor(s), (Cursor{3, 2}));
}

TEST(PendingWrap, MoveCursorClearsIt) {
    ScreenState s = text_screen();
    print(s, std::string(80, 'a'), false);
    // Moves to the very cell where the cursor already stands, so it is the move itself, not a
    // change of place, that has to drop the wrap.
    edit::move_cursor(s, 1, 80);
    EXPECT_FALSE(s.pending_wrap);
    print(s, "z", false);  // over the last cell, not on the next row
    EXPECT_EQ(s.cell(1, 80).code, 'z');
    EXPECT_EQ(row_trimmed(s, 2), "");
    EXPECT_TRUE(s.pending_wrap);
}

// A full bottom row scrolls only when something more is printed.
TEST(PendingWrap, OnTheBottomViewRowTheScrollWaitsForTheNextPrint) {
    ScreenState s = text_screen();
    print_at(s, 1, 1, "top");
    print_at(s, 24, 1, std::string(80, 'f'));
    // One line for each row down to the last with text: "top", 22 empty rows, then the full row
    // 24. The blank row 25 is left out.
    EXPECT_EQ(shown(s), "top\n" + std::string(22, '\n') + std::string(80, 'f') + "\n");
    EXPECT_EQ(cursor(s), (Cursor{24, 80}));

    print(s, "next", false);
    // The owed break scrolled once: "top" is gone, the full row moved up to 23, and the new text
    // stands on row 24.
    EXPECT_EQ(shown(s), std::string(22, '\n') + std::string(80, 'f') + "\nnext\n");
    EXPECT_EQ(cursor(s), (Cursor{24, 5}));
}

TEST(WrapIfNotFitting, BreaksOnlyWhatWouldRunPastTheRow) {
    struct Case {
        int column;
        std::size_t length;
        Cursor after;
        Outcome outcome;
    };
    // Text of 20 from column 70 would end at 89, so the line breaks; from column 61 it ends at 80
    // and just fits. Text of 100 from column 1 stays put, because it is already at the start of a
    // row and a break would gain nothing.
    const std::vector<Case> cases = {
        {70, 20, {6, 1}, Outcome::Changed},   {61, 20, {5, 61}, Outcome::Unchanged},
        {1, 100, {5, 1}, Outcome::Unchanged}, {80, 1, {5, 80}, Outcome::Unchanged},
        {80, 2, {6, 1}, Outcome::Changed},
    };
    ScreenState s = text_screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " length " << c.length);
        // One screen serves all the cases: the operation moves the cursor and prints nothing, and
        // this move puts it back on row 5.
        edit::move_cursor(s, 5, c.column);
        EXPECT_EQ(edit::wrap_if_not_fitting(s, std::string(c.length, 'w')), c.outcome);
        EXPECT_EQ(cursor(s), c.after);
    }

    // A pending wrap breaks the line on the next print instead.
    print_at(s, 5, 1, std::string(80, 'p'));
    // The cursor is on column 80, where eleven letters would not fit, yet nothing may change. A
    // break here and another owed by the print would leave an empty row.
    EXPECT_EQ(edit::wrap_if_not_fitting(s, "long enough"), Outcome::Unchanged);
    EXPECT_EQ(cursor(s), (Cursor{5, 80}));
    print(s, "q", false);
    EXPECT_EQ(cursor(s), (Cursor{6, 2}));
}

// ---- Scrolling ----

TEST(Scrolling, TextScreenScrollsItsViewRowsAndKeepsTheLastRow) {
    // Row 24 is the bottom of the view and row 25 lies below it. A break from either scrolls once
    // and ends at 24,1.
    for (int start_row : {24, 25}) {
        SCOPED_TRACE(testing::Message() << "line break from row " << start_row);
        ScreenState s = text_screen();
        number_rows(s, 25);
        // Set after the numbering, so the blanks of the new row can be told from older cells,
        // which have attribute 7.
        edit::set_text_colour(s, 14, 1);
        edit::move_cursor(s, start_row, 10);
        edit::line_break(s);
        for (int row = 1; row <= 23; ++row)
            EXPECT_EQ(row_trimmed(s, row), "row " + std::to_string(row + 1));
        for (int column = 1; column <= 80; ++column)
            ASSERT_EQ(s.cell(24, column), (Cell{32, text_attribute(14, 1)}));
        EXPECT_EQ(row_trimmed(s, 25), "row 25");
        EXPECT_EQ(cursor(s), (Cursor{24, 1}));
    }
}

TEST(Scrolling, TextWrappingOffTheBottomViewRowScrolls) {
    ScreenState s = text_screen();
    number_rows(s, 25);
    // "ab" takes columns 79 and 80. The c then needs a new row, so row 24 moves up to 23 with "ab"
    // at its end, and "cd" starts the fresh row 24.
    print_at(s, 24, 79, "abcd");
    EXPECT_EQ(row_trimmed(s, 1), "row 2");
    EXPECT_EQ(row_text(s, 23), "row 24" + std::string(72, ' ') + "ab");
    EXPECT_EQ(row_trimmed(s, 24), "cd");
    EXPECT_EQ(row_trimmed(s, 25), "row 25");
    EXPECT_EQ(cursor(s), (Cursor{24, 3}));

    // The line end scrolls once more.
    print(s, "", true);
    EXPECT_EQ(row_trimmed(s, 23), "cd");
    EXPECT_EQ(row_trimmed(s, 24), "");
    EXPECT_EQ(cursor(s), (Cursor{24, 1}));
}

TEST(Scrolling, GraphicsScreenScrollsSixteenPixelBandsGraphicsIncluded) {
    for (int start_row : {29, 30}) {
        SCOPED_TRACE(testing::Message() << "line break from row " << start_row);
        ScreenState s = graphics_screen();
        // A coloured cell on every row, and a filled box that spans several bands.
        for (int row = 1; row <= 30; ++row) {
            // Over rows 1 to 30 the foreground runs within 1 to 15 and the background within 0 to
            // 15, and the two differ on each row, so a band that ends up in the wrong place shows.
            ASSERT_EQ(edit::set_text_colour(s, row % 15 + 1, row % 16), Outcome::Changed);
            print_at(s, row, row, "#");
        }
        // Columns 1 to 30 end at pixel 239, so the box at 300 to 340 touches no text. Its edges at
        // 5 and 475 lie inside bands, not on their borders. The viewport stays set, and the scroll
        // must still move the pixels outside it.
        ASSERT_EQ(edit::set_viewport(s, 300, 5, 340, 475, 9, std::nullopt), Outcome::Changed);
        ASSERT_EQ(edit::set_text_colour(s, 7, 3), Outcome::Changed);
        // A copy from before the break; the expected picture is worked out from it pixel by pixel.
        const ScreenState before = s;
        ASSERT_EQ(edit::move_cursor(s, start_row, 5), Outcome::Changed);
        edit::line_break(s);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                int want = before.pixel(x, y);
                // Bands 1 to 28, pixel rows 0 to 447, take what was 16 rows lower. Band 29, rows
                // 448 to 463, gets the current background 3. Band 30, from row 464, keeps its
                // pixels.
                if (y < 28 * 16)
                    want = before.pixel(x, y + 16);
                else if (y < 29 * 16)
                    want = 3;
                ASSERT_EQ(s.pixel(x, y), want) << "at " << x << "," << y;
            }
        }
        EXPECT_EQ(cursor(s), (Cursor{29, 1}));
    }
}

// ---- Colours ----

TEST(Colours, TextCellAttributesFromTheColours) {
    // The low four bits hold the foreground, the next three the background without its highest
    // bit, and the top bit is set for foregrounds from 16 up. So 31 on 15 gives 15, 7 and the top
    // bit, 0xFF, while 12 on 8 gives 0x0C.
    struct Case {
        int foreground;
        int background;
        std::uint8_t attribute;
    };
    // Light red on background 8 shows on black; foreground 16 is blinking black.
    const std::vector<Case> cases = {{7, 0, 0x07}, {12, 8, 0x0C}, {16, 0, 0x80}, {31, 15, 0xFF}};
    ScreenState s = text_screen();
    for (const auto& c : cases) {
        edit::set_text_colour(s, c.foreground, c.background);
        print_at(s, 1, 1, "x");
        EXPECT_EQ(s.cell(1, 1), (Cell{'x', c.attribute})) << c.foreground << " on " << c.background;
    }
    // Text already on the screen keeps its colours.
    edit::set_text_colour(s, 10, 0);
    // The cell still has the last case's attribute, since a new colour applies only to what is
    // printed later.
    EXPECT_EQ(s.cell(1, 1).attribute, 0xFF);
}

// ---- Control codes ----

TEST(ControlCodes, MoveTheCursorWithoutDrawing) {
    // One code printed from a given cell, and the cell where the cursor must end.
    struct Case {
        const char* text;
        Cursor from;
        Cursor to;
    };
    // Tab stops are at 9, 17 and so on; from 73 the next would be 81, so the cursor stays at 80.
    // The left and right codes cross from row to row, but stop at the view's first and last cells.
    // On row 25 they stay in that row, and the up and down codes do nothing there.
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
        ScreenState s = text_screen();
        print_at(s, c.from.row, c.from.column, c.text);
        EXPECT_EQ(cursor(s), c.to);
        // Only a tab leaves anything on the screen, and only blanks.
        EXPECT_EQ(s.cells, std::vector<Cell>(80 * 25, Cell{32, 7}));
    }
}

TEST(ControlCodes, TabPaintsBlanksInTheCurrentAttribute) {
    ScreenState s = text_screen();
    print(s, "abcdefghij", false);
    edit::move_cursor(s, 1, 3);
    edit::set_text_colour(s, 14, 1);
    // The tab runs from column 3 to the stop at 9 and blanks columns 3 to 8, the letters c to h.
    // The Z then replaces the i, and the j at column 10 remains.
    print(s, "\tZ", false);
    EXPECT_EQ(row_trimmed(s, 1), "ab      Zj");
    EXPECT_EQ(s.cell(1, 3), (Cell{32, text_attribute(14, 1)}));
    EXPECT_EQ(s.cell(1, 8), (Cell{32, text_attribute(14, 1)}));

    // A tab that reaches the last column wraps before what follows.
    print_at(s, 4, 75, "\tY");
    EXPECT_EQ(s.cell(5, 1).code, 'Y');
    EXPECT_EQ(cursor(s), (Cursor{5, 2}));
}

TEST(ControlCodes, LineEndAfterANewlineCodeBreaksAgain) {
    ScreenState s = text_screen();
    edit::move_cursor(s, 3, 1);
    // The newline code moves to 4,1 and leaves no wrap pending, so the line end is a break of its
    // own and leads to 5,1. A full row differs: there the line end only completes the break
    // already owed.
    print(s, "ab\n", true);
    EXPECT_EQ(cursor(s), (Cursor{5, 1}));
    EXPECT_EQ(row_trimmed(s, 3), "ab");
}

TEST(ControlCodes, FormFeedClearsAndOtherLowBytesAreGlyphs) {
    ScreenState s = text_screen();
    print(s, "old text", true);
    edit::set_text_colour(s, 2, 4);
    // The form feed wipes "old text" and the x and goes home, so the y lands at 1,1. The three low
    // bytes after it take one cell each, which puts the cursor at column 5.
    print(s, "x\fy\x01\x08\x1b", false);
    EXPECT_EQ(row_text(s, 1), std::string("y\x01\x08\x1b") + std::string(76, ' '));
    EXPECT_EQ(s.cell(1, 1).attribute, text_attribute(2, 4));
    // Row 2 had no text, so its attribute shows that the clear painted in the new colours.
    EXPECT_EQ(s.cell(2, 1), (Cell{32, text_attribute(2, 4)}));
    EXPECT_EQ(cursor(s), (Cursor{1, 5}));
}

// ---- The bell ----

// The print stops after each bell with the screen as far as printed, and goes on from
// there with the rest of the text and the same line end.
TEST(Bell, StopsThePrintRightAfterItAndGivesTheRest) {
    ScreenState s = text_screen();
    // The bell itself is used up and not returned. The line end is not done yet although it was
    // asked for: the cursor stays at 1,3, behind the text.
    EXPECT_EQ(edit::print_up_to_bell(s, "ab\acd\a", true), "cd\a");
    EXPECT_EQ(shown(s), "ab\n");
    EXPECT_EQ(cursor(s), (Cursor{1, 3}));
    // An empty rest is not the end: the bell was the last byte and the line end is still owed.
    EXPECT_EQ(edit::print_up_to_bell(s, "cd\a", true), "");
    EXPECT_EQ(shown(s), "abcd\n");
    EXPECT_EQ(cursor(s), (Cursor{1, 5}));
    // With no bell left, this call does the line end and returns nullopt, which is what ends a
    // caller's loop.
    EXPECT_EQ(edit::print_up_to_bell(s, "", true), std::nullopt);
    EXPECT_EQ(cursor(s), (Cursor{2, 1}));
}

// A row filled before a bell breaks at once, since a byte follows; the bell is then
// the last thing done, so the line end breaks once more.
TEST(Bell, AfterAFullRowTheLineEndStillBreaks) {
    // The bell forces the owed break, so the cursor is at 2,1 before any line end is handled. With
    // a line end it goes on to 3,1, where the same row without a bell would have stopped at 2,1.
    struct Case {
        const char* name;
        bool line_end;
        Cursor cursor;
    };
    for (const Case c : {Case{"with a line end", true, {3, 1}}, Case{"without", false, {2, 1}}}) {
        SCOPED_TRACE(c.name);
        ScreenState s = text_screen();
        print(s, std::string(80, 'x') + "\a", c.line_end);
        EXPECT_EQ(shown(s), std::string(80, 'x') + "\n");
        EXPECT_EQ(cursor(s), c.cursor);
        EXPECT_FALSE(s.pending_wrap);
    }
}

// ---- Clearing and the view rows ----

TEST(Clear, UsesTheCurrentColours) {
    ScreenState s = text_screen();
    number_rows(s, 25);
    // The text screen keeps only the low three bits of a background, so 9 is stored as 1, the
    // value expected below.
    edit::set_text_colour(s, 14, 9);
    edit::clear_screen(s);
    EXPECT_EQ(s.cells, std::vector<Cell>(80 * 25, Cell{32, text_attribute(14, 1)}));
    EXPECT_EQ(cursor(s), (Cursor{1, 1}));

    s = graphics_screen();
    print(s, "text", false);
    edit::set_text_colour(s, 15, 4);
    edit::clear_screen(s);
    // With no viewport set, a graphics clear fills all the pixels with the background colour.
    EXPECT_EQ(s.pixels, std::vector<std::uint8_t>(640 * 480, 4));
    EXPECT_EQ(cursor(s), (Cursor{1, 1}));
}

TEST(Clear, ClearsAPendingWrap) {
    ScreenState s = text_screen();
    print(s, std::string(80, 'a'), false);
    edit::clear_screen(s);
    // Lands at 1,1; had the clear kept the owed wrap, the b would start row 2.
    print(s, "b", false);
    EXPECT_EQ(shown(s), "b\n");
}

TEST(Clear, GraphicsClearStaysInsideTheViewport) {
    ScreenState s = graphics_screen();
    // Paints the whole screen in colour 6 first. The second viewport is set without a fill, so its
    // inside is still 6 until the clear turns it to background 0.
    ASSERT_EQ(edit::set_viewport(s, 0, 0, 639, 479, 6, std::nullopt), Outcome::Changed);
    ASSERT_EQ(edit::set_viewport(s, 100, 50, 199, 60, std::nullopt, std::nullopt),
              Outcome::Changed);
    edit::clear_screen(s);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Both corners of a viewport belong to it, so the cleared area is 100 pixels wide and
            // 11 high.
            const bool inside = x >= 100 && x <= 199 && y >= 50 && y <= 60;
            ASSERT_EQ(s.pixel(x, y), inside ? 0 : 6) << x << "," << y;
        }
}

TEST(TextView, NarrowedViewScrollsOnlyItsRowsAndRefusesTheRowsBelowIt) {
    ScreenState s = text_screen();
    number_rows(s, 25);
    EXPECT_EQ(edit::set_text_view(s, 5, 10), Outcome::Changed);
    // Setting the view also sends the cursor to the first cell of its top row.
    EXPECT_EQ(cursor(s), (Cursor{5, 1}));
    edit::move_cursor(s, 10, 1);
    // The cursor is on the view's bottom row, so the line end scrolls rows 5 to 10 alone: "row 5"
    // drops out, and rows 4 and 11 stay.
    print(s, "", true);
    EXPECT_EQ(row_trimmed(s, 4), "row 4");
    EXPECT_EQ(row_trimmed(s, 5), "row 6");
    EXPECT_EQ(row_trimmed(s, 10), "");
    EXPECT_EQ(row_trimmed(s, 11), "row 11");

    // Between the view and the last row.
    EXPECT_EQ(edit::move_cursor(s, 11, 1), Outcome::Refused);
    EXPECT_EQ(cursor(s), (Cursor{10, 1}));
}

TEST(TextView, NarrowedViewClearsOnlyItsRowsAndTheLastRow) {
    ScreenState s = text_screen();
    number_rows(s, 25);
    edit::set_text_view(s, 5, 10);
    edit::clear_screen(s);
    for (int row = 1; row <= 25; ++row) {
        // Row 25 is cleared together with the view although it lies outside it; rows 1 to 4 and 11
        // to 24 keep their text.
        const bool cleared = (row >= 5 && row <= 10) || row == 25;
        EXPECT_EQ(row_trimmed(s, row), cleared ? "" : "row " + std::to_string(row));
    }
    EXPECT_EQ(cursor(s), (Cursor{5, 1}));
}

// ---- Glyphs on the graphics screen ----

TEST(Glyphs, DegreeSignIsPaintedFromTheFontInBothModes) {
    // cell_shows takes its expected pixels from the same font, so a blank glyph would match a
    // blank cell. This check makes sure there is ink to compare.
    ASSERT_NE(screen::glyph_row(248, 2) | screen::glyph_row(248, 3), 0) << "font not embedded";
    ScreenState s = text_screen();
    print(s, "\xF8", false);
    EXPECT_EQ(s.cell(1, 1).code, 248);

    s = graphics_screen();
    // A tiny viewport elsewhere clips lines, not text.
    ASSERT_EQ(edit::set_viewport(s, 400, 40, 425, 41, std::nullopt, std::nullopt),
              Outcome::Changed);
    ASSERT_EQ(edit::set_text_colour(s, 14, 2), Outcome::Changed);
    print_at(s, 3, 5, "\xF8");
    ASSERT_EQ(edit::set_text_colour(s, 10, 0), Outcome::Changed);
    // The last cell of the screen, on the row below the view: filling it leaves a wrap pending and
    // scrolls nothing, so the degree sign on row 3 stays in place.
    print_at(s, 30, 80, "A");
    EXPECT_TRUE(cell_shows(s, 3, 5, 248, 14, 2));
    EXPECT_TRUE(cell_shows(s, 30, 80, 'A', 10, 0));
    EXPECT_TRUE(s.pending_wrap);
}

TEST(Glyphs, GraphicsTextCoversWhatLayBeneath) {
    ScreenState s = graphics_screen();
    edit::set_viewport(s, 0, 0, 639, 479, 9, std::nullopt);
    // The two glyphs cover pixels 0 to 15 across and 16 to 31 down, background included, so none
    // of the box shows through.
    print_at(s, 2, 1, "Hi");
    EXPECT_TRUE(cell_shows(s, 2, 1, 'H', 15, 0));
    EXPECT_TRUE(cell_shows(s, 2, 2, 'i', 15, 0));
    // The first pixel to the right of the text and, in the next check, the last one above it: the
    // glyphs must paint nothing beyond their own cells.
    EXPECT_EQ(s.pixel(16, 16), 9);
    EXPECT_EQ(s.pixel(0, 15), 9);
}

}  // namespace
