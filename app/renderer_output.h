#pragma once
// The picture through SDL's renderer: uploaded into a texture of the picture's size and
// stretched by the renderer over the window, whole at every change.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "picture_output.h"
#include "sdl_handles.h"

namespace app {

class RendererOutput : public PictureOutput {
public:
    // None when the window gets no renderer.
    static std::unique_ptr<RendererOutput> open(SDL_Window* window);
    explicit RendererOutput(RendererHandle renderer) : renderer_(std::move(renderer)) {}

    bool show(const std::vector<std::uint32_t>& frame, Presentation presentation,
              bool redraw_all) override;

private:
    RendererHandle renderer_;
    TextureHandle texture_;
    int texture_height_ = 0;
};

}  // namespace app
