// The facility's events: the pending error, the pause, stop requests, the ending of
// the program's thread and the error report.
#include "facility.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace screen {

namespace {

// A full-screen request as one word: the mode in the low 32 bits, the smoothing above.
constexpr std::uint64_t packed(FullScreenRequest request) {
    return std::uint64_t{static_cast<std::uint32_t>(request.mode)} |
           std::uint64_t{request.smoothing} << 32;
}

constexpr FullScreenRequest unpacked(std::uint64_t word) {
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(word)), (word >> 32 & 1) != 0};
}

static_assert(unpacked(packed({-1, true})) == FullScreenRequest{-1, true});
static_assert(unpacked(packed({12, false})) == FullScreenRequest{12, false});

}  // namespace

Facility::Facility(Host& host, std::string program_name)
    : host_(host),
      program_name_(std::move(program_name)),
      screen_(ScreenState::fresh(kTextMode)),
      full_screen_request_(packed({-1, false})) {}

void Facility::set_full_screen(int mode, bool smoothing) {
    if (error_pending())
        return;
    full_screen_request_.store(packed({mode, smoothing}));
    host_.screen_changed();
}

std::optional<FullScreenRequest> Facility::full_screen_request() const {
    const FullScreenRequest request = unpacked(full_screen_request_.load());
    if (request.mode < 0)
        return std::nullopt;
    return request;
}

void Facility::raise_error(int code) {
    int none = 0;
    // The first error stays until it has been reported.
    if (pending_error_.compare_exchange_strong(none, code))
        event_pending_.store(true);
}

void Facility::observe_statements(std::function<void(unsigned)> observer) {
    statement_observer_ = std::move(observer);
    event_pending_.store(true);
}

void Facility::statement_check(unsigned statement) {
    // The flag is cleared before the run state is read, and the window changes the state
    // before it sets the flag, all in one total order: a pause or stop request that comes
    // meanwhile is either seen here or leaves the flag set for the next boundary. With an
    // observer it stays set, so that every boundary comes here.
    if (statement_observer_)
        statement_observer_(statement);
    else
        event_pending_.store(false);
    for (RunState state = run_state_.load(); state != RunState::Going; state = run_state_.load()) {
        if (state != RunState::Paused)
            stop_program_thread();
        host_.sleep_ms(10);
    }
    const int code = pending_error();
    if (code == 0)
        return;

    const ErrorReportText report = error_report_text(code, statement, program_name_);
    if (host_.ask_continue_after_error(report.title, report.message)) {
        pending_error_.store(0);
        return;
    }
    request_stop();
    stop_program_thread();
}

void Facility::stop_program_thread() { throw ProgramStopped{}; }

void Facility::end_program_with_prompt() {
    move_cursor(screen_.rows(), 1);
    print_text("Press any key to continue", false);
    {
        std::lock_guard lock(key_mutex_);
        keys_.clear();
    }
    while (!take_key()) {
        if (ending())
            break;
        host_.sleep_ms(100);
    }
    request_stop();
    stop_program_thread();
}

int Facility::run_program(const std::function<void(Facility&)>& routine) {
    try {
        routine(*this);
    } catch (const ProgramStopped&) {
    } catch (const std::bad_alloc&) {
        host_.show_critical_error("Critical Error #7", "Out of memory");
    }
    change_run_state(RunEvent::ThreadEnded);
    host_.screen_changed();
    return 0;
}

RunState Facility::change_run_state(RunEvent event) {
    // Both threads move the state (a key on the window's, a stop request on either).
    RunState found = run_state_.load();
    while (!run_state_.compare_exchange_weak(found, next_run_state(found, event))) {
    }
    return found;
}

void Facility::key_pressed(Key key) {
    // The key that ends a pause is not passed on.
    if (change_run_state(RunEvent::Key) == RunState::Paused)
        return;
    std::lock_guard lock(key_mutex_);
    if (static_cast<int>(keys_.size()) < kKeyBufferCapacity)
        keys_.push_back(key);
}

void Facility::pause_pressed() {
    change_run_state(RunEvent::PauseKey);
    event_pending_.store(true);
}

void Facility::request_stop() {
    // The facility acts on a stop request at once: the program's thread stops at its
    // next statement boundary or when its open entry returns.
    change_run_state(RunEvent::StopRequest);
    event_pending_.store(true);
}

std::optional<Key> Facility::take_key() {
    std::lock_guard lock(key_mutex_);
    if (keys_.empty())
        return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

std::size_t Facility::keys_waiting() const {
    std::lock_guard lock(key_mutex_);
    return keys_.size();
}

ScreenState Facility::snapshot() const {
    std::lock_guard lock(screen_mutex_);
    return screen_;
}

}  // namespace screen
