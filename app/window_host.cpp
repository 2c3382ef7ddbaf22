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
    {
        std::lock_guard lock(report_mutex_);
        report_answer_.reset();
    }
    report_open_.store(true, std::memory_order_release);
    std::optional<bool> go_on = ask_yes_no(window_, title, message);
    if (!go_on)
        go_on = ask_in_window(title, message);
    report_open_.store(false, std::memory_order_release);
    return *go_on;
}

bool WindowHost::ask_in_window(const std::string& title, const std::string& message) {
    std::unique_lock lock(report_mutex_);
    // The window may have been closed while the system's box was being tried: that
    // answer stands, and no report is shown for it.
    if (!report_answer_) {
        report_in_window_ = ReportBox{title, message};
        lock.unlock();
        // The main thread picks the report up when it next looks at the screen.
        screen_changed();
        lock.lock();
        report_answered_.wait(lock, [this] { return report_answer_.has_value(); });
    }
    return *report_answer_;
}

std::optional<ReportBox> WindowHost::report_in_window() const {
    std::lock_guard lock(report_mutex_);
    return report_in_window_;
}

bool WindowHost::answer_report(bool go_on) {
    if (!report_open())
        return false;
    {
        std::lock_guard lock(report_mutex_);
        if (report_answer_)
            return false;
        report_answer_ = go_on;
        if (!report_in_window_)
            return false;  // kept for when the system's box turns out not to be there
        // Closed at once, so that the picture behind is whole again at the next refresh,
        // and so that the keys typed next are the program's again.
        report_in_window_.reset();
        report_open_.store(false, std::memory_order_release);
    }
    report_answered_.notify_one();
    return true;
}

void WindowHost::show_critical_error(const std::string& title, const std::string& message) {
    report_open_.store(true, std::memory_order_release);
    show_ok(window_, title, message);
    report_open_.store(false, std::memory_order_release);
}

}  // namespace app
