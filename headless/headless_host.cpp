/*
 * Drives a screen facility from a prepared script on one thread, with a clock that moves only when
 * the program reads it or sleeps. The builder calls queue actions first, and run then hands
 * control to the routine. Whenever the facility waits for a key it calls back into the host, which
 * plays the script up to and including one key. Clock readings and sleeps both pass through
 * advance, which fires the timed actions and enforces the time limit.
 */
#include "headless_host.h"

#include <utility>

#include "screen_text.h"
#include "solver.h"

namespace headless {

// The facility gets a reference to a host still under construction, which works because its
// constructor only stores it.
HeadlessHost::HeadlessHost(std::int64_t start_time_of_day_ms)
    : facility_(*this, "triangle"), start_tod_ms_(start_time_of_day_ms) {}

HeadlessHost& HeadlessHost::type(std::string_view keys) {
    for (char byte : keys) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        const auto key = screen::Key::character(static_cast<std::uint8_t>(byte));
        script_.push_back({[key](HeadlessHost& h) { h.facility_.key_pressed(key); }, true});
    }
    return *this;
}

HeadlessHost& HeadlessHost::type_special(std::uint8_t scan_code) {
    const auto key = screen::Key::special(scan_code);
    script_.push_back({[key](HeadlessHost& h) { h.facility_.key_pressed(key); }, true});
    return *this;
}

HeadlessHost& HeadlessHost::press_pause() {
    script_.push_back({[](HeadlessHost& h) { h.facility_.pause_pressed(); }, false});
    return *this;
}

HeadlessHost& HeadlessHost::close_window() {
    script_.push_back({[](HeadlessHost& h) { h.facility_.request_stop(); }, false});
    return *this;
}

HeadlessHost& HeadlessHost::then(std::function<void(HeadlessHost&)> action) {
    script_.push_back({std::move(action), false});
    return *this;
}

HeadlessHost& HeadlessHost::type_ahead(std::string_view keys) {
    for (char byte : keys)
        facility_.key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
    return *this;
}

HeadlessHost& HeadlessHost::at(std::int64_t elapsed_ms, std::function<void(HeadlessHost&)> action) {
    timed_.push_back({elapsed_ms, std::move(action)});
    return *this;
}

HeadlessHost& HeadlessHost::answer_errors(std::vector<bool> answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
    return *this;
}

HeadlessHost& HeadlessHost::on_wait(std::function<void(HeadlessHost&)> observer) {
    observers_.push_back(std::move(observer));
    return *this;
}

HeadlessHost& HeadlessHost::record_statements() {
    // With an observer set the facility leaves its event flag raised, so no boundary takes the
    // quick path past the recorder.
    facility_.observe_statements([this](unsigned statement) { statements_.push_back(statement); });
    return *this;
}

int HeadlessHost::run() { return run(solver::solver_main); }

int HeadlessHost::run(const std::function<void(screen::Facility&)>& routine) {
    return facility_.run_program(routine);
}

void HeadlessHost::advance(std::int64_t ms) {
    elapsed_ms_ += ms;
    // An action that itself sleeps or reads the clock still adds time, but does not start this
    // loop again.
    if (!in_timed_action_) {
        in_timed_action_ = true;
        for (auto& timed : timed_) {
            if (timed.run && timed.at_ms <= elapsed_ms_) {
                // Emptying the slot before the call makes the action run once. Actions due in the
                // same step run in the order they were added, not by time.
                auto action = std::move(timed.run);
                timed.run = nullptr;
                action(*this);
            }
        }
        in_timed_action_ = false;
    }
    if (elapsed_ms_ > time_limit_ms_ && !timed_out_) {
        timed_out_ = true;
        facility_.request_stop();
    }
}

std::int64_t HeadlessHost::time_of_day_ms() {
    // Wraps at midnight: a noon start plus 12 hours gives 86400000 % 86400000 = 0. The reading is
    // taken before the tick.
    const std::int64_t now = (start_tod_ms_ + elapsed_ms_) % (24LL * 3600 * 1000);
    advance(tick_ms_);
    return now;
}

void HeadlessHost::sleep_ms(int milliseconds) { advance(milliseconds); }

void HeadlessHost::waiting_for_key() {
    for (auto& observer : observers_)
        observer(*this);
    // Actions that are not keys run at once; the next key waits for an empty buffer.
    while (next_action_ < script_.size()) {
        Action& action = script_[next_action_];
        if (action.is_key && facility_.keys_waiting() > 0)
            return;
        // Moved on before the run, so script_finished already counts an action while it runs.
        ++next_action_;
        action.run(*this);
        if (action.is_key)
            return;
    }
    // Reached only with the script used up. Without a stop request here, a program waiting for a
    // key would wait forever.
    if (facility_.keys_waiting() == 0 && !facility_.paused() && !ran_dry_) {
        ran_dry_ = true;
        facility_.request_stop();
    }
}

bool HeadlessHost::ask_continue_after_error(const std::string& title, const std::string& message) {
    reports_.push_back({title, message, elapsed_ms_});
    // False makes the facility end the program; true clears the error and lets it go on.
    return next_answer_ < answers_.size() ? answers_[next_answer_++] : false;
}

void HeadlessHost::show_critical_error(const std::string& title, const std::string& message) {
    critical_.push_back(title + ": " + message);
}

std::string HeadlessHost::row_text(int row) const { return screen_text::row_text(screen(), row); }

std::string HeadlessHost::row_trimmed(int row) const {
    return screen_text::row_trimmed(screen(), row);
}

screen::Cell HeadlessHost::cell(int row, int column) const { return screen().cell(row, column); }

}  // namespace headless
