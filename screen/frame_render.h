#pragma once
// Turns a screen into the picture a person sees: 0xRRGGBB pixels at the screen's own
// size (640 x 400 for the text screen, 640 x 480 for the graphics screen).
#include <cstdint>
#include <vector>

#include "screen_state.h"

namespace screen {

struct FramePhase {
    bool blink_visible = true;   // blinking characters show their foreground
    bool cursor_visible = true;  // the text cursor (during line input) is drawn
    bool operator==(const FramePhase&) const = default;
};

std::vector<std::uint32_t> render_frame(const ScreenState& state, FramePhase phase);

// Paints one character cell of a frame 640 pixels wide (row and column from 0): the
// glyph's pixels in ink, the rest in paper; `underline` fills the cursor's two rows.
void paint_cell(std::vector<std::uint32_t>& frame, int row, int column, std::uint8_t code,
                std::uint32_t ink, std::uint32_t paper, bool underline = false);

}  // namespace screen
