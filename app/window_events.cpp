#include "window_events.h"

#include <optional>
#include <utility>

#include "key_mapping.h"
#include "report_box.h"

namespace app {

void EventHandler::handle(const SDL_Event& event) {
    if (event.type == wake_event_type_) {
        host_.wake_taken();
        return;
    }
    if (window_destruction_.destroyed_by(event)) {
        close();
        return;
    }
    switch (event.type) {
        case SDL_QUIT:  // also a stop signal
            close();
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
        case SDL_MOUSEBUTTONDOWN:
            mouse_down(event.button);
            break;
        default:
            break;
    }
}

// Closing the window is a stop request, and the answer No to an open report (OK to the
// critical-error box).
void EventHandler::close() {
    facility_.request_stop();
    host_.answer_report(false);
}

void EventHandler::window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            close();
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
    answer_text_follows_ = false;
    // The error report is modal: what is typed meanwhile is not for the program.
    if (host_.report_open()) {
        const std::optional<ReportBox> report = host_.report_in_window();
        const ReportButtons buttons = report ? report->buttons : ReportButtons::YesNo;
        if (const std::optional<bool> answer =
                decide_report_key(event.keysym, event.repeat != 0, buttons))
            // Only the letters bring text of their own after the key.
            answer_text_follows_ = host_.answer_report(*answer) &&
                                   (event.keysym.sym == SDLK_y || event.keysym.sym == SDLK_n);
        return;
    }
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
    // The text of the key that answered the report (Y or N) comes after the report
    // has closed: it is not for the program either.
    if (host_.report_open() || std::exchange(answer_text_follows_, false))
        return;
    for (const char byte : cp437_from_utf8(utf8))
        facility_.key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
}

void EventHandler::mouse_down(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const std::optional<ReportBox> report = host_.report_in_window();
    if (!report)
        return;
    const std::optional<Point> point = presenter_.picture_point({event.x, event.y});
    if (!point)
        return;
    if (const std::optional<bool> answer =
            report_button_at(point->x, point->y, presenter_.picture_height(), *report))
        host_.answer_report(*answer);
}

}  // namespace app
