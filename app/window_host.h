#pragma once
// The facility's surroundings in the real program: the system clock, the error report
// and the critical-error box that the window draws, and a wake-up for the main thread
// whenever the screen changed.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "host.h"
#include "report_box.h"
#include "system_clock.h"

namespace app {

class WindowHost : public screen::Host {
public:
    // wake_event_type: the SDL user event that tells the main thread to look again.
    explicit WindowHost(std::uint32_t wake_event_type) : wake_event_type_(wake_event_type) {}

    // Main thread: the wake-up event was taken off the queue, so the next change must
    // send another one.
    void wake_taken() { wake_pending_.store(false, std::memory_order_release); }
    // While the error report is open the program gets no input: the report is modal.
    bool report_open() const { return report_in_window().has_value(); }
    // The report or box that the window draws, while it is open.
    std::optional<ReportBox> report_in_window() const;
    // Main thread: the answer to the open report, for the program's thread that waits for
    // it (any answer is OK to the critical-error box); true when it closed the report.
    // Does nothing while none is open.
    bool answer_report(bool go_on);

    std::int64_t time_of_day_ms() override { return clock_.time_of_day_ms(); }
    void sleep_ms(int milliseconds) override { clock_.sleep_ms(milliseconds); }
    void screen_changed() override;
    // Asked on the program's thread, which waits for the answer; the main thread draws
    // the report over the picture, which it goes on presenting meanwhile.
    bool ask_continue_after_error(const std::string& title, const std::string& message) override;
    void show_critical_error(const std::string& title, const std::string& message) override;

private:
    bool ask(ReportBox report);

    screen::SystemClock clock_;
    std::uint32_t wake_event_type_;
    std::atomic<bool> wake_pending_{false};

    mutable std::mutex report_mutex_;
    std::condition_variable report_answered_;
    std::optional<ReportBox> report_in_window_;
    std::optional<bool> report_answer_;
};

}  // namespace app
