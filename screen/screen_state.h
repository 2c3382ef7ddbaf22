#pragma once
// The memory and state of the current screen: what a mode change replaces.
#include <cstdint>
#include <optional>
#include <vector>

#include "palette.h"

namespace screen {

inline constexpr int kColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kPixelWidth = 640;
inline constexpr int kGraphicsPixelHeight = 480;  // mode 12
inline constexpr int kTextPixelHeight = 400;      // mode 0 as presented
inline constexpr int kGraphicsMode = 12;
inline constexpr int kTextMode = 0;

// One cell of the text screen: a code page 437 byte and its attribute
// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
    std::uint8_t code = 32;
    std::uint8_t attribute = 7;

    int foreground() const { return attribute & 15; }
    int background() const { return (attribute >> 4) & 7; }
    bool blinks() const { return (attribute & 0x80) != 0; }
    bool operator==(const Cell&) const = default;
};

// A graphics viewport box, both corners included, x1 <= x2 and y1 <= y2.
struct Viewport {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Viewport&) const = default;
};

struct ScreenState {
    int mode = kTextMode;
    int foreground = colour::kLightGrey;
    int background = colour::kBlack;
    int row = 1;     // cursor, from 1
    int column = 1;  // cursor, from 1
    bool pending_wrap = false;
    int view_top = 1;
    int view_bottom = 24;
    std::optional<Viewport> viewport;  // mode 12 only; none means the whole screen
    bool cursor_visible = false;
    std::vector<Cell> cells;           // mode 0: rows() x 80, row-major
    std::vector<std::uint8_t> pixels;  // mode 12: 640 x 480 colour indices, row-major

    int rows() const { return mode == kGraphicsMode ? 30 : 25; }
    int pixel_height() const {
        return mode == kGraphicsMode ? kGraphicsPixelHeight : kTextPixelHeight;
    }
    Cell& cell(int row, int column) { return cells[(row - 1) * kColumns + (column - 1)]; }
    const Cell& cell(int row, int column) const {
        return cells[(row - 1) * kColumns + (column - 1)];
    }
    std::uint8_t& pixel(int x, int y) { return pixels[y * kPixelWidth + x]; }
    std::uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }

    // A fresh screen of the mode, as a mode change leaves it.
    static ScreenState fresh(int mode);
};

// The attribute of a printed character for the given colours.
inline std::uint8_t text_attribute(int foreground, int background) {
    return static_cast<std::uint8_t>((foreground & 16) * 8 + (background & 7) * 16 +
                                     (foreground & 15));
}

}  // namespace screen
