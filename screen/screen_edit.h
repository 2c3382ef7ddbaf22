#pragma once
// The edits of a screen: plain functions of its state, with no lock, no clock and no
// error of their own. The facility applies each one under its lock and turns a refusal
// into an illegal function call.
#include <optional>
#include <string_view>

#include "screen_state.h"

namespace screen::edit {

// What an edit did. A refused edit changed nothing; an unchanged one had nothing to do.
enum class Outcome { Changed, Unchanged, Refused };

// ---- Colours, the cursor, the view rows and clearing ----

// The foreground only (a text screen takes 0-31, 16-31 blinking; graphics 0-15).
Outcome set_text_colour(ScreenState& screen, int foreground);
// Both colours; a text cell keeps only the low three bits of the background.
Outcome set_text_colour(ScreenState& screen, int foreground, int background);
// Any row of the view or the last row, columns 1-80; clears a pending wrap.
Outcome move_cursor(ScreenState& screen, int row, int column);
// Rows between which printing scrolls; puts the cursor at the top one.
Outcome set_text_view(ScreenState& screen, int top, int bottom);
// The view rows and the last row (the viewport on the graphics screen) in the background
// colour, the cursor at column 1 of the top view row.
void clear_screen(ScreenState& screen);

// ---- Printing ----

// Column 1 of the next row, scrolling the view rows when that row lies below them.
void line_break(ScreenState& screen);
// Breaks the line first when the text would not fit on the rest of the row.
Outcome wrap_if_not_fitting(ScreenState& screen, std::string_view text);
// Prints `text` at the cursor, with the control codes, the wrap at the last column and
// the line end when `line_end` is set; but a bell (byte 7) draws nothing and stops the
// print right after it, so that the caller can pause with the screen as far as printed.
// Gives the text after that bell, to be printed next with the same line end, or nothing
// once the whole text and its line end are done.
std::optional<std::string_view> print_up_to_bell(ScreenState& screen, std::string_view text,
                                                 bool line_end);

// ---- Graphics (the graphics screen only) ----

// The viewport box from two corners, optionally filled and optionally outlined one
// pixel outside the box.
Outcome set_viewport(ScreenState& screen, int x1, int y1, int x2, int y2, std::optional<int> fill,
                     std::optional<int> border);
// A line between two points rounded to whole pixels, clipped to the viewport.
Outcome draw_line(ScreenState& screen, float x1, float y1, float x2, float y2, int colour);

}  // namespace screen::edit
