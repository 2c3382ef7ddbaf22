/*
 * Draws frames into the window's surface, or into a shadow surface when the pixel format differs,
 * and sends the touched rectangles to the display. Each show first decides whether the earlier
 * drawing can still be built on. Smooth presentations are stretched whole by SDL, while sharp ones
 * go through SharpPicture, which can repaint single cells. The recorded surface, size,
 * presentation and frame size carry that decision from one show to the next.
 */
#include "surface_output.h"

#include "screen_state.h"

namespace app {

namespace {

SDL_Rect rect_of(const Box& box) { return {box.x, box.y, box.width, box.height}; }

}  // namespace

std::unique_ptr<SurfaceOutput> SurfaceOutput::open(SDL_Window* window) {
    // Only tests that a surface can be had; show fetches its own.
    if (SDL_GetWindowSurface(window) == nullptr)
        return nullptr;
    return std::make_unique<SurfaceOutput>(window);
}

bool SurfaceOutput::show(const std::vector<std::uint32_t>& frame, Presentation presentation,
                         bool redraw_all) {
    // SDL makes a new surface after a resize: fetch it every time.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return false;
    // The size is compared as well as the pointer, because a new surface may get the address of
    // the old one.
    const bool new_surface =
        surface != surface_ || surface->w != surface_width_ || surface->h != surface_height_;
    const bool whole = redraw_all || new_surface || !sharp_drawn_ ||
                       presentation != presentation_ || frame.size() != frame_size_;
    // The choice between surface and shadow is made only for a new surface. If it fails, the
    // return below comes before the surface is recorded, so the next show tries again.
    SDL_Surface* target = new_surface ? canvas(surface) : (shadow_ ? shadow_.get() : surface);
    if (target == nullptr)
        return false;
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
    presentation_ = presentation;
    frame_size_ = frame.size();

    const int frame_height = static_cast<int>(frame.size() / screen::kPixelWidth);
    const Box box =
        picture_box(presentation, target->w, target->h, screen::kPixelWidth, frame_height)
            .value_or(Box{0, 0, target->w, target->h});
    const std::vector<Box> everything{Box{0, 0, target->w, target->h}};
    // The stretch overwrites what sharp_ remembers, so clearing the flag makes the next sharp show
    // a whole redraw.
    if (is_smooth(presentation)) {
        // Smoothing reaches over cell edges: the whole picture is drawn again.
        sharp_drawn_ = false;
        return draw_smooth(frame, target, box) && send(surface, everything);
    }
    // SDL gives the pitch in bytes and PixelBuffer wants pixels: 2560 bytes are 640 pixels.
    const PixelBuffer buffer{static_cast<std::uint32_t*>(target->pixels),
                             target->pitch / static_cast<int>(sizeof(std::uint32_t)), target->w,
                             target->h};
    if (whole) {
        sharp_.redraw(frame, buffer, box);
        sharp_drawn_ = true;
        return send(surface, everything);
    }
    const std::vector<Box> drawn = sharp_.update(frame, buffer);
    // An unchanged picture counts as shown, with nothing sent.
    return drawn.empty() || send(surface, drawn);
}

SDL_Surface* SurfaceOutput::canvas(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
        // An old shadow has to go, since send copies from the shadow whenever there is one.
        shadow_.reset();
        return surface;
    }
    shadow_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
    return shadow_.get();
}

// The source surface borrows the frame's pixels without copying them and is freed on return,
// before the frame can go away.
bool SurfaceOutput::draw_smooth(const std::vector<std::uint32_t>& frame, SDL_Surface* canvas,
                                const Box& box) const {
    const int frame_height = static_cast<int>(frame.size() / screen::kPixelWidth);
    // Only read from: the stretch takes no const surface.
    SurfaceHandle source(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(frame.data()), screen::kPixelWidth, frame_height, 32,
        screen::kPixelWidth * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888));
    if (!source)
        return false;
    const SDL_Rect borders[] = {
        {0, 0, canvas->w, box.y},
        {0, box.y + box.height, canvas->w, canvas->h - box.y - box.height},
        {0, box.y, box.x, box.height},
        {box.x + box.width, box.y, canvas->w - box.x - box.width, box.height},
    };
    // The stretch writes only inside the box, so the borders would otherwise keep older pixels.
    SDL_FillRects(canvas, borders, 4, 0);
    SDL_Rect target = rect_of(box);
    return SDL_SoftStretchLinear(source.get(), nullptr, canvas, &target) == 0;
}

// Brings the boxes from the shadow, if there is one, to the window surface, and then updates them
// on the display in a single call.
bool SurfaceOutput::send(SDL_Surface* surface, const std::vector<Box>& boxes) const {
    std::vector<SDL_Rect> rects;
    rects.reserve(boxes.size());
    for (const Box& box : boxes) {
        rects.push_back(rect_of(box));
        if (shadow_) {
            // The blit writes the clipped rectangle back into its destination argument; the copy
            // keeps the one in rects intact for the update.
            SDL_Rect at = rects.back();
            SDL_BlitSurface(shadow_.get(), &rects.back(), surface, &at);
        }
    }
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
}

}  // namespace app
