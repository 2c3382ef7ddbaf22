#pragma once
// Where the presenter's picture goes: the window's own surface, drawn in software and
// sent to the display a rectangle at a time, or SDL's renderer where no window surface
// can be had (SDL 2 has none under a native Wayland session).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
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

    // Why nothing can be drawn any more; empty while drawing may still work.
    virtual std::string given_up() const { return {}; }
};

// The window surface, and the renderer when there is none, when the surface fails to
// draw, or when the environment variable TRIANGLE_FORCE_RENDERER is set (for testing that
// path); the surface again when the renderer fails first. None when neither opens, with
// the reasons in `failure`.
std::unique_ptr<PictureOutput> open_picture_output(SDL_Window* window, std::string& failure);

}  // namespace app
