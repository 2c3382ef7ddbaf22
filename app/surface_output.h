#pragma once
// The picture drawn in software into the window's own surface: the whole picture when
// it changed as a whole, otherwise only the cells that changed, each sent to the display
// as a rectangle of its own.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "picture_output.h"
#include "sdl_handles.h"
#include "sharp_picture.h"

namespace app {

class SurfaceOutput : public PictureOutput {
public:
    // None when the window has no surface of its own.
    static std::unique_ptr<SurfaceOutput> open(SDL_Window* window);
    explicit SurfaceOutput(SDL_Window* window) : window_(window) {}

    bool show(const std::vector<std::uint32_t>& frame, Presentation presentation,
              bool redraw_all) override;

private:
    SDL_Surface* canvas(SDL_Surface* surface);
    bool draw_smooth(const std::vector<std::uint32_t>& frame, SDL_Surface* canvas,
                     const Box& box) const;
    bool send(SDL_Surface* surface, const std::vector<Box>& boxes) const;

    SDL_Window* window_;
    // The window surface drawn into last (SDL owns it and replaces it on a resize).
    SDL_Surface* surface_ = nullptr;
    int surface_width_ = 0, surface_height_ = 0;
    // Drawn into instead where the window surface is not 32-bit 0xRRGGBB, and copied
    // over, converted, one rectangle at a time.
    SurfaceHandle shadow_;
    SharpPicture sharp_;
    bool sharp_drawn_ = false;  // sharp_ holds what the surface shows
    Presentation presentation_ = Presentation::Windowed;
    std::size_t frame_size_ = 0;
};

}  // namespace app
