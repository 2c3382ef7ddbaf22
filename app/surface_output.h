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
#include "pixel_format.h"
#include "sdl_handles.h"
#include "sharp_picture.h"

namespace app {

class SurfaceOutput : public PictureOutput {
public:
    // None when the window has no surface of its own, or one of pixels that cannot be
    // written (an indexed format).
    static std::unique_ptr<SurfaceOutput> open(SDL_Window* window);
    explicit SurfaceOutput(SDL_Window* window) : window_(window) {}

    bool show(const std::vector<std::uint32_t>& frame, Presentation presentation,
              bool redraw_all) override;

private:
    bool draw_smooth(const std::vector<std::uint32_t>& frame, SDL_Surface* surface, const Box& box);
    bool send(const std::vector<Box>& boxes) const;

    SDL_Window* window_;
    // The window surface drawn into last (SDL owns it and replaces it on a resize).
    SDL_Surface* surface_ = nullptr;
    int surface_width_ = 0, surface_height_ = 0;
    // The surface's pixel layout (16, 24 or 30 bits deep, 2 to 4 bytes a pixel), and the
    // colours in it.
    PixelLayout layout_;
    PixelMapping mapping_;
    // The smoothed picture where the surface is not 0xRRGGBB in 32 bits: SDL smooths
    // only within such a format; it is then copied over, converted.
    SurfaceHandle smoothed_;
    SharpPicture sharp_;
    bool sharp_drawn_ = false;  // sharp_ holds what the surface shows
    Presentation presentation_ = Presentation::Windowed;
    std::size_t frame_size_ = 0;
};

}  // namespace app
