/*
 * Holds the order of the presentations and the geometry of the picture, as functions without
 * state. picture_box places the picture for the two scaled presentations and gives none for the
 * others; picture_point builds on it, reading none as the whole output, to lead a point back to a
 * picture pixel.
 */
#include "presentation.h"

#include <algorithm>

#include "nearest_map.h"

namespace app {

Presentation next_presentation(Presentation current) {
    switch (current) {
        case Presentation::StretchedSharp:
            return Presentation::StretchedSmooth;
        case Presentation::StretchedSmooth:
            return Presentation::ScaledSharp;
        case Presentation::ScaledSharp:
            return Presentation::ScaledSmooth;
        case Presentation::ScaledSmooth:
            return Presentation::Windowed;
        case Presentation::Windowed:
            return Presentation::StretchedSharp;
    }
    return Presentation::StretchedSharp;
}

bool is_full_screen(Presentation presentation) { return presentation != Presentation::Windowed; }

bool is_smooth(Presentation presentation) {
    return presentation == Presentation::StretchedSmooth ||
           presentation == Presentation::ScaledSmooth;
}

std::optional<Box> picture_box(Presentation presentation, int output_width, int output_height,
                               int picture_width, int picture_height) {
    if (presentation != Presentation::ScaledSharp && presentation != Presentation::ScaledSmooth)
        return std::nullopt;
    // The larger picture that fits, by whole pixels, keeping the picture's proportions.
    const long long by_width = static_cast<long long>(output_width) * picture_height;
    const long long by_height = static_cast<long long>(output_height) * picture_width;
    Box box;
    // The cross products compare the proportions without fractions. For 640 x 400 on 1920 x 1080
    // they are 768000 and 691200, so the height is the limit: the box is 691200 / 400 = 1728 wide
    // and starts at x = 96.
    if (by_width <= by_height) {
        box.width = output_width;
        box.height = static_cast<int>(by_width / picture_width);
    } else {
        box.height = output_height;
        box.width = static_cast<int>(by_height / picture_height);
    }
    // Rounding down can leave 0 on a very narrow or flat output, and picture_point divides by
    // these sizes.
    box.width = std::max(box.width, 1);
    box.height = std::max(box.height, 1);
    box.x = (output_width - box.width) / 2;
    box.y = (output_height - box.height) / 2;
    return box;
}

std::optional<Point> picture_point(Presentation presentation, int output_width, int output_height,
                                   int picture_width, int picture_height, Point output_point) {
    const Box box =
        picture_box(presentation, output_width, output_height, picture_width, picture_height)
            .value_or(Box{0, 0, output_width, output_height});
    const int x = output_point.x - box.x;
    const int y = output_point.y - box.y;
    // The right and bottom edges are exclusive. In a box that starts at x = 96, output column 50
    // gives -46 and so none.
    if (x < 0 || y < 0 || x >= box.width || y >= box.height)
        return std::nullopt;
    // The sharp stretch's own mapping: the picture pixel drawn at that point.
    return Point{nearest_source(x, picture_width, box.width),
                 nearest_source(y, picture_height, box.height)};
}

}  // namespace app
