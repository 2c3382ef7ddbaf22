// Viewport rectangles and lines of the graphics screen, and the conversion of drawing
// coordinates to whole pixels.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "facility.h"
#include "screen_edit.h"

namespace screen {

namespace {

bool on_screen(int x, int y) {
    return x >= 0 && x < kPixelWidth && y >= 0 && y < kGraphicsPixelHeight;
}

bool is_colour(int colour) { return colour >= 0 && colour <= 15; }

// Sets the pixel when it lies on the screen; the border of a viewport may reach one
// pixel beyond it.
void plot_if_on_screen(ScreenState& screen, int x, int y, int colour) {
    if (on_screen(x, y))
        screen.pixel(x, y) = static_cast<std::uint8_t>(colour);
}

// The offset along the minor axis at step `t` of a line that moves `minor` while it
// moves `major` (> 0) along the major axis: the nearest whole pixel, halves away from
// the start. Exact for any int end points, so the line can start at its clipped part.
std::int64_t minor_offset(std::int64_t t, std::int64_t minor, std::int64_t major) {
    const std::int64_t magnitude = std::llabs(minor);
    // t * magnitude needs up to 64 bits when both ends lie far off the screen.
    const auto numerator = static_cast<__int128>(2) * t * magnitude + major;
    const auto offset = static_cast<std::int64_t>(numerator / (2 * static_cast<__int128>(major)));
    return minor < 0 ? -offset : offset;
}

}  // namespace

namespace edit {

Outcome set_viewport(ScreenState& screen, int x1, int y1, int x2, int y2, std::optional<int> fill,
                     std::optional<int> border) {
    if (screen.mode != kGraphicsMode || !on_screen(x1, y1) || !on_screen(x2, y2) ||
        (fill && !is_colour(*fill)) || (border && !is_colour(*border)))
        return Outcome::Refused;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    screen.viewport = Viewport{x1, y1, x2, y2};

    if (fill) {
        for (int y = y1; y <= y2; ++y)
            std::fill_n(&screen.pixel(x1, y), x2 - x1 + 1, static_cast<std::uint8_t>(*fill));
    }
    if (border) {
        // One pixel outside the box, never clipped: only the screen's edge stops it.
        for (int x = x1 - 1; x <= x2 + 1; ++x) {
            plot_if_on_screen(screen, x, y1 - 1, *border);
            plot_if_on_screen(screen, x, y2 + 1, *border);
        }
        for (int y = y1; y <= y2; ++y) {
            plot_if_on_screen(screen, x1 - 1, y, *border);
            plot_if_on_screen(screen, x2 + 1, y, *border);
        }
    }
    return Outcome::Changed;
}

Outcome draw_line(ScreenState& screen, float x1, float y1, float x2, float y2, int colour) {
    if (screen.mode != kGraphicsMode || !is_colour(colour))
        return Outcome::Refused;
    const Viewport clip =
        screen.viewport.value_or(Viewport{0, 0, kPixelWidth - 1, kGraphicsPixelHeight - 1});

    // Absolute coordinates: the end points are screen pixels, no offset added.
    const std::int64_t ax = round_to_integer(x1), ay = round_to_integer(y1);
    const std::int64_t bx = round_to_integer(x2), by = round_to_integer(y2);
    const bool steep = std::llabs(by - ay) > std::llabs(bx - ax);

    // Walk the major axis from the start point, but only over the part of it that can
    // meet the box; both end points are included.
    const std::int64_t start_major = steep ? ay : ax, end_major = steep ? by : bx;
    const std::int64_t start_minor = steep ? ax : ay, end_minor = steep ? bx : by;
    const std::int64_t major_span = std::llabs(end_major - start_major);
    const std::int64_t direction = end_major >= start_major ? 1 : -1;
    const std::int64_t box_low = steep ? clip.y1 : clip.x1, box_high = steep ? clip.y2 : clip.x2;

    const std::int64_t low = std::max(std::min(start_major, end_major), box_low);
    const std::int64_t high = std::min(std::max(start_major, end_major), box_high);
    for (std::int64_t major = low; major <= high; ++major) {
        const std::int64_t t = (major - start_major) * direction;
        const std::int64_t minor =
            major_span == 0 ? start_minor
                            : start_minor + minor_offset(t, end_minor - start_minor, major_span);
        const std::int64_t x = steep ? minor : major, y = steep ? major : minor;
        if (x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2)
            screen.pixel(static_cast<int>(x), static_cast<int>(y)) =
                static_cast<std::uint8_t>(colour);
    }
    return Outcome::Changed;
}

}  // namespace edit

int round_to_integer(double value) {
    // Halves to the even neighbour whatever the thread's rounding mode; values beyond
    // the range of int saturate, NaN gives 0.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        nearest = below + 1.0;
    return static_cast<int>(nearest);
}

}  // namespace screen
