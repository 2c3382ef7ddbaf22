// The picture a person sees of a screen: blinking cells, the text cursor and the
// palette, rendered at the screen's own size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "font.h"
#include "frame_render.h"
#include "palette.h"

namespace {

using screen::FramePhase;
using screen::kPaletteRgb;
using screen::ScreenState;

// The 8 x 16 pixels of the cell at (row, column) as palette colours: ink or paper.
struct CellPicture {
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[y * 8 + x]; }
};

CellPicture picture_of(const std::vector<std::uint32_t>& frame, int row, int column) {
    CellPicture cell;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            cell.pixels.push_back(frame[((row - 1) * 16 + y) * 640 + (column - 1) * 8 + x]);
    return cell;
}

// True when the cell shows glyph `code` in `ink` on `paper`, over its first `rows` pixel rows.
testing::AssertionResult shows_glyph(const CellPicture& cell, std::uint8_t code, std::uint32_t ink,
                                     std::uint32_t paper, int rows = 16) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t want = (screen::glyph_row(code, y) & (0x80 >> x)) ? ink : paper;
            if (cell.at(x, y) != want)
                return testing::AssertionFailure() << std::hex << "pixel " << x << "," << y
                                                   << " is " << cell.at(x, y) << ", want " << want;
        }
    return testing::AssertionSuccess();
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
        EXPECT_TRUE(shows_glyph(picture_of(frame, 5, 10), 'A', phase.blinking_ink, kPaletteRgb[1]));
        EXPECT_TRUE(shows_glyph(picture_of(frame, 5, 11), 'A', kPaletteRgb[12], kPaletteRgb[1]));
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
        const auto cell = picture_of(screen::render_frame(state, {true, c.cursor_phase}), 3, 9);
        // The glyph stays readable above the underline.
        EXPECT_TRUE(shows_glyph(cell, '7', kPaletteRgb[14], kPaletteRgb[0], 14));
        const bool underlined = cell.at(0, 14) == kPaletteRgb[14] &&
                                cell.at(7, 15) == kPaletteRgb[14] &&
                                cell.at(3, 14) == kPaletteRgb[14];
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
