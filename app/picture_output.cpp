/*
 * Tries the window surface first and the renderer after it; any non-empty TRIANGLE_FORCE_RENDERER,
 * even 0, skips the surface.
 */
#include "picture_output.h"

#include "renderer_output.h"
#include "surface_output.h"

namespace app {

std::unique_ptr<PictureOutput> open_picture_output(SDL_Window* window) {
    const char* forced = SDL_getenv("TRIANGLE_FORCE_RENDERER");
    if (forced == nullptr || *forced == '\0')
        if (std::unique_ptr<PictureOutput> surface = SurfaceOutput::open(window))
            return surface;
    return RendererOutput::open(window);
}

}  // namespace app
