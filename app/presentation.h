#pragma once
// The ways the window can show the screen's picture, the order in which Alt+Enter
// steps through them, and where the picture goes in each.
#include <optional>

namespace app {

enum class Presentation {
    StretchedSharp,   // full screen, width and height stretched independently
    StretchedSmooth,  // the same, smoothed
    ScaledSharp,      // full screen, one scale for both directions, centred
    ScaledSmooth,     // the same, smoothed
    Windowed,         // a window of the picture's own size
};

Presentation next_presentation(Presentation current);
bool is_full_screen(Presentation presentation);
bool is_smooth(Presentation presentation);

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// Where the picture (picture_width x picture_height) goes on an output of the given
// size; none means the whole output.
std::optional<Box> picture_box(Presentation presentation, int output_width, int output_height,
                               int picture_width, int picture_height);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The picture's pixel under the output's point (x, y), or none where the picture does
// not cover the output (the bars beside a picture of one scale).
std::optional<Point> picture_point(Presentation presentation, int output_width, int output_height,
                                   int picture_width, int picture_height, Point output_point);

}  // namespace app
