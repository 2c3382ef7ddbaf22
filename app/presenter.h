#pragma once
// Shows the facility's screen in the window: builds the picture only when the screen
// or the blink phase changed, and presents it the way the current presentation says.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "facility.h"
#include "frame_render.h"
#include "presentation.h"
#include "report_box.h"

namespace app {

class Presenter {
public:
    Presenter(SDL_Window* window, SDL_Renderer* renderer);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Carries out the program's full-screen request once, when it first appears.
    void follow_request(const std::optional<std::pair<int, bool>>& request);
    // Alt+Enter.
    void step_presentation();
    // The window was uncovered or changed size: present again.
    void window_changed() { present_due_ = true; }

    // Shows the current screen. Returns the milliseconds until the picture changes by
    // itself (a blinking character or the cursor), or -1 when it never does.
    int refresh(const screen::Facility& facility, std::int64_t elapsed_ms);

    Presentation presentation() const { return presentation_; }

    // ---- The error report drawn over the picture (when no system box can show it) ----
    // From the next refresh on the picture shows the report; none takes it away.
    void show_report(const std::optional<ReportBox>& report);
    // The picture's pixel under the window's point, and the picture's height.
    std::optional<Point> picture_point(Point window_point) const;
    int picture_height() const { return texture_height_; }

private:
    void apply_presentation();
    void fit_window();
    bool upload(const screen::ScreenState& state, screen::FramePhase phase);
    void present();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int texture_height_ = 0;
    bool bare_x_server_ = false;

    Presentation presentation_ = Presentation::Windowed;
    bool request_followed_ = false;

    screen::ScreenState shown_;
    std::optional<std::uint64_t> shown_version_;
    screen::FramePhase shown_phase_;
    bool shown_blinks_ = false;    // the shown screen has blinking characters
    std::int64_t changed_ms_ = 0;  // when the shown screen last changed
    bool present_due_ = true;

    std::optional<ReportBox> report_;
    bool report_changed_ = false;
};

}  // namespace app
