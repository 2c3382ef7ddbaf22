#pragma once
// A screen as a monitor shows it stretched to width x height without smoothing: the
// screenshot that the tests of the screenshot reader read back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame_render.h"
#include "screen_reader.h"

inline e2e::Image stretched_screenshot(const screen::ScreenState& state, int width, int height) {
    const std::vector<std::uint32_t> frame = screen::render_frame(state, {});
    const int rows = state.pixel_height();
    e2e::Image image{width, height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    // Nearest neighbour, each screen pixel taking the logical pixel its top left corner
    // falls in.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb[static_cast<std::size_t>(y) * width + x] =
                frame[static_cast<std::size_t>(y * rows / height) * 640 + x * 640 / width];
    return image;
}
