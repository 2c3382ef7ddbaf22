/*
 * Keeps the window showing the facility's screen. Each refresh copies the screen if its version
 * moved, works out the blink phase, rebuilds the frame when either or the report changed, and
 * hands it to the output. Changes of presentation or report only set flags that the next refresh
 * acts on, so it must be called after them, and again once the returned time has passed.
 */
#include "presenter.h"

#include <algorithm>
#include <utility>

#include "animation.h"
#include "bare_x_server.h"

namespace app {

namespace {

bool has_blinking_cells(const screen::ScreenState& state) {
    return state.mode == screen::kTextMode &&
           std::any_of(state.cells.begin(), state.cells.end(),
                       [](const screen::Cell& cell) { return cell.blinks(); });
}

}  // namespace

// The output must not be null, since drawing uses it without a check. Whether a window manager
// runs is asked once, here; one started later goes unnoticed.
Presenter::Presenter(SDL_Window* window, std::unique_ptr<PictureOutput> output)
    : window_(window), output_(std::move(output)), bare_x_server_(on_bare_x_server(window)) {}

// Only the first request counts. Callers may pass it again and again without undoing a
// presentation stepped to afterwards.
void Presenter::follow_request(const std::optional<screen::FullScreenRequest>& request) {
    if (request_followed_ || !request)
        return;
    request_followed_ = true;
    presentation_ =
        request->smoothing ? Presentation::StretchedSmooth : Presentation::StretchedSharp;
    apply_presentation();
}

void Presenter::step_presentation() {
    presentation_ = next_presentation(presentation_);
    apply_presentation();
}

void Presenter::apply_presentation() {
    const bool full_screen = is_full_screen(presentation_);
    // SDL's desktop full-screen flag is made of more than one bit, one of them shared with plain
    // full screen, so the whole value is compared and not just tested for non-zero.
    const bool was_full_screen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                 SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full_screen != was_full_screen)
        SDL_SetWindowFullscreen(window_, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    fit_window();
    redraw_all_ = true;
}

void Presenter::fit_window() {
    // Before the first frame the height is still 0, and the text screen's height stands in for it.
    const int height = frame_height_ > 0 ? frame_height_ : screen::kTextPixelHeight;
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
        // Should the display's bounds be unavailable, these values make both offsets 0 and the
        // window goes to the origin.
        SDL_Rect bounds{0, 0, screen::kPixelWidth, height};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds);
        place_on_bare_x_server(window_, bounds.x + (bounds.w - screen::kPixelWidth) / 2,
                               bounds.y + (bounds.h - height) / 2, screen::kPixelWidth, height);
    }
}

int Presenter::refresh(const screen::Facility& facility, std::int64_t elapsed_ms) {
    // The report opening or closing changes the picture (the cells under it).
    bool rebuild = std::exchange(report_changed_, false);
    // The version is read before the copy: a change in between only costs one more copy.
    const std::uint64_t version = facility.screen_version();
    if (version != shown_version_) {
        shown_ = facility.snapshot();
        shown_version_ = version;
        shown_blinks_ = has_blinking_cells(shown_);
        // The cursor's blink counts from this moment, so it is visible right after any change.
        changed_ms_ = elapsed_ms;
        rebuild = true;
    }
    const Animation animation =
        animation_at(elapsed_ms, changed_ms_, shown_blinks_,
                     shown_.mode == screen::kTextMode && shown_.cursor_visible);
    // Between two blinks the phase stays equal, so a call that finds nothing new neither renders
    // nor draws.
    if (rebuild || animation.phase != shown_phase_) {
        frame_ = logical_frame(shown_, animation.phase);
        shown_phase_ = animation.phase;
        frame_due_ = true;
    }
    // A frame that could not be shown stays due, so the next refresh tries again even if the
    // screen has not changed.
    if (frame_due_ || redraw_all_)
        show();
    return animation.ms_to_next_change;
}

std::vector<std::uint32_t> Presenter::logical_frame(const screen::ScreenState& state,
                                                    screen::FramePhase phase) const {
    // The one place the frame is made: whatever is painted over the screen's picture
    // goes here, and the output finds the cells it changed like any others.
    std::vector<std::uint32_t> frame = screen::render_frame(state, phase);
    if (report_)
        paint_report_box(frame, state.pixel_height(), *report_);
    return frame;
}

void Presenter::show_report(const std::optional<ReportBox>& report) {
    if (report == report_)
        return;
    // The window is brought forward only when a report opens, not when one replaces another or
    // closes.
    if (report && !report_) {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
    report_ = report;
    report_changed_ = true;
}

std::optional<Point> Presenter::picture_point(Point window_point) const {
    // Until a frame has been shown there is no picture for the point to fall on.
    if (frame_height_ == 0)
        return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return app::picture_point(presentation_, width, height, screen::kPixelWidth, frame_height_,
                              window_point);
}

void Presenter::show() {
    const int height = static_cast<int>(frame_.size() / screen::kPixelWidth);
    if (height != frame_height_) {
        // The first frame does not resize the window; a later change of height does. frame_height_
        // is set before the call because fit_window reads it.
        const bool mode_changed = frame_height_ != 0;
        frame_height_ = height;
        // A window of the picture's own size follows the picture.
        if (mode_changed && !is_full_screen(presentation_))
            fit_window();
    }
    // What failed half-way cannot be built upon: the next attempt draws it all.
    const bool shown = output_->show(frame_, presentation_, redraw_all_);
    frame_due_ = !shown;
    redraw_all_ = !shown;
}

}  // namespace app
