// Viewport rectangles, clipped lines and the rounding of drawing coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "headless_host.h"

namespace {

using screen::Facility;
using screen::ScreenState;
using screen::Viewport;
using Pixels = std::set<std::pair<int, int>>;

// What a drawing body leaves behind. An `error` of 0 means that no error was pending when the body
// finished.
struct Outcome {
    ScreenState screen;
    int error = 0;
};

// Runs `body` on a fresh graphics screen; gives the screen it leaves and the error
// then pending.
Outcome on_screen_mode(int mode, const std::function<void(Facility&)>& body) {
    // The mode is set before `body` runs, so each test starts on a newly set screen. Screen and
    // error are read inside the run, directly after `body`, so they show what the drawing calls
    // left.
    headless::HeadlessHost host;
    Outcome outcome;
    host.run([&](Facility& io) {
        io.set_screen_mode(mode);
        body(io);
        outcome.screen = io.snapshot();
        outcome.error = io.pending_error();
    });
    return outcome;
}

// Mode 12 is the 640 by 480 screen with 16 colours that the coordinates and colour limits of these
// tests assume.
Outcome on_graphics(const std::function<void(Facility&)>& body) { return on_screen_mode(12, body); }

// Scans the whole screen, so a comparison with an expected set catches stray pixels as well as
// missing ones. Ask for a nonzero colour: 0 is also what undrawn pixels hold.
Pixels pixels_of(const ScreenState& s, int colour) {
    Pixels found;
    for (int y = 0; y < screen::kGraphicsPixelHeight; ++y)
        for (int x = 0; x < screen::kPixelWidth; ++x)
            if (s.pixel(x, y) == colour)
                found.insert({x, y});
    return found;
}

// Drawing in colour 0 would go unnoticed here, so the tests that rely on it pass nonzero colours.
bool untouched(const ScreenState& s) {
    return std::all_of(s.pixels.begin(), s.pixels.end(), [](std::uint8_t p) { return p == 0; });
}

// The pixels of a box, both corners included, that lie on the screen.
Pixels box(int x1, int y1, int x2, int y2) {
    // Corners must come in order: with x2 below x1 or y2 below y1 the loops do not run and the set
    // is empty. `outline` relies on this for boxes too thin to have an inside.
    Pixels found;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (x >= 0 && x < 640 && y >= 0 && y < 480)
                found.insert({x, y});
    return found;
}

// The box less the same box shrunk by one pixel on each side. For outline(-1, 199, 640, 201) the
// inside is row 200, and the side columns -1 and 640 are off the screen, so rows 199 and 201
// remain.
Pixels outline(int x1, int y1, int x2, int y2) {
    Pixels found = box(x1, y1, x2, y2);
    for (const auto& inner : box(x1 + 1, y1 + 1, x2 - 1, y2 - 1))
        found.erase(inner);
    return found;
}

TEST(RoundToInteger, HalvesGoToTheEvenNeighbour) {
    // Values beyond the range of int stop at its limits and NaN gives 0. A plain cast of such a
    // value to int would be undefined behaviour.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0},        {1.5, 2},         {2.5, 2},       {-0.5, 0},        {-1.5, -2},
        {-2.5, -2},      {2.4999999, 2},   {2.5000001, 3}, {-2.5000001, -3}, {590, 590},
        {1e12, INT_MAX}, {-1e12, INT_MIN}, {nan, 0},
    };
    // The result must not depend on the rounding mode the thread happens to run in.
    for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto& c : cases)
            EXPECT_EQ(screen::round_to_integer(c.value), c.expected)
                << c.value << " in rounding mode " << mode;
    }
    // The rounding mode belongs to the thread and would otherwise stay at FE_TOWARDZERO, the last
    // one tried, for the tests that run after this one.
    std::fesetround(FE_TONEAREST);
}

TEST(SetViewport, RefusesCornersOffTheScreenAndColoursOutOfRangeChangingNothing) {
    // The first five rows fail on a corner, the last two on a colour. 640, 480 and 16 are each one
    // past the last valid value, and a border of -1 is an error whereas nullopt means no border.
    const struct {
        int x1, y1, x2, y2;
        std::optional<int> fill, border;
    } cases[] = {
        {-1, 0, 10, 10, 3, 3},
        {0, -1, 10, 10, 3, 3},
        {0, 0, 640, 10, 3, 3},
        {0, 0, 10, 480, 3, 3},
        {640, 0, 0, 0, 3, 3},
        {0, 0, 10, 10, 16, std::nullopt},
        {0, 0, 10, 10, std::nullopt, -1},
    };
    for (const auto& c : cases) {
        const Outcome outcome = on_graphics([&](Facility& io) {
            // Gives the refused call an earlier viewport to leave in place. It has neither fill
            // nor border, so it draws nothing and the whole screen must still be 0 afterwards.
            io.set_viewport(200, 200, 300, 300, std::nullopt, std::nullopt);
            io.set_viewport(c.x1, c.y1, c.x2, c.y2, c.fill, c.border);
        });
        EXPECT_EQ(outcome.error, screen::kErrorIllegalFunctionCall) << c.x1 << "," << c.y1;
        EXPECT_EQ(outcome.screen.viewport, (Viewport{200, 200, 300, 300}));
        EXPECT_TRUE(untouched(outcome.screen)) << "something was drawn";
    }
    // The far corners themselves are on the screen.
    EXPECT_EQ(on_graphics([](Facility& io) { io.set_viewport(639, 479, 0, 0, 1, 2); }).error, 0);
}

TEST(SetViewport, IsRefusedOnTheTextScreen) {
    // The corners and colours would be valid in graphics mode, so the text mode alone is the cause
    // of the refusal.
    const Outcome outcome =
        on_screen_mode(0, [](Facility& io) { io.set_viewport(1, 1, 5, 5, 3, 3); });
    EXPECT_EQ(outcome.error, screen::kErrorIllegalFunctionCall);
    EXPECT_FALSE(outcome.screen.viewport.has_value());
}

TEST(SetViewport, DoesNothingWhileAnErrorIsPending) {
    const Outcome outcome = on_graphics([](Facility& io) {
        // The error is raised first and the arguments that follow are valid, so the pending error
        // is what keeps the viewport unset and the screen empty.
        io.raise_error(screen::kErrorIllegalFunctionCall);
        io.set_viewport(10, 10, 20, 20, 3, 4);
    });
    EXPECT_FALSE(outcome.screen.viewport.has_value());
    EXPECT_TRUE(untouched(outcome.screen));
}

TEST(SetViewport, OrdersTheCornersFillsTheBoxAndOutlinesItOnePixelOutside) {
    // The corners come in as bottom right, then top left. Each axis is sorted by itself, 30 and 10
    // into 10 to 30, 25 and 5 into 5 to 25, and the border runs round that at 9, 4, 31 and 26.
    const Outcome outcome = on_graphics([](Facility& io) { io.set_viewport(30, 25, 10, 5, 2, 3); });
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(outcome.screen.viewport, (Viewport{10, 5, 30, 25}));
    EXPECT_EQ(pixels_of(outcome.screen, 2), box(10, 5, 30, 25));
    EXPECT_EQ(pixels_of(outcome.screen, 3), outline(9, 4, 31, 26));
}

TEST(SetViewport, SameFillAndBorderPaintASolidRectangleOnePixelLarger) {
    const Outcome outcome =
        on_graphics([](Facility& io) { io.set_viewport(115, 27, 289, 53, 8, 8); });
    // Fill and border leave no gap between them: 115 to 289 by 27 to 53 grows by one pixel on each
    // side, which gives 114 to 290 by 26 to 54.
    EXPECT_EQ(pixels_of(outcome.screen, 8), box(114, 26, 290, 54));
}

TEST(SetViewport, ReplacesThePreviousViewportAndItsBorderIsNeverClipped) {
    // The second box lies wholly outside the first, and its border lies outside its own box too.
    // Clipping the border to either viewport would therefore lose it.
    const Outcome outcome = on_graphics([](Facility& io) {
        io.set_viewport(300, 300, 400, 400, std::nullopt, std::nullopt);
        io.set_viewport(10, 10, 20, 20, std::nullopt, 5);
    });
    EXPECT_EQ(outcome.screen.viewport, (Viewport{10, 10, 20, 20}));
    EXPECT_EQ(pixels_of(outcome.screen, 5), outline(9, 9, 21, 21));
}

TEST(SetViewport, SkipsBorderPixelsOffTheScreen) {
    // A border that covers the full screen has no visible pixel. For the box from 0, 0 to 10, 10
    // just column 11 and row 11 are visible, 23 pixels with their shared corner counted once.
    const struct {
        int x1, y1, x2, y2;
        Pixels expected;
    } cases[] = {
        {0, 0, 639, 479, {}},
        {0, 0, 10, 10, outline(-1, -1, 11, 11)},
        {630, 470, 639, 479, outline(629, 469, 640, 480)},
        {0, 200, 639, 200, outline(-1, 199, 640, 201)},
    };
    for (const auto& c : cases) {
        const Outcome outcome = on_graphics(
            [&](Facility& io) { io.set_viewport(c.x1, c.y1, c.x2, c.y2, std::nullopt, 6); });
        // A border that is partly or wholly off the screen is not an error, unlike a corner of the
        // viewport itself.
        EXPECT_EQ(outcome.error, 0);
        EXPECT_EQ(pixels_of(outcome.screen, 6), c.expected) << c.x1 << "," << c.y1;
    }
}

TEST(DrawLine, DrawsBothEndPointsAndClipsToTheViewportOrTheScreen) {
    // Without a viewport the screen edges do the clipping, and a line that misses the clip area
    // draws nothing and raises no error. Ends at 1e10 do not fit in an int. The halves 10.5, 12.5
    // and 20.5 become 10, 12 and 20, which leaves three pixels.
    const struct {
        const char* name;
        std::optional<Viewport> viewport;
        float x1, y1, x2, y2;
        Pixels expected;
    } cases[] = {
        {"the rule inside the inner frame", Viewport{60, 70, 590, 330}, 60, 100, 590, 100,
         box(60, 100, 590, 100)},
        {"drawn backwards", std::nullopt, 590, 100, 60, 100, box(60, 100, 590, 100)},
        {"a single point", std::nullopt, 7, 9, 7, 9, box(7, 9, 7, 9)},
        {"clipped at both ends", Viewport{100, 40, 200, 60}, 0, 50, 639, 50, box(100, 50, 200, 50)},
        {"outside the viewport", Viewport{100, 40, 200, 60}, 0, 70, 639, 70, {}},
        {"vertical, clipped", Viewport{100, 40, 200, 60}, 150, 0, 150, 479, box(150, 40, 150, 60)},
        {"ends far off the screen", std::nullopt, -1e10f, 5, 1e10f, 5, box(0, 5, 639, 5)},
        {"halves of the end points to even", std::nullopt, 10.5f, 20, 12.5f, 20.5f,
         box(10, 20, 12, 20)},
    };
    for (const auto& c : cases) {
        const Outcome outcome = on_graphics([&](Facility& io) {
            if (c.viewport)
                io.set_viewport(c.viewport->x1, c.viewport->y1, c.viewport->x2, c.viewport->y2,
                                std::nullopt, std::nullopt);
            io.draw_line(c.x1, c.y1, c.x2, c.y2, 13);
        });
        EXPECT_EQ(outcome.error, 0) << c.name;
        EXPECT_EQ(pixels_of(outcome.screen, 13), c.expected) << c.name;
    }
}

TEST(DrawLine, SlopedLinesTakeTheNearestPixelOfEveryStep) {
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 10, 4}, {10, 4, 0, 0}, {3, 2, 7, 40}, {50, 10, 5, 30}, {-300, -90, 901, 570}};
    // No step of these lines falls exactly halfway between two pixels.
    for (const auto& c : cases) {
        const Outcome outcome = on_graphics([&](Facility& io) {
            io.draw_line(static_cast<float>(c.x1), static_cast<float>(c.y1),
                         static_cast<float>(c.x2), static_cast<float>(c.y2), 9);
        });
        const Pixels drawn = pixels_of(outcome.screen, 9);
        // The line advances one pixel at a time along the axis with the larger change. From 3, 2
        // to 7, 40 that is y, with 38 steps against 4.
        const bool steep = std::abs(c.y2 - c.y1) > std::abs(c.x2 - c.x1);
        // Change of the minor axis per step of the major one. A case whose two ends are equal
        // would divide by zero here, so the table must not contain one.
        const double slope =
            steep ? double(c.x2 - c.x1) / (c.y2 - c.y1) : double(c.y2 - c.y1) / (c.x2 - c.x1);
        // One pixel per step of the longer axis, each within half a pixel of the line.
        Pixels expected;
        for (int major = std::min(steep ? c.y1 : c.x1, steep ? c.y2 : c.x2);
             major <= std::max(steep ? c.y1 : c.x1, steep ? c.y2 : c.x2); ++major) {
            // From 0, 0 to 10, 4 the slope is 0.4, so x of 1, 2, 3 and 4 gives 0.4, 0.8, 1.2 and
            // 1.6, which round to y of 0, 1, 1 and 2.
            const double minor = (steep ? c.x1 : c.y1) + slope * (major - (steep ? c.y1 : c.x1));
            const int x = steep ? static_cast<int>(std::lround(minor)) : major;
            const int y = steep ? major : static_cast<int>(std::lround(minor));
            // Steps off the screen are dropped after rounding, so clipping must not shift the
            // visible part. The line from -300, -90 enters at x 0 with y 74.86, hence at pixel 0,
            // 75.
            if (x >= 0 && x < 640 && y >= 0 && y < 480)
                expected.insert({x, y});
        }
        EXPECT_EQ(drawn, expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(DrawLine, IsRefusedOnTheTextScreenAndForAColourOutOfRange) {
    EXPECT_EQ(on_screen_mode(0, [](Facility& io) { io.draw_line(0, 0, 10, 0, 4); }).error,
              screen::kErrorIllegalFunctionCall);
    // Colours end at 15, so 16 is refused and the valid coordinates beside it draw nothing.
    const Outcome outcome = on_graphics([](Facility& io) { io.draw_line(0, 0, 10, 0, 16); });
    EXPECT_EQ(outcome.error, screen::kErrorIllegalFunctionCall);
    EXPECT_TRUE(untouched(outcome.screen));
}

TEST(DrawLine, DoesNothingWhileAnErrorIsPending) {
    const Outcome outcome = on_graphics([](Facility& io) {
        // The line would be valid on its own, so an empty screen shows that the pending error
        // alone stopped it.
        io.raise_error(screen::kErrorIllegalFunctionCall);
        io.draw_line(0, 0, 639, 0, 4);
    });
    EXPECT_TRUE(untouched(outcome.screen));
}

}  // namespace
