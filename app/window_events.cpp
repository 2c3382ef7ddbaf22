#include "window_events.h"

#include "key_mapping.h"

namespace app {

void EventHandler::handle(const SDL_Event& event) {
    if (event.type == wake_event_type_) {
        host_.wake_taken();
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            facility_.request_stop();
            break;
        case SDL_WINDOWEVENT:
            window_event(event.window);
            break;
        case SDL_KEYDOWN:
            key_down(event.key);
            break;
        case SDL_TEXTINPUT:
            text_input(event.text.text);
            break;
        default:
            break;
    }
}

void EventHandler::window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            facility_.request_stop();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            presenter_.window_changed();
            break;
        default:
            break;
    }
}

void EventHandler::key_down(const SDL_KeyboardEvent& event) {
    // The error report is modal: what is typed meanwhile is not for the program.
    if (host_.report_open())
        return;
    const KeyDecision decision = decide_key(event.keysym, event.repeat != 0);
    switch (decision.action) {
        case KeyAction::None:
            break;
        case KeyAction::Key:
            facility_.key_pressed(decision.key);
            break;
        case KeyAction::Pause:
            facility_.pause_pressed();
            break;
        case KeyAction::Stop:
            facility_.request_stop();
            break;
        case KeyAction::NextPresentation:
            presenter_.step_presentation();
            break;
    }
}

void EventHandler::text_input(const char* utf8) {
    if (host_.report_open())
        return;
    for (const char byte : cp437_from_utf8(utf8))
        facility_.key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
}

}  // namespace app
