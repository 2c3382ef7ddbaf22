#include "window_host.h"

#include <utility>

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
    return ask({title, message, ReportButtons::YesNo});
}

void WindowHost::show_critical_error(const std::string& title, const std::string& message) {
    ask({title, message, ReportButtons::Ok});
}

bool WindowHost::ask(ReportBox report) {
    std::unique_lock lock(report_mutex_);
    report_answer_.reset();
    report_in_window_ = std::move(report);
    lock.unlock();
    // The main thread picks the report up when it next looks at the screen.
    screen_changed();
    lock.lock();
    report_answered_.wait(lock, [this] { return report_answer_.has_value(); });
    return *report_answer_;
}

std::optional<ReportBox> WindowHost::report_in_window() const {
    std::lock_guard lock(report_mutex_);
    return report_in_window_;
}

bool WindowHost::answer_report(bool go_on) {
    {
        std::lock_guard lock(report_mutex_);
        if (!report_in_window_)
            return false;
        report_answer_ = go_on;
        // Closed at once, so that the picture behind is whole again at the next refresh,
        // and so that the keys typed next are the program's again.
        report_in_window_.reset();
    }
    report_answered_.notify_one();
    return true;
}

}  // namespace app
