#pragma once
// What the window's events do: keys go to the program (or pause or end it), Alt+Enter
// steps the presentation, closing ends the program (and answers No to a report the
// window draws itself), and so do a stop signal and another client destroying the
// window; a click answers that report, and uncovering or resizing the window has it
// drawn again.
#include <SDL.h>

#include <cstdint>

#include "facility.h"
#include "presenter.h"
#include "window_host.h"
#include "x_connection.h"

namespace app {

class EventHandler {
public:
    EventHandler(screen::Facility& facility, WindowHost& host, Presenter& presenter,
                 WindowDestruction& window_destruction, std::uint32_t wake_event_type)
        : facility_(facility),
          host_(host),
          presenter_(presenter),
          window_destruction_(window_destruction),
          wake_event_type_(wake_event_type) {}

    void handle(const SDL_Event& event);

private:
    void close();
    void window_event(const SDL_WindowEvent& event);
    void key_down(const SDL_KeyboardEvent& event);
    void text_input(const char* utf8);
    void mouse_down(const SDL_MouseButtonEvent& event);

    screen::Facility& facility_;
    WindowHost& host_;
    Presenter& presenter_;
    WindowDestruction& window_destruction_;
    std::uint32_t wake_event_type_;
    bool answer_text_follows_ = false;
};

}  // namespace app
