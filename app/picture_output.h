#pragma once
// Where the presenter's picture goes: the window's own surface, drawn in software and
// sent to the display a rectangle at a time, or SDL's renderer where no window surface
// can be had (SDL 2 has none under a native Wayland session).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "presentation.h"

namespace app {

class PictureOutput {
public:
    virtual ~PictureOutput() = default;

    // Shows the logical frame (640 pixels wide, 0xRRGGBB) as the presentation says.
    // redraw_all: what the window showed is lost or moved, so nothing of it can be kept.
    // False when nothing could be drawn.
    virtual bool show(const std::vector<std::uint32_t>& frame, Presentation presentation,
                      bool redraw_all) = 0;
};

// The window surface; the renderer when there is none, or when the environment variable
// TRIANGLE_FORCE_RENDERER is set (for testing that path). None when neither opens.
std::unique_ptr<PictureOutput> open_picture_output(SDL_Window* window);

}  // namespace app
