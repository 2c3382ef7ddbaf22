#include "run_in_window.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "presenter.h"
#include "sdl_handles.h"
#include "stop_signals.h"
#include "video_driver.h"
#include "window_events.h"
#include "window_host.h"
#include "window_opening.h"
#include "x_connection.h"

namespace app {

namespace {

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

int no_display(const char* reason = SDL_GetError()) {
    std::fprintf(stderr, "no display: %s\n", reason);
    return 1;
}

// Little memory can leave no room for a thread's stack.
int no_thread(const std::system_error& error) {
    std::fprintf(stderr, "cannot start a thread: %s\n", error.what());
    return 1;
}

constexpr const char* kNoScreen = "no screen to open a window on (DISPLAY is not set)";

bool set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display named, or a driver chosen, SDL's probing only prints noise.
bool display_named() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER"); }

std::vector<std::string> video_drivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        drivers.emplace_back(SDL_GetVideoDriver(i));
    return drivers;
}

// What SDL could not open, with the display or the driver that was asked for.
std::string no_display_opened() {
    std::string reason = set("SDL_VIDEODRIVER")
                             ? std::string("the video driver '") + SDL_getenv("SDL_VIDEODRIVER") +
                                   "' opens no display"
                             : std::string("cannot open the display ") +
                                   (set("DISPLAY") ? SDL_getenv("DISPLAY") : "");
    return reason + " (" + SDL_GetError() + ")";
}

}  // namespace

int run_in_window(const std::string& program_name,
                  const std::function<void(screen::Facility&)>& routine) {
    // Before SDL and the program's thread start, which inherit the blocked signals, and
    // before SDL's X11 driver takes up the X error handler.
    block_stop_signals();
    install_x_handlers();
    // A full-screen window must stay up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!display_named())
        return no_display(kNoScreen);
    if (set("SDL_VIDEODRIVER"))
        if (const auto refused =
                unusable_driver_request(SDL_getenv("SDL_VIDEODRIVER"), video_drivers()))
            return no_display(refused->c_str());
    // With only an X display named, trying the others would only add their complaints.
    if (set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return no_display(no_display_opened().c_str());
    SdlSession session;
    // A window nobody can see is no window: the program would run unseen.
    if (shows_no_window(SDL_GetCurrentVideoDriver()))
        return no_display(unusable_driver_request(SDL_GetCurrentVideoDriver(), video_drivers())
                              .value_or(kNoScreen)
                              .c_str());
    const std::uint32_t wake_event_type = SDL_RegisterEvents(1);
    if (wake_event_type == static_cast<std::uint32_t>(-1))
        return no_display();

    // By default SDL puts even a window surface on an OpenGL texture, which on X11 without
    // a GPU driver loads a software GL stack of some 70 MB and costs a full-screen redraw
    // per blink. Without it the surface is the X server's own shared image.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    OpenedWindow opened = open_window();
    if (!opened.output)
        return no_display(opened.failure.c_str());
    WindowHandle window = std::move(opened.window);
    WindowDestruction window_destruction(window.get());
    // A stop signal is a stop request, as closing the window is; one that came earlier
    // waits, blocked, for the watch. The watch ends before SDL does.
    std::optional<StopSignalWatch> stop_signals;
    try {
        stop_signals.emplace([] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    } catch (const std::system_error& error) {
        return no_thread(error);
    }
    SDL_StartTextInput();

    WindowHost host(wake_event_type);
    screen::Facility facility(host, program_name);
    Presenter presenter(window.get(), std::move(opened.output));
    EventHandler events(facility, host, presenter, window_destruction, wake_event_type);

    std::thread program;
    try {
        program = std::thread([&] { facility.run_program(routine); });
    } catch (const std::system_error& error) {
        return no_thread(error);
    }

    int exit_code = 0;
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
        // A stop that came just before a report opened is that report's answer No: the
        // report must not hold a program that was told to end.
        if (facility.stop_requested())
            host.answer_report(false);
        presenter.follow_request(facility.full_screen_request());
        presenter.show_report(host.report_in_window());
        timeout_ms = presenter.refresh(facility, static_cast<std::int64_t>(SDL_GetTicks64()));
        // A window that shows nothing is no window: said once, then ended as a close does.
        if (const std::string failure = presenter.given_up(); !failure.empty() && exit_code == 0) {
            std::fprintf(stderr, "cannot draw in the window: %s\n", failure.c_str());
            exit_code = 1;
            facility.request_stop();
            host.answer_report(false);
        }
    }
    program.join();
    // Nothing of the window is left to tidy up, nor anything else that outlives the
    // process.
    if (window_destruction.happened())
        std::_Exit(0);
    return exit_code;
}

}  // namespace app
