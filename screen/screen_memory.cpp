// Writing into the current screen's memory: drawing one character, clearing, line
// breaks and scrolling the view rows. The caller holds the screen lock.
#include <algorithm>
#include <cstring>

#include "facility.h"
#include "font.h"

namespace screen {

void Facility::draw_byte_locked(std::uint8_t byte) {
    ScreenState& s = screen_;
    if (s.mode != kGraphicsMode) {
        s.cell(s.row, s.column) = {byte, text_attribute(s.foreground, s.background)};
        return;
    }
    // The whole cell is painted, so text replaces whatever graphics lay beneath it;
    // the graphics viewport does not clip text.
    const int x0 = kCellWidth * (s.column - 1);
    const int y0 = kCellHeight * (s.row - 1);
    const auto foreground = static_cast<std::uint8_t>(s.foreground);
    const auto background = static_cast<std::uint8_t>(s.background);
    for (int y = 0; y < kCellHeight; ++y) {
        const std::uint8_t bits = glyph_row(byte, y);
        for (int x = 0; x < kCellWidth; ++x)
            s.pixel(x0 + x, y0 + y) = (bits & (0x80 >> x)) ? foreground : background;
    }
}

void Facility::clear_screen_locked() {
    ScreenState& s = screen_;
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

void Facility::line_break_locked() {
    ScreenState& s = screen_;
    s.row += 1;
    s.column = 1;
    s.pending_wrap = false;
    if (s.row > s.view_bottom) {
        scroll_view_locked();
        s.row = s.view_bottom;
    }
}

void Facility::scroll_view_locked() {
    ScreenState& s = screen_;
    const int top = s.view_top;
    const int bottom = s.view_bottom;
    if (s.mode == kGraphicsMode) {
        // Whole 16-pixel bands move, graphics included.
        const std::size_t band = static_cast<std::size_t>(kCellHeight) * kPixelWidth;
        std::uint8_t* first = &s.pixel(0, kCellHeight * (top - 1));
        std::memmove(first, first + band, band * (bottom - top));
        std::fill_n(&s.pixel(0, kCellHeight * (bottom - 1)), band,
                    static_cast<std::uint8_t>(s.background));
    } else {
        Cell* first = &s.cell(top, 1);
        std::copy(first + kColumns, first + kColumns * (bottom - top + 1), first);
        std::fill_n(&s.cell(bottom, 1), kColumns,
                    Cell{32, text_attribute(s.foreground, s.background)});
    }
}

}  // namespace screen
