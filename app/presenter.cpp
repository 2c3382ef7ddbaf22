#include "presenter.h"

#include <algorithm>
#include <utility>

#include "bare_x_server.h"
#include "blink_clock.h"

namespace app {

namespace {

bool has_blinking_cells(const screen::ScreenState& state) {
    return state.mode == screen::kTextMode &&
           std::any_of(state.cells.begin(), state.cells.end(),
                       [](const screen::Cell& cell) { return (cell.attribute & 0x80) != 0; });
}

bool operator!=(screen::FramePhase x, screen::FramePhase y) {
    return x.blink_visible != y.blink_visible || x.cursor_visible != y.cursor_visible;
}

}  // namespace

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), bare_x_server_(on_bare_x_server(window)) {}

Presenter::~Presenter() {
    if (texture_ != nullptr)
        SDL_DestroyTexture(texture_);
}

void Presenter::follow_request(const std::optional<std::pair<int, bool>>& request) {
    if (request_followed_ || !request)
        return;
    request_followed_ = true;
    presentation_ = request->second ? Presentation::StretchedSmooth : Presentation::StretchedSharp;
    apply_presentation();
}

void Presenter::step_presentation() {
    presentation_ = next_presentation(presentation_);
    apply_presentation();
}

void Presenter::apply_presentation() {
    if (texture_ != nullptr)
        SDL_SetTextureScaleMode(
            texture_, is_smooth(presentation_) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const bool full_screen = is_full_screen(presentation_);
    const bool was_full_screen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                 SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full_screen != was_full_screen)
        SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fit_window();
    present_due_ = true;
}

void Presenter::fit_window() {
    const int height = texture_height_ > 0 ? texture_height_ : screen::kTextPixelHeight;
    if (is_full_screen(presentation_)) {
        if (!bare_x_server_)
            return;
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) == 0)
            place_on_bare_x_server(window_, bounds.x, bounds.y, bounds.w, bounds.h);
        return;
    }
    SDL_SetWindowSize(window_, screen::kPixelWidth, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (bare_x_server_) {
        SDL_Rect bounds{0, 0, screen::kPixelWidth, height};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds);
        place_on_bare_x_server(window_, bounds.x + (bounds.w - screen::kPixelWidth) / 2,
                               bounds.y + (bounds.h - height) / 2, screen::kPixelWidth, height);
    }
}

int Presenter::refresh(const screen::Facility& facility, std::int64_t elapsed_ms) {
    // The report opening or closing changes the whole picture.
    bool rebuild = std::exchange(report_changed_, false);
    // The version is read before the copy: a change in between only costs one more copy.
    const std::uint64_t version = facility.screen_version();
    if (version != shown_version_) {
        shown_ = facility.snapshot();
        shown_version_ = version;
        shown_blinks_ = has_blinking_cells(shown_);
        changed_ms_ = elapsed_ms;
        rebuild = true;
    }
    const Animation animation =
        animation_at(elapsed_ms, changed_ms_, shown_blinks_,
                     shown_.mode == screen::kTextMode && shown_.cursor_visible);
    const screen::FramePhase phase = animation.phase;
    if (phase != shown_phase_)
        rebuild = true;
    if (rebuild && upload(shown_, phase)) {
        shown_phase_ = phase;
        present_due_ = true;
    }
    if (present_due_)
        present();
    return animation.ms_to_next_change;
}

bool Presenter::upload(const screen::ScreenState& state, screen::FramePhase phase) {
    const int height = state.pixel_height();
    if (texture_ == nullptr || texture_height_ != height) {
        if (texture_ != nullptr)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     screen::kPixelWidth, height);
        if (texture_ == nullptr)
            return false;
        const bool resized = texture_height_ != 0;
        texture_height_ = height;
        SDL_SetTextureScaleMode(
            texture_, is_smooth(presentation_) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (resized && !is_full_screen(presentation_))
            fit_window();
    }
    std::vector<std::uint32_t> pixels = screen::render_frame(state, phase);
    if (report_)
        paint_report_box(pixels, height, *report_);
    return SDL_UpdateTexture(texture_, nullptr, pixels.data(),
                             screen::kPixelWidth * static_cast<int>(sizeof(std::uint32_t))) == 0;
}

void Presenter::show_report(const std::optional<ReportBox>& report) {
    if (report == report_)
        return;
    report_ = report;
    report_changed_ = true;
}

std::optional<Point> Presenter::picture_point(Point window_point) const {
    if (texture_height_ == 0)
        return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return app::picture_point(presentation_, width, height, screen::kPixelWidth, texture_height_,
                              window_point);
}

void Presenter::present() {
    present_due_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_ != nullptr) {
        int output_width = 0, output_height = 0;
        SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
        const std::optional<Box> box = picture_box(presentation_, output_width, output_height,
                                                   screen::kPixelWidth, texture_height_);
        const SDL_Rect target =
            box ? SDL_Rect{box->x, box->y, box->width, box->height} : SDL_Rect{};
        SDL_RenderCopy(renderer_, texture_, nullptr, box ? &target : nullptr);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace app
