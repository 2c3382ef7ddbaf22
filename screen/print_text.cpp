// Printing at the cursor: drawn bytes, the control codes, the wrap at the last column,
// the line end, and the scrolling of the view rows that a line break can bring.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "font.h"
#include "keys.h"
#include "screen_edit.h"

namespace screen::edit {

namespace {

bool in_view(const ScreenState& s) { return s.row >= s.view_top && s.row <= s.view_bottom; }

// A glyph into the cursor's cell, in the current colours; the column stays.
void draw_byte(ScreenState& s, std::uint8_t byte) {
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

// The view rows move up one text row; the bottom one comes back blank.
void scroll_view(ScreenState& s) {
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

// The cursor codes: they move the cursor and never scroll.
void move_for_code(ScreenState& s, std::uint8_t code) {
    switch (code) {
        case control::kCursorHome:
            s.row = s.view_top;
            s.column = 1;
            break;
        case control::kCursorRight:
            if (s.column < kColumns) {
                ++s.column;
            } else if (s.row < s.view_bottom) {
                ++s.row;
                s.column = 1;
            }
            break;
        case control::kCursorLeft:
            if (s.column > 1) {
                --s.column;
            } else if (s.row > s.view_top && s.row <= s.view_bottom) {
                --s.row;
                s.column = kColumns;
            }
            break;
        case control::kCursorUp:
            if (in_view(s) && s.row > s.view_top)
                --s.row;
            break;
        case control::kCursorDown:
            if (in_view(s) && s.row < s.view_bottom)
                ++s.row;
            break;
        default:
            break;
    }
}

}  // namespace

void line_break(ScreenState& s) {
    s.row += 1;
    s.column = 1;
    s.pending_wrap = false;
    if (s.row > s.view_bottom) {
        scroll_view(s);
        s.row = s.view_bottom;
    }
}

Outcome wrap_if_not_fitting(ScreenState& s, std::string_view text) {
    const auto length = static_cast<long>(text.size());
    if (s.pending_wrap || s.column == 1 || s.column + length - 1 <= kColumns)
        return Outcome::Unchanged;
    line_break(s);
    return Outcome::Changed;
}

std::optional<std::string_view> print_up_to_bell(ScreenState& s, std::string_view text,
                                                 bool line_end) {
    // An empty text without a line end leaves even a pending wrap alone.
    if (text.empty() && !line_end)
        return std::nullopt;
    if (s.pending_wrap) {
        // An empty text with a line end just takes the one line break at the end.
        s.pending_wrap = false;
        if (!text.empty())
            line_break(s);
    }

    // Whether the last thing done was the break of a row that filled up; the line end
    // then adds no second break. A bell in between counts as the last thing done.
    bool broke_full_row = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        const bool more_follow = i + 1 < text.size();
        broke_full_row = false;

        // Paints a blank or a glyph and moves on, wrapping after the last column. With
        // more bytes to come a row never stays full, so no wrap is pending at a bell.
        auto draw = [&](std::uint8_t code) {
            draw_byte(s, code);
            if (++s.column <= kColumns)
                return;
            if (more_follow || line_end) {
                line_break(s);
                broke_full_row = true;
            } else {
                s.column = kColumns;
                s.pending_wrap = true;
            }
        };

        switch (byte) {
            case control::kBell:
                return text.substr(i + 1);
            case control::kTab: {
                // Blanks through the next column that is a multiple of 8; the last
                // column is one, so a tab never runs past it.
                int column = 0;
                do {
                    column = s.column;
                    draw(' ');
                } while (column % 8 != 0);
                break;
            }
            case control::kLineFeed:
            case control::kEnter:
                line_break(s);
                break;
            case control::kClearScreen:
                clear_screen(s);
                break;
            case control::kCursorHome:
            case control::kCursorRight:
            case control::kCursorLeft:
            case control::kCursorUp:
            case control::kCursorDown:
                move_for_code(s, byte);
                break;
            default:
                draw(byte);
                break;
        }
    }
    if (line_end && !broke_full_row)
        line_break(s);
    return std::nullopt;
}

}  // namespace screen::edit
