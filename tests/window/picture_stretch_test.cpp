// The sharp stretch of the picture without a display: the one nearest mapping, the
// cells found changed between two frames, cell redraws that leave exactly the pixels of
// a whole redraw, and the palette in the pixels of each screen depth.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "changed_cells.h"
#include "frame_render.h"
#include "nearest_map.h"
#include "palette.h"
#include "pixel_format.h"
#include "sharp_picture.h"

namespace {

using app::Box;
using app::CellRun;

// Checks fixed points of the mapping by hand-worked values, through both the free function and
// NearestAxis, so the two cannot drift apart. The rest of the file uses nearest_source as its
// yardstick for whole pictures.
TEST(NearestMapping, ShowsTheSourcePixelUnderEachTargetPixelsCentre) {
    struct Case {
        int source, target, at, expected;
    };
    // Each expected value is (at + 0.5) x source / target, rounded down. For 640 over 1280, target
    // 2 gives 2.5 x 640 / 1280 = 1.25, so source 1. For 640 over 300, target 0 gives 0.5 x 640 /
    // 300 = 1.07, so source 0 is never shown.
    const Case cases[] =
        {
            {640, 1280, 0, 0},     {640, 1280, 1, 0},
            {640, 1280, 2, 1},     {640, 1280, 1279, 639},
            {400, 1080, 12, 4},    {400, 1080, 13, 5},  // 13.5 x 400 / 1080 is 5 exactly
            {640, 1366, 683, 320}, {640, 1366, 1365, 639},
            {640, 640, 123, 123},                         // a window of the picture's size
            {640, 300, 0, 1},      {640, 300, 299, 638},  // shrinking skips source pixels
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " over " + std::to_string(c.target) + ", at " +
                     std::to_string(c.at));
        EXPECT_EQ(app::nearest_source(c.at, c.source, c.target), c.expected);
        EXPECT_EQ(app::NearestAxis(c.source, c.target).source_of(c.at), c.expected);
    }
}

// Walks the source pixels in order and requires each span to start where the one before ended, so
// targets_of leaves no gap and no overlap and is the exact inverse of nearest_source.
TEST(NearestMapping, TargetsOfEachSourcePixelTileTheTargetInOrder) {
    const std::pair<int, int> sizes[] = {{640, 1366}, {400, 768}, {400, 1080}, {480, 2160},
                                         {640, 1228}, {400, 400}, {640, 300}};
    for (const auto& [source, target] : sizes) {
        SCOPED_TRACE(std::to_string(source) + " over " + std::to_string(target));
        const app::NearestAxis axis(source, target);
        int next = 0;
        for (int s = 0; s < source; ++s) {
            // When shrinking, a skipped source pixel has an empty span, which must still sit at
            // the running position. For 640 over 300, source 0 gives {0, 0}, source 1 gives {0, 1}
            // and source 2 gives {1, 1}. The inner loop then has nothing to check.
            const app::NearestAxis::Span span = axis.targets_of(s, s + 1);
            ASSERT_EQ(span.first, next) << "source " << s;
            for (int t = span.first; t < span.end; ++t)
                ASSERT_EQ(app::nearest_source(t, source, target), s) << "target " << t;
            next = span.end;
        }
        // Without this check, spans that stop short of the target's last pixels would pass the
        // loop above.
        EXPECT_EQ(next, target);
    }
}

// A frame is a bare vector of rows 640 pixels wide. Its height is carried by its size alone, so a
// caller must pass the height of the screen it means, 400 or 480 here.
std::vector<std::uint32_t> blank_frame(int height) {
    return std::vector<std::uint32_t>(640u * static_cast<unsigned>(height), 0);
}

// Nothing checks the range: x must be 0 to 639, as a larger one would land in the next row, and y
// must be below the frame's height.
void set_pixel(std::vector<std::uint32_t>& frame, int x, int y) {
    frame[static_cast<std::size_t>(y) * 640 + x] = 0xAAAAAA;
}

TEST(ChangedCells, AreRunsOfNeighboursRowByRow) {
    struct Case {
        const char* name;
        int height;
        std::vector<std::pair<int, int>> changed_pixels;
        std::vector<CellRun> runs;
    };
    // A run is {row, first column, end column}, counted from 0 with the end left out, over cells 8
    // pixels wide and 16 high. Pixel (639, 399) is row 399 / 16 = 24 and column 639 / 8 = 79, so
    // {24, 79, 80}. Columns 3 and 4 join into {0, 3, 5}, while column 10 starts a run of its own.
    // The same column changed in two rows stays two runs.
    const Case cases[] = {
        {"nothing", 400, {}, {}},
        {"the last pixel of the text screen", 400, {{639, 399}}, {{24, 79, 80}}},
        {"the first pixel", 400, {{0, 0}}, {{0, 0, 1}}},
        {"neighbours and one apart", 400, {{24, 3}, {39, 15}, {80, 8}}, {{0, 3, 5}, {0, 10, 11}}},
        {"two rows", 400, {{8, 16}, {8, 47}}, {{1, 1, 2}, {2, 1, 2}}},
        {"the last row of the graphics screen", 480, {{320, 479}}, {{29, 40, 41}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> after = blank_frame(c.height);
        for (const auto& [x, y] : c.changed_pixels)
            set_pixel(after, x, y);
        EXPECT_EQ(app::changed_cells(blank_frame(c.height), after), c.runs);
    }
}

// A text screen with something in every colour, a blinking word and the cursor.
screen::ScreenState sample_screen() {
    // Rows and columns count from 1 here, unlike the cell runs. The attributes set in the loop
    // reach at most 15 + 2 x 16 = 0x2F, so their blink bit, 0x80, stays clear and only the word
    // set afterwards blinks.
    screen::ScreenState state = screen::ScreenState::fresh(screen::kTextMode);
    const std::string text = "Side a? 12.5 The quick brown fox jumps over the lazy dog \xF8";
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            state.cell(row, column) = {
                static_cast<std::uint8_t>(text[(row * 7 + column) % text.size()]),
                static_cast<std::uint8_t>((row + column) % 16 + (row % 3) * 16)};
    // At row 12 these columns hold a space, the \xF8 character and "Sid". The space looks the same
    // in both blink phases, but as it comes first the other four cells still change as one run. A
    // space between them would split the run and break the count of three in the cell redraw test.
    for (int column = 30; column < 35; ++column)
        state.cell(12, column).attribute = 0x80 | 0x1E;
    state.cursor_visible = true;
    state.row = 3;
    state.column = 13;
    return state;
}

// A surface of 32-bit 0xRRGGBB pixels, `spare` of them past the width of each row.
struct Surface {
    // The buffer's pitch is in bytes, the member's in pixels: a width of 1366 with 3 spare gives
    // 1369 pixels and 5476 bytes. The fill is not black, so a bar that was never painted shows up
    // as wrong.
    explicit Surface(int width, int height, int spare = 3)
        : pitch(width + spare),
          pixels(static_cast<std::size_t>(pitch) * height, 0x123456),
          buffer{reinterpret_cast<std::uint8_t*>(pixels.data()), pitch * 4, width, height,
                 &mapping} {}
    // The rows as shown, without what lies past the width.
    std::vector<std::uint32_t> shown() const {
        // Copies row by row, so the result is indexed by width and no longer by pitch.
        std::vector<std::uint32_t> rows;
        for (int y = 0; y < buffer.height; ++y)
            rows.insert(rows.end(), pixels.begin() + y * pitch,
                        pixels.begin() + y * pitch + buffer.width);
        return rows;
    }
    int pitch;  // in pixels
    // Made without a layout, it has to leave 0xRRGGBB values as they are, since the tests compare
    // these pixels with the frame's directly.
    app::PixelMapping mapping;
    // Declared after pitch and before buffer, because members are initialised in this order: the
    // size needs pitch, and buffer takes the address of this data. A copied Surface would still
    // draw into the first one's pixels.
    std::vector<std::uint32_t> pixels;
    app::PixelBuffer buffer;
};

struct Layout {
    const char* name;
    int width, height;
    Box box;
};
// Tests pick some of these by index (1, 5 and 7), so new entries belong at the end. The boxes at
// one scale keep the 640 to 400 shape: 768 x 1.6 = 1228 rounded down, with (1366 - 1228) / 2 = 69
// black columns at the left.
const Layout kLayouts[] = {
    {"1280x800 stretched", 1280, 800, {0, 0, 1280, 800}},
    {"1366x768 stretched", 1366, 768, {0, 0, 1366, 768}},
    {"1920x1080 stretched", 1920, 1080, {0, 0, 1920, 1080}},
    {"3840x2160 stretched", 3840, 2160, {0, 0, 3840, 2160}},
    {"1366x768 at one scale", 1366, 768, {69, 0, 1228, 768}},
    {"1280x1024 at one scale", 1280, 1024, {0, 112, 1280, 800}},
    {"a window of the picture's size", 640, 400, {0, 0, 640, 400}},
    {"shrunk", 600, 380, {0, 0, 600, 380}},
};

TEST(SharpPicture, AWholeRedrawIsTheNearestMappingInItsBoxAndBlackAround) {
    const std::vector<std::uint32_t> frame = screen::render_frame(sample_screen(), {});
    for (const Layout& layout : {kLayouts[1], kLayouts[5], kLayouts[7]}) {
        SCOPED_TRACE(layout.name);
        Surface surface(layout.width, layout.height);
        app::SharpPicture().redraw(frame, surface.buffer, layout.box);
        const Box& box = layout.box;
        // Wrong pixels are counted and checked once per layout, so a failure gives one message
        // instead of one for each pixel.
        int wrong = 0;
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x) {
                const bool inside =
                    x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                // The box's corner is taken off before mapping. In the box {0, 112, 1280, 800},
                // surface pixel (100, 500) is (100, 388) in the picture, which shows frame pixel
                // (50, 194).
                const std::uint32_t expected =
                    inside ? frame[static_cast<std::size_t>(
                                       app::nearest_source(y - box.y, 400, box.height)) *
                                       640 +
                                   app::nearest_source(x - box.x, 640, box.width)]
                           : 0u;
                wrong +=
                    surface.pixels[static_cast<std::size_t>(y) * surface.pitch + x] != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SharpPicture, CellRedrawsLeaveWhatAWholeRedrawWouldAndTouchNothingElse) {
    screen::ScreenState typed = sample_screen();
    typed.cell(3, 13) = {'7', 0x0A};
    typed.column = 14;
    typed.cell(25, 80) = {'#', 0x4F};
    const std::vector<std::uint32_t> before = screen::render_frame(sample_screen(), {});
    // Both the blink and the cursor phase are off here, so the update has to clear the old cursor
    // and the blinking word besides drawing the two typed cells.
    const std::vector<std::uint32_t> after = screen::render_frame(typed, {false, false});
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Surface updated(layout.width, layout.height), whole(layout.width, layout.height);
        app::SharpPicture picture;
        // The update below is given neither the old frame nor the box: the picture keeps both from
        // this call, which must therefore come first.
        picture.redraw(before, updated.buffer, layout.box);
        // Taken between the redraw and the update, as the baseline for finding pixels changed
        // outside the returned boxes.
        const std::vector<std::uint32_t> old_pixels = updated.shown();
        const std::vector<Box> drawn = picture.update(after, updated.buffer);
        app::SharpPicture().redraw(after, whole.buffer, layout.box);
        EXPECT_EQ(updated.shown(), whole.shown());
        // The cursor and the typed cell are one run, the blinking word and the corner two more.
        EXPECT_EQ(drawn.size(), 3u);
        const std::vector<std::uint32_t> new_pixels = updated.shown();
        int changed_outside = 0;
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x) {
                bool in_drawn = false;
                // The returned boxes are in surface coordinates, with the picture's offset
                // included. In the box {0, 112, 1280, 800}, the corner cell starts at frame pixel
                // (632, 384) and so at surface pixel (1264, 880).
                for (const Box& b : drawn)
                    in_drawn = in_drawn ||
                               (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height);
                const std::size_t at = static_cast<std::size_t>(y) * layout.width + x;
                changed_outside += !in_drawn && new_pixels[at] != old_pixels[at];
            }
        EXPECT_EQ(changed_outside, 0);
        // A second update with the same frame finds nothing, which shows that the first one stored
        // the frame it drew.
        EXPECT_TRUE(picture.update(after, updated.buffer).empty());
    }
}

TEST(SharpPicture, AFrameOfAnotherHeightIsDrawnWhole) {
    Surface surface(1366, 768), whole(1366, 768);
    app::SharpPicture picture;
    picture.redraw(screen::render_frame(sample_screen(), {}), surface.buffer, {0, 0, 1366, 768});
    const std::vector<std::uint32_t> graphics =
        screen::render_frame(screen::ScreenState::fresh(screen::kGraphicsMode), {});
    EXPECT_EQ(picture.update(graphics, surface.buffer), (std::vector<Box>{{0, 0, 1366, 768}}));
    app::SharpPicture().redraw(graphics, whole.buffer, {0, 0, 1366, 768});
    EXPECT_EQ(surface.shown(), whole.shown());
}

// ---- The palette in the window surface's own pixels ----

// The layouts SDL gives a window surface on X screens of depth 15, 16, 24 and 30 (the
// last through a visual of 32 bits with alpha), and one with 10 bits a channel.
const app::PixelLayout kRgb555{2, 0x7C00, 0x03E0, 0x001F, 0};
const app::PixelLayout kRgb565{2, 0xF800, 0x07E0, 0x001F, 0};
const app::PixelLayout kRgb24{3, 0xFF0000, 0x00FF00, 0x0000FF, 0};
const app::PixelLayout kRgb888{4, 0xFF0000, 0x00FF00, 0x0000FF, 0};
// The only layout here with an alpha mask. Its bits must be set in every pixel, black included.
const app::PixelLayout kArgb8888{4, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};
const app::PixelLayout kRgb30{4, 0x3FF00000, 0x000FFC00, 0x000003FF, 0};

TEST(PixelMapping, PutsEachPaletteColourOnTheNearestLevelOfEachChannel) {
    struct Case {
        const char* name;
        app::PixelLayout layout;
        std::uint32_t rgb, pixel;
    };
    // A channel becomes value x highest level / 255, rounded to the nearest. With 5 bits, 0xAA is
    // 170 x 31 / 255 = 20.67, so 21, and 0x55 is 10.33, so 10. With 10 bits, shifting 170 left by
    // two would give 680 where 682 is expected.
    const Case cases[] = {
        {"15 bits, brown", kRgb555, 0xAA5500, (21u << 10) | (10u << 5)},
        {"15 bits, white", kRgb555, 0xFFFFFF, 0x7FFF},
        {"16 bits, brown", kRgb565, 0xAA5500, (21u << 11) | (21u << 5)},
        {"16 bits, light cyan", kRgb565, 0x55FFFF, (10u << 11) | (63u << 5) | 31u},
        {"24 bits in 3 bytes", kRgb24, 0x5555FF, 0x5555FF},
        {"24 bits in 4 bytes", kRgb888, 0xAA00AA, 0xAA00AA},
        {"alpha is opaque", kArgb8888, 0x000000, 0xFF000000},
        {"alpha is opaque, grey", kArgb8888, 0xAAAAAA, 0xFFAAAAAA},
        // 0x55 and 0xAA are a third and two thirds: 341 and 682 of 1023 exactly.
        {"30 bits, brown", kRgb30, 0xAA5500, (682u << 20) | (341u << 10)},
        {"30 bits, white", kRgb30, 0xFFFFFF, 0x3FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::PixelMapping(c.layout).pixel_of(c.rgb), c.pixel);
    }
    // Every palette colour stays apart from every other in every layout.
    for (const app::PixelLayout& layout : {kRgb555, kRgb565, kRgb24, kArgb8888, kRgb30}) {
        const app::PixelMapping mapping(layout);
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t j = i + 1; j < 16; ++j)
                EXPECT_NE(mapping.pixel_of(screen::kPaletteRgb[i]),
                          mapping.pixel_of(screen::kPaletteRgb[j]))
                    << i << " and " << j;
    }
}

// An alpha mask of 0 is accepted, while colour masks of 0 are refused.
TEST(PixelMapping, WritesTwoToFourBytesWithAMaskForEachColour) {
    EXPECT_TRUE(app::writable(kRgb555));
    EXPECT_TRUE(app::writable(kRgb24));
    EXPECT_TRUE(app::writable(kRgb30));
    EXPECT_FALSE(app::writable({1, 0, 0, 0, 0})) << "8 bits of a colour map";
    EXPECT_FALSE(app::writable({4, 0, 0, 0, 0})) << "no colour masks";
    EXPECT_FALSE(app::writable({8, 0xFF, 0xFF00, 0xFF0000, 0})) << "wider than 32 bits";
}

// The same picture stretched into pixels of 2, 3 and 4 bytes is the 32-bit one, pixel
// by pixel in the layout's values, and no byte past a row's width is touched.
TEST(SharpPicture, DrawsIntoPixelsOfEveryWidth) {
    const std::vector<std::uint32_t> frame = screen::render_frame(sample_screen(), {});
    screen::ScreenState typed = sample_screen();
    typed.cell(7, 9) = {'Z', 0x4E};
    const std::vector<std::uint32_t> after = screen::render_frame(typed, {false, false});
    const Layout& layout = kLayouts[5];  // at one scale, with black bars
    Surface reference(layout.width, layout.height);
    // The 32-bit drawing, checked by the tests above, serves as the reference for the narrower and
    // wider layouts.
    app::SharpPicture().redraw(after, reference.buffer, layout.box);
    for (const app::PixelLayout& pixel_layout : {kRgb565, kRgb24, kArgb8888, kRgb30}) {
        SCOPED_TRACE(pixel_layout.bytes_per_pixel);
        const int bytes = pixel_layout.bytes_per_pixel;
        const app::PixelMapping mapping(pixel_layout);
        // The 5 spare bytes keep rows from starting at a multiple of the pixel size: 1280 pixels
        // of 2 bytes give a pitch of 2565. Drawing has to step by pitch and cope with unaligned
        // rows.
        const int pitch = layout.width * bytes + 5;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * layout.height, 0x5A);
        // The buffer only points to the pixels and the mapping, so both must outlive the drawing
        // calls.
        const app::PixelBuffer buffer{pixels.data(), pitch, layout.width, layout.height, &mapping};
        app::SharpPicture picture;
        // Drawing one frame whole and then updating to the other runs both ways of writing pixels
        // at each width.
        picture.redraw(frame, buffer, layout.box);
        picture.update(after, buffer);
        int wrong = 0, spare_touched = 0;
        for (int y = 0; y < layout.height; ++y) {
            const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * pitch;
            for (int x = 0; x < layout.width; ++x) {
                // Put together lowest byte first, so brown, 0xAA5500, in 3 bytes is expected as
                // 00, 55, AA in memory.
                std::uint32_t value = 0;
                for (int i = 0; i < bytes; ++i)
                    value |= std::uint32_t{row[x * bytes + i]} << (8 * i);
                // The reference's black bars go through the mapping too, so with kArgb8888 they
                // must read 0xFF000000 and not 0.
                wrong += value !=
                         mapping.pixel_of(
                             reference.pixels[static_cast<std::size_t>(y) * reference.pitch + x]);
            }
            for (int i = layout.width * bytes; i < pitch; ++i)
                spare_touched += row[i] != 0x5A;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(spare_touched, 0);
    }
}

}  // namespace
