#pragma once
// Whether a cell of a picture shows a glyph of the code page 437 font: the one comparison
// behind every test that reads text out of pixels. A picture is a row-major vector 640
// pixels wide, of palette indices or of 0xRRGGBB colours.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "font.h"
#include "screen_state.h"

namespace glyphs {

// The first pixel of a cell that differs from the glyph, from the cell's top left corner.
template <typename Colour>
struct Mismatch {
    int x = 0;
    int y = 0;
    Colour seen{};
    Colour wanted{};
};

// Compares the cell at (row, column), both from 1, with glyph `code` drawn in `ink` on
// `paper`, over the cell's first `pixel_rows` rows; nothing when the cell shows the glyph.
template <typename Picture, typename Colour>
std::optional<Mismatch<Colour>> glyph_mismatch(const Picture& picture, int row, int column,
                                               std::uint8_t code, Colour ink, Colour paper,
                                               int pixel_rows = screen::kCellHeight) {
    const int x0 = screen::kCellWidth * (column - 1);
    const int y0 = screen::kCellHeight * (row - 1);
    for (int y = 0; y < pixel_rows; ++y) {
        const std::uint8_t bits = screen::glyph_row(code, y);
        for (int x = 0; x < screen::kCellWidth; ++x) {
            const Colour wanted = (bits & (0x80 >> x)) ? ink : paper;
            const auto seen = static_cast<Colour>(
                picture[static_cast<std::size_t>(y0 + y) * screen::kPixelWidth + x0 + x]);
            if (seen != wanted)
                return Mismatch<Colour>{x, y, seen, wanted};
        }
    }
    return std::nullopt;
}

}  // namespace glyphs
