#pragma once
// Reads a screenshot of the whole X screen back into the program's screen: logical
// pixels as palette indices, and text cells as characters with their colours, by
// matching each 8 x 16 cell against the code page 437 font.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row-major
    // The fewest bits of a colour channel in the pixels read (5 on a 16-bit screen): below
    // 8 a channel reads back only near the value drawn.
    int channel_bits = 8;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// A binary PPM (P6, maxval 255).
std::optional<Image> parse_ppm(const std::string& bytes);

// An X window dump as xwd writes it (ZPixmap, 16, 24 or 32 bits a pixel, true colour):
// read directly, it spares a conversion when the screen is read many times a second.
std::optional<Image> parse_xwd(const std::string& bytes);

// Either of the two, told apart by their first bytes.
std::optional<Image> parse_screenshot(const std::string& bytes);

// The logical picture (width x height, each a palette index or -1 for a colour outside
// the palette), sampled in the middle of each logical pixel's span, as a picture
// stretched over the box (x0, y0, w, h) of the screenshot would show it.
std::vector<int> sample_logical(const Image& shot, int width, int height, int x0, int y0, int w,
                                int h);

struct ReadCell {
    std::uint8_t code = 0;
    int foreground = -1;  // -1 when the cell shows one colour only
    int background = -1;
    bool matched = false;  // false when no glyph fits the cell's pixels
};

struct ReadScreen {
    int rows = 0;
    std::vector<ReadCell> cells;  // rows x 80
    const ReadCell& cell(int row, int column) const { return cells[(row - 1) * 80 + (column - 1)]; }
    std::string row_text(int row) const;     // 80 bytes; '?' where no glyph fits
    std::string row_trimmed(int row) const;  // without trailing blanks
};

// Cells of a 640-pixel-wide logical picture of `rows` text rows. A cell of one colour
// reads as a blank on that background; two colours read as the glyph that fits, with
// background 0 preferred where both readings fit.
ReadScreen read_cells(const std::vector<int>& logical, int rows);

// The screen shown over the box (x0, y0, w, h) of the screenshot, read as the text
// screen (25 rows) or the graphics screen (30 rows); with rows 0, as whichever of the
// two reads as text in more cells (the text screen when they tie).
ReadScreen read_screen(const Image& shot, int x0, int y0, int w, int h, int rows = 0);

}  // namespace e2e
