#include "renderer_output.h"

#include <optional>

#include "screen_state.h"

namespace app {

std::unique_ptr<RendererOutput> RendererOutput::open(SDL_Window* window) {
    RendererHandle renderer(SDL_CreateRenderer(window, -1, 0));
    if (!renderer)
        return nullptr;
    return std::make_unique<RendererOutput>(std::move(renderer));
}

bool RendererOutput::show(const std::vector<std::uint32_t>& frame, Presentation presentation,
                          bool /*redraw_all: every show draws the whole window*/) {
    const int height = static_cast<int>(frame.size() / screen::kPixelWidth);
    // Only a change of height, say from 400 to 350 rows, needs another texture, as the width is
    // constant. After a failed creation the handle is empty, so the next show tries again.
    if (!texture_ || texture_height_ != height) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, screen::kPixelWidth, height));
        texture_height_ = texture_ ? height : 0;
        if (!texture_)
            return false;
    }
    // Set at every show, because the presentation can change while the texture stays.
    SDL_SetTextureScaleMode(texture_.get(),
                            is_smooth(presentation) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (SDL_UpdateTexture(texture_.get(), nullptr, frame.data(),
                          screen::kPixelWidth * static_cast<int>(sizeof(std::uint32_t))) != 0)
        return false;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    int output_width = 0, output_height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height);
    const std::optional<Box> box =
        picture_box(presentation, output_width, output_height, screen::kPixelWidth, height);
    // Without a box the null target makes the renderer stretch the picture over the whole window.
    const SDL_Rect target = box ? SDL_Rect{box->x, box->y, box->width, box->height} : SDL_Rect{};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, box ? &target : nullptr);
    SDL_RenderPresent(renderer_.get());
    return true;
}

}  // namespace app
