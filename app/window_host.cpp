#include "window_host.h"

#include "message_box.h"

namespace app {

void WindowHost::screen_changed() {
    // One event in the queue is enough: the main thread reads the whole screen anyway.
    if (wake_pending_.exchange(true, std::memory_order_acq_rel))
        return;
    SDL_Event event{};
    event.type = wake_event_type_;
    if (SDL_PushEvent(&event) != 1)
        wake_pending_.store(false, std::memory_order_release);
}

bool WindowHost::ask_continue_after_error(const std::string& title, const std::string& message) {
    report_open_.store(true, std::memory_order_release);
    const bool go_on = ask_yes_no(window_, title, message);
    report_open_.store(false, std::memory_order_release);
    return go_on;
}

void WindowHost::show_critical_error(const std::string& title, const std::string& message) {
    report_open_.store(true, std::memory_order_release);
    show_ok(window_, title, message);
    report_open_.store(false, std::memory_order_release);
}

}  // namespace app
