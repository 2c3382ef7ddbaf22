#pragma once
// The VGA 8 x 16 glyphs of code page 437, embedded into the binary at build time.
#include <array>
#include <cstdint>

namespace screen {

inline constexpr int kGlyphRows = 16;

// 256 glyphs in code page order, 16 rows each; bit 7 of a row is the leftmost pixel.
extern const std::array<std::uint8_t, 256 * 16> kFontGlyphs;

inline std::uint8_t glyph_row(std::uint8_t code, int row) {
    return kFontGlyphs[code * kGlyphRows + row];
}

}  // namespace screen
