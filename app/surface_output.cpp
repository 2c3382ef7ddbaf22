/*
 * Draws each frame in software into the window's SDL surface and sends the touched rectangles to
 * the display. show() compares the surface and the frame with what it remembered from the call
 * before, then takes one of three paths: a smoothed stretch of the whole picture, a sharp redraw
 * of it, or a sharp update of the changed cells. The last one relies on the surface still holding
 * what sharp_ drew, which is what the remembered values are for.
 */
#include "surface_output.h"

#include "screen_state.h"

namespace app {

namespace {

SDL_Rect rect_of(const Box& box) { return {box.x, box.y, box.width, box.height}; }

PixelLayout layout_of(const SDL_PixelFormat& format) {
    return {format.BytesPerPixel, format.Rmask, format.Gmask, format.Bmask, format.Amask};
}

}  // namespace

std::unique_ptr<SurfaceOutput> SurfaceOutput::open(SDL_Window* window) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr)
        return nullptr;
    // A missing surface leaves SDL's own error behind; here the surface exists, so the reason for
    // SDL_GetError has to be set by hand.
    if (!writable(layout_of(*surface->format))) {
        SDL_SetError("the window surface has pixels of %s",
                     SDL_GetPixelFormatName(surface->format->format));
        return nullptr;
    }
    return std::make_unique<SurfaceOutput>(window);
}

bool SurfaceOutput::show(const std::vector<std::uint32_t>& frame, Presentation presentation,
                         bool redraw_all) {
    // SDL makes a new surface after a resize: fetch it every time.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return false;
    const PixelLayout layout = layout_of(*surface->format);
    if (!writable(layout))
        return false;
    // The pointer alone does not prove that the surface is the old one, since a new one may get
    // the same address; size and layout are compared too.
    const bool new_surface = surface != surface_ || surface->w != surface_width_ ||
                             surface->h != surface_height_ || layout != layout_;
    if (layout != layout_) {
        // The palette's colours in the surface's own pixels, worked out once.
        mapping_ = PixelMapping(layout);
        layout_ = layout;
    }
    const bool whole = redraw_all || new_surface || !sharp_drawn_ ||
                       presentation != presentation_ || frame.size() != frame_size_;
    // These come after the comparisons above: stored any earlier, the new values would be compared
    // with themselves and no change would be seen.
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
    presentation_ = presentation;
    frame_size_ = frame.size();

    // The frame brings no height of its own: it is rows of kPixelWidth pixels, so the height
    // follows from its size.
    const int frame_height = static_cast<int>(frame.size() / screen::kPixelWidth);
    const Box box =
        picture_box(presentation, surface->w, surface->h, screen::kPixelWidth, frame_height)
            .value_or(Box{0, 0, surface->w, surface->h});
    const std::vector<Box> everything{Box{0, 0, surface->w, surface->h}};
    if (is_smooth(presentation)) {
        // Smoothing reaches over cell edges: the whole picture is drawn again.
        sharp_drawn_ = false;
        // sharp_drawn_ is cleared before the drawing, so that a stretch that fails after painting
        // the borders still makes the next sharp frame a whole one.
        return draw_smooth(frame, surface, box) && send(everything);
    }
    const PixelBuffer buffer{static_cast<std::uint8_t*>(surface->pixels), surface->pitch,
                             surface->w, surface->h, &mapping_};
    if (whole) {
        sharp_.redraw(frame, buffer, box);
        sharp_drawn_ = true;
        return send(everything);
    }
    const std::vector<Box> drawn = sharp_.update(frame, buffer);
    // No changed cells is a success with nothing to send.
    return drawn.empty() || send(drawn);
}

bool SurfaceOutput::draw_smooth(const std::vector<std::uint32_t>& frame, SDL_Surface* surface,
                                const Box& box) {
    const int frame_height = static_cast<int>(frame.size() / screen::kPixelWidth);
    // Only read from: the stretch takes no const surface.
    SurfaceHandle source(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(frame.data()), screen::kPixelWidth, frame_height, 32,
        screen::kPixelWidth * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888));
    if (!source)
        return false;
    // The strips around the box do not overlap: top and bottom take the full width, left and right
    // only the box's height. A 640x400 box at (180, 150) in a 1000x700 surface leaves 150 rows
    // above and below, and 180 columns on each side.
    const SDL_Rect borders[] = {
        {0, 0, surface->w, box.y},
        {0, box.y + box.height, surface->w, surface->h - box.y - box.height},
        {0, box.y, box.x, box.height},
        {box.x + box.width, box.y, surface->w - box.x - box.width, box.height},
    };
    SDL_FillRects(surface, borders, 4, mapping_.pixel_of(0));
    SDL_Rect target = rect_of(box);
    // SDL's smoothing stretch works within one 32-bit format only.
    if (surface->format->format == SDL_PIXELFORMAT_RGB888)
        return SDL_SoftStretchLinear(source.get(), nullptr, surface, &target) == 0;
    // Kept from frame to frame and made anew only when the box changes size. A failed creation
    // leaves it null, and the next frame tries again.
    if (!smoothed_ || smoothed_->w != box.width || smoothed_->h != box.height)
        smoothed_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_RGB888));
    if (!smoothed_ || SDL_SoftStretchLinear(source.get(), nullptr, smoothed_.get(), nullptr) != 0)
        return false;
    // Rows are found by each surface's pitch, since they may be padded. The target moves on by its
    // own pixel size: with 3 bytes a pixel, x = 10 lies 30 bytes into the box's row.
    const int bytes = mapping_.bytes_per_pixel();
    for (int y = 0; y < box.height; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(smoothed_->pixels) +
            static_cast<std::ptrdiff_t>(y) * smoothed_->pitch);
        std::uint8_t* to = static_cast<std::uint8_t*>(surface->pixels) +
                           static_cast<std::ptrdiff_t>(box.y + y) * surface->pitch +
                           static_cast<std::ptrdiff_t>(box.x) * bytes;
        for (int x = 0; x < box.width; ++x, to += bytes)
            store_pixel(to, mapping_.pixel_of(from[x]), bytes);
    }
    return true;
}

bool SurfaceOutput::send(const std::vector<Box>& boxes) const {
    std::vector<SDL_Rect> rects;
    rects.reserve(boxes.size());
    for (const Box& box : boxes)
        rects.push_back(rect_of(box));
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
}

}  // namespace app
