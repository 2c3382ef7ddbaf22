/*
 * Builds a new picture from a screen state on each call and keeps nothing between calls. Graphics
 * pixels go straight through the palette, and the phase has no effect on them. Text cells are
 * first reduced to an ink and a paper colour, then painted one by one into the same buffer.
 */
#include "frame_render.h"

#include <cstddef>

#include "font.h"
#include "palette.h"

namespace screen {

namespace {

// The cursor is an underline over the last two pixel rows of its cell.
constexpr int kCursorFirstRow = 14;

void render_text(const ScreenState& state, FramePhase phase, std::vector<std::uint32_t>& out) {
    for (int row = 1; row <= state.rows(); ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const Cell cell = state.cell(row, column);
            const std::uint32_t background = kPaletteRgb[cell.background()];
            const bool hidden = cell.blinks() && !phase.blink_visible;
            // A hidden character is still painted, with ink equal to paper, so a cursor underline
            // on that cell disappears too.
            const std::uint32_t foreground = hidden ? background : kPaletteRgb[cell.foreground()];
            const bool cursor_here = state.cursor_visible && phase.cursor_visible &&
                                     row == state.row && column == state.column;
            paint_cell(out, row - 1, column - 1, cell.code, foreground, background, cursor_here);
        }
    }
}

}  // namespace

void paint_cell(std::vector<std::uint32_t>& frame, int row, int column, std::uint8_t code,
                std::uint32_t ink, std::uint32_t paper, bool underline) {
    for (int y = 0; y < kCellHeight; ++y) {
        std::uint8_t bits = glyph_row(code, y);
        if (underline && y >= kCursorFirstRow)
            bits = 0xFF;
        // Nothing here checks bounds, so the cell must lie inside the frame. Row 1, column 2, y 3
        // gives 19 * 640 + 16 = 12176.
        std::uint32_t* line = &frame[static_cast<std::size_t>(row * kCellHeight + y) * kPixelWidth +
                                     column * kCellWidth];
        for (int x = 0; x < kCellWidth; ++x)
            line[x] = (bits & (0x80 >> x)) ? ink : paper;
    }
}

std::vector<std::uint32_t> render_frame(const ScreenState& state, FramePhase phase) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kPixelWidth) * state.pixel_height());
    if (state.mode == kGraphicsMode) {
        // Pixels missing from the state stay 0, and the mask keeps the palette index within 0 to
        // 15.
        for (std::size_t i = 0; i < out.size() && i < state.pixels.size(); ++i)
            out[i] = kPaletteRgb[state.pixels[i] & 15];
    } else {
        render_text(state, phase, out);
    }
    return out;
}

}  // namespace screen
