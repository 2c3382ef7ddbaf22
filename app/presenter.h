#pragma once
// Shows the facility's screen in the window: builds the logical frame only when the
// screen or the blink phase changed, and hands it to the picture output together with
// the current presentation.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "facility.h"
#include "frame_render.h"
#include "picture_output.h"
#include "presentation.h"
#include "report_box.h"

namespace app {

class Presenter {
public:
    Presenter(SDL_Window* window, std::unique_ptr<PictureOutput> output);

    // Carries out the program's full-screen request once, when it first appears.
    void follow_request(const std::optional<screen::FullScreenRequest>& request);
    // Alt+Enter.
    void step_presentation();
    // The window was uncovered or changed size: draw it all again.
    void window_changed() { redraw_all_ = true; }

    // Shows the current screen. Returns the milliseconds until the picture changes by
    // itself (a blinking character or the cursor), or -1 when it never does.
    int refresh(const screen::Facility& facility, std::int64_t elapsed_ms);

    Presentation presentation() const { return presentation_; }
    // Why the window can show nothing any more; empty while it can.
    std::string given_up() const { return output_->given_up(); }

    // ---- The error report and the critical-error box, drawn over the picture ----
    // From the next refresh on the picture shows the report; none takes it away. A report
    // that opens raises the window above all others: the report is modal.
    void show_report(const std::optional<ReportBox>& report);
    // The picture's pixel under the window's point, and the picture's height.
    std::optional<Point> picture_point(Point window_point) const;
    int picture_height() const { return frame_height_; }

private:
    // The picture of the screen as a person sees it, 640 pixels wide.
    std::vector<std::uint32_t> logical_frame(const screen::ScreenState& state,
                                             screen::FramePhase phase) const;
    void apply_presentation();
    void fit_window();
    void show();

    SDL_Window* window_;
    std::unique_ptr<PictureOutput> output_;
    bool bare_x_server_ = false;

    Presentation presentation_ = Presentation::Windowed;
    bool request_followed_ = false;

    screen::ScreenState shown_;
    std::optional<std::uint64_t> shown_version_;
    screen::FramePhase shown_phase_;
    bool shown_blinks_ = false;    // the shown screen has blinking characters
    std::int64_t changed_ms_ = 0;  // when the shown screen last changed
    std::vector<std::uint32_t> frame_;
    int frame_height_ = 0;
    bool frame_due_ = false;  // frame_ is not on the window yet
    bool redraw_all_ = true;

    std::optional<ReportBox> report_;
    bool report_changed_ = false;
};

}  // namespace app
