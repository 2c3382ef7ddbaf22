#include "run_in_window.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "picture_output.h"
#include "presenter.h"
#include "sdl_handles.h"
#include "window_events.h"
#include "window_host.h"

namespace app {

namespace {

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

int no_display(const char* reason = SDL_GetError()) {
    std::fprintf(stderr, "no display: %s\n", reason);
    return 1;
}

constexpr const char* kNoScreen = "no screen to open a window on (DISPLAY is not set)";

bool set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display named, or a driver chosen, SDL's probing only prints noise.
bool display_named() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER"); }

// SDL falls back to drawing off the screen when it finds no display; a window nobody
// can see is no window, unless that driver was asked for by name.
bool only_off_screen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || set("SDL_VIDEODRIVER"))
        return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

}  // namespace

int run_in_window(const std::string& program_name,
                  const std::function<void(screen::Facility&)>& routine) {
    // A full-screen window must stay up while a message box has the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!display_named())
        return no_display(kNoScreen);
    // With only an X display named, trying the others would only add their complaints.
    if (set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = std::string("cannot open the display ") +
                                   (set("DISPLAY") ? SDL_getenv("DISPLAY") : "") + " (" +
                                   SDL_GetError() + ")";
        return no_display(reason.c_str());
    }
    SdlSession session;
    if (only_off_screen())
        return no_display(kNoScreen);
    const std::uint32_t wake_event_type = SDL_RegisterEvents(1);
    if (wake_event_type == static_cast<std::uint32_t>(-1))
        return no_display();

    // By default SDL puts even a window surface on an OpenGL texture, which on X11 without
    // a GPU driver loads a software GL stack of some 70 MB and costs a full-screen redraw
    // per blink. Without it the surface is the X server's own shared image.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WindowHandle window(SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         screen::kPixelWidth, screen::kTextPixelHeight,
                                         SDL_WINDOW_SHOWN));
    if (!window)
        return no_display();
    std::unique_ptr<PictureOutput> output = open_picture_output(window.get());
    if (!output)
        return no_display();
    SDL_StartTextInput();

    WindowHost host(wake_event_type);
    host.set_window(window.get());
    screen::Facility facility(host, program_name);
    Presenter presenter(window.get(), std::move(output));
    EventHandler events(facility, host, presenter, wake_event_type);

    std::thread program([&] { facility.run_program(routine); });

    int timeout_ms = 0;
    while (!facility.program_stopped()) {
        SDL_Event event;
        const bool got = timeout_ms < 0 ? SDL_WaitEvent(&event) != 0
                                        : SDL_WaitEventTimeout(&event, timeout_ms) != 0;
        if (got) {
            do
                events.handle(event);
            while (SDL_PollEvent(&event));
        }
        presenter.follow_request(facility.full_screen_request());
        presenter.show_report(host.report_in_window());
        timeout_ms = presenter.refresh(facility, static_cast<std::int64_t>(SDL_GetTicks64()));
    }
    program.join();
    return 0;
}

}  // namespace app
