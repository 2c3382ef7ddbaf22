// The picture a person sees of a screen: blinking cells, the text cursor and the
// palette, rendered at the screen's own size.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <vector>

#include "frame_render.h"
#include "glyph_match.h"
#include "palette.h"

namespace {

using screen::FramePhase;
using screen::kPaletteRgb;
using screen::ScreenState;

using Frame = std::vector<std::uint32_t>;

// True when the cell at (row, column) shows glyph `code` in `ink` on `paper`, over its
// first `rows` pixel rows.
testing::AssertionResult shows_glyph(const Frame& frame, int row, int column, std::uint8_t code,
                                     std::uint32_t ink, std::uint32_t paper, int rows = 16) {
    const auto wrong = glyphs::glyph_mismatch(frame, row, column, code, ink, paper, rows);
    if (!wrong)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << std::hex << "pixel " << wrong->x << "," << wrong->y
                                       << " is " << wrong->seen << ", want " << wrong->wanted;
}

// Pixel (x, y) of the cell at (row, column).
std::uint32_t cell_pixel(const Frame& frame, int row, int column, int x, int y) {
    return frame[((row - 1) * 16 + y) * 640 + (column - 1) * 8 + x];
}

TEST(FrameRender, BlinkingCellsAlternateBetweenTheirForegroundAndBackground) {
    ScreenState state = ScreenState::fresh(screen::kTextMode);
    // Blinking light red on blue, and a steady cell of the same colours beside it.
    state.cell(5, 10) = {'A', 0x80 | 0x10 | 12};
    state.cell(5, 11) = {'A', 0x10 | 12};
    const struct {
        bool blink_visible;
        std::uint32_t blinking_ink;
    } phases[] = {{true, kPaletteRgb[12]}, {false, kPaletteRgb[1]}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.blink_visible ? "on phase" : "off phase");
        const auto frame = screen::render_frame(state, {phase.blink_visible, true});
        ASSERT_EQ(frame.size(), 640u * 400);
        EXPECT_TRUE(shows_glyph(frame, 5, 10, 'A', phase.blinking_ink, kPaletteRgb[1]));
        EXPECT_TRUE(shows_glyph(frame, 5, 11, 'A', kPaletteRgb[12], kPaletteRgb[1]));
    }
}

TEST(FrameRender, TextCursorShowsOnlyDuringLineInputAndInItsOnPhase) {
    ScreenState state = ScreenState::fresh(screen::kTextMode);
    state.cell(3, 9) = {'7', 14};
    state.row = 3;
    state.column = 9;
    const struct {
        bool cursor_in_state;
        bool cursor_phase;
        bool underline;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor_in_state << c.cursor_phase);
        state.cursor_visible = c.cursor_in_state;
        const Frame frame = screen::render_frame(state, {true, c.cursor_phase});
        // The glyph stays readable above the underline.
        EXPECT_TRUE(shows_glyph(frame, 3, 9, '7', kPaletteRgb[14], kPaletteRgb[0], 14));
        const bool underlined = cell_pixel(frame, 3, 9, 0, 14) == kPaletteRgb[14] &&
                                cell_pixel(frame, 3, 9, 7, 15) == kPaletteRgb[14] &&
                                cell_pixel(frame, 3, 9, 3, 14) == kPaletteRgb[14];
        EXPECT_EQ(underlined, c.underline);
    }
}

TEST(FrameRender, GraphicsPixelsGoThroughThePalette) {
    ScreenState state = ScreenState::fresh(screen::kGraphicsMode);
    for (int colour = 0; colour < 16; ++colour)
        state.pixel(colour, 479) = static_cast<std::uint8_t>(colour);
    const auto frame = screen::render_frame(state, {});
    ASSERT_EQ(frame.size(), 640u * 480);
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(frame[479 * 640 + colour], kPaletteRgb[colour]) << colour;
    EXPECT_EQ(kPaletteRgb[6], 0xAA5500u) << "brown, not dark yellow";
    EXPECT_EQ(kPaletteRgb[8], 0x555555u);
}

}  // namespace
