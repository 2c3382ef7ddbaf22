#pragma once
// Runs the program routine without a window: keys come from a script, typed one at a
// time whenever the program waits for a key with an empty key buffer; the error report
// takes scripted answers; time is virtual, so every wait runs in microseconds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen.h"

namespace headless {

inline constexpr std::int64_t kNoon = 12LL * 3600 * 1000;

struct ErrorReport {
    std::string title;
    std::string message;
    std::int64_t at_ms;  // virtual time since the start
};

class HeadlessHost : public screen::Host {
public:
    explicit HeadlessHost(std::int64_t start_time_of_day_ms = kNoon);

    screen::Facility& facility() { return facility_; }

    // ---- The script ----
    // Character keys, each typed when the program waits for a key and the buffer is
    // empty. "\r" is Enter, "\b" Backspace, "\t" Tab.
    HeadlessHost& type(std::string_view keys);
    HeadlessHost& type_special(std::uint8_t scan_code);
    // Text followed by Enter.
    HeadlessHost& enter(std::string_view text) { return type(text).type("\r"); }
    // The Pause key and a stop request (closing the window), in the script's order.
    HeadlessHost& press_pause();
    HeadlessHost& close_window();
    // Any action on the facility, in the script's order.
    HeadlessHost& then(std::function<void(HeadlessHost&)> action);
    // Keys put into the buffer before the program starts (at most 15 stay).
    HeadlessHost& type_ahead(std::string_view keys);
    // An action run as soon as the virtual time since the start reaches elapsed_ms.
    HeadlessHost& at(std::int64_t elapsed_ms, std::function<void(HeadlessHost&)> action);
    // Answers to the error report, in order; once they run out every answer is No.
    HeadlessHost& answer_errors(std::vector<bool> answers);
    // Called each time the program waits for a key, before the script goes on.
    HeadlessHost& on_wait(std::function<void(HeadlessHost&)> observer);

    // Records the number of every statement boundary that the program passes.
    HeadlessHost& record_statements();

    // Milliseconds each reading of the clock moves it on (the program's busy waits
    // read it constantly). Default 1.
    void set_clock_tick(int ms) { tick_ms_ = ms; }
    // A stop request is made when the virtual time passes this (default 4 hours).
    void set_time_limit(std::int64_t ms) { time_limit_ms_ = ms; }

    // Runs the solver to its end; returns the exit code.
    int run();
    // Runs another routine on the facility (for facility tests).
    int run(const std::function<void(screen::Facility&)>& routine);

    // ---- What happened ----
    std::int64_t elapsed_ms() const { return elapsed_ms_; }
    bool script_finished() const { return next_action_ >= script_.size(); }
    bool stopped_for_want_of_keys() const { return ran_dry_; }
    bool timed_out() const { return timed_out_; }
    const std::vector<ErrorReport>& error_reports() const { return reports_; }
    std::vector<std::string> critical_errors() const { return critical_; }
    // The boundaries passed, in order, once record_statements asked for them.
    const std::vector<unsigned>& statements() const { return statements_; }

    // ---- The screen ----
    screen::ScreenState screen() const { return facility_.snapshot(); }
    std::string row_text(int row) const;  // the 80 bytes of a text row
    screen::Cell cell(int row, int column) const;
    int foreground(int row, int column) const { return cell(row, column).foreground(); }
    int background(int row, int column) const { return cell(row, column).background(); }
    // The text of a row without its trailing blanks.
    std::string row_trimmed(int row) const;

    // screen::Host
    std::int64_t time_of_day_ms() override;
    void sleep_ms(int milliseconds) override;
    void waiting_for_key() override;
    bool ask_continue_after_error(const std::string& title, const std::string& message) override;
    void show_critical_error(const std::string& title, const std::string& message) override;

private:
    struct Action {
        std::function<void(HeadlessHost&)> run;
        bool is_key;  // keys wait for an empty buffer
    };
    struct TimedAction {
        std::int64_t at_ms;
        std::function<void(HeadlessHost&)> run;
    };
    void advance(std::int64_t ms);

    screen::Facility facility_;
    std::int64_t start_tod_ms_;
    std::int64_t elapsed_ms_ = 0;
    int tick_ms_ = 1;
    std::int64_t time_limit_ms_ = 4LL * 3600 * 1000;
    std::vector<Action> script_;
    std::size_t next_action_ = 0;
    std::vector<TimedAction> timed_;
    std::vector<bool> answers_;
    std::size_t next_answer_ = 0;
    std::vector<std::function<void(HeadlessHost&)>> observers_;
    std::vector<ErrorReport> reports_;
    std::vector<std::string> critical_;
    std::vector<unsigned> statements_;
    bool ran_dry_ = false;
    bool timed_out_ = false;
    bool in_timed_action_ = false;
};

}  // namespace headless
