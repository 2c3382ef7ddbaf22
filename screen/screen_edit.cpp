// Colours, the cursor, the view rows and clearing: where and how text is printed next.
#include "screen_edit.h"

#include <algorithm>
#include <cstdint>

namespace screen::edit {

namespace {

// Foregrounds 16-31 are the blinking colours of the text screen.
int highest_foreground(const ScreenState& s) { return s.mode == kGraphicsMode ? 15 : 31; }

}  // namespace

Outcome set_text_colour(ScreenState& s, int foreground) {
    if (foreground < 0 || foreground > highest_foreground(s))
        return Outcome::Refused;
    s.foreground = foreground;
    return Outcome::Changed;
}

Outcome set_text_colour(ScreenState& s, int foreground, int background) {
    if (foreground < 0 || foreground > highest_foreground(s) || background < 0 || background > 15)
        return Outcome::Refused;
    s.foreground = foreground;
    // A text cell has three background bits, so 8-15 fold onto 0-7.
    s.background = s.mode == kGraphicsMode ? background : background & 7;
    return Outcome::Changed;
}

Outcome move_cursor(ScreenState& s, int row, int column) {
    const bool in_view = row >= s.view_top && row <= s.view_bottom;
    if ((!in_view && row != s.rows()) || column < 1 || column > kColumns)
        return Outcome::Refused;
    s.row = row;
    s.column = column;
    s.pending_wrap = false;
    return Outcome::Changed;
}

Outcome set_text_view(ScreenState& s, int top, int bottom) {
    if (top < 1 || top > bottom || bottom > s.rows())
        return Outcome::Refused;
    s.view_top = top;
    s.view_bottom = bottom;
    s.row = top;
    s.column = 1;
    s.pending_wrap = false;
    return Outcome::Changed;
}

void clear_screen(ScreenState& s) {
    if (s.mode == kGraphicsMode) {
        const auto background = static_cast<std::uint8_t>(s.background);
        if (!s.viewport) {
            std::fill(s.pixels.begin(), s.pixels.end(), background);
        } else {
            const Viewport& v = *s.viewport;
            for (int y = std::max(v.y1, 0); y <= std::min(v.y2, kGraphicsPixelHeight - 1); ++y)
                for (int x = std::max(v.x1, 0); x <= std::min(v.x2, kPixelWidth - 1); ++x)
                    s.pixel(x, y) = background;
        }
    } else {
        // Rows between the view and the last row (only with a narrowed view) stay.
        const Cell blank{32, text_attribute(s.foreground, s.background)};
        for (int row = 1; row <= s.rows(); ++row) {
            if ((row >= s.view_top && row <= s.view_bottom) || row == s.rows())
                std::fill_n(&s.cell(row, 1), kColumns, blank);
        }
    }
    s.row = s.view_top;
    s.column = 1;
    // The cursor now stands in column 1: a wrap left pending before would otherwise
    // push the next text onto the second row of the cleared screen.
    s.pending_wrap = false;
}

}  // namespace screen::edit
