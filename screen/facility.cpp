// The facility's events: the pending error, the pause, stop requests, the ending of
// the program's thread and the error report.
#include "facility.h"

#include <cstdio>
#include <new>

namespace screen {

Facility::Facility(Host& host, std::string program_name)
    : host_(host), program_name_(std::move(program_name)), screen_(ScreenState::fresh(kTextMode)) {}

void Facility::set_full_screen(int mode, bool smoothing) {
    if (error_pending())
        return;
    full_screen_smoothing_.store(smoothing, std::memory_order_relaxed);
    full_screen_mode_.store(mode, std::memory_order_release);
    host_.screen_changed();
}

std::optional<FullScreenRequest> Facility::full_screen_request() const {
    const int mode = full_screen_mode_.load(std::memory_order_acquire);
    if (mode < 0)
        return std::nullopt;
    return FullScreenRequest{mode, full_screen_smoothing_.load(std::memory_order_relaxed)};
}

void Facility::raise_error(int code) {
    int none = 0;
    // The first error stays until it has been reported.
    if (pending_error_.compare_exchange_strong(none, code, std::memory_order_acq_rel))
        event_pending_.store(true, std::memory_order_release);
}

std::string error_message(int code) {
    switch (code) {
        case kErrorReturnWithoutCall:
            return "Return without a call";
        case kErrorIllegalFunctionCall:
            return "Illegal function call";
        default:
            return "Unprintable error";
    }
}

void Facility::statement_check(unsigned statement) {
    // Sequentially consistent with the window's stores: a pause or stop request that
    // comes while the flag is cleared is either seen below or leaves the flag set, never
    // lost behind a store that was still in flight (x86 lets a load pass an earlier store).
    event_pending_.store(false, std::memory_order_seq_cst);
    const auto holding = [this] {
        return paused_.load(std::memory_order_seq_cst) || ending_.load(std::memory_order_seq_cst);
    };
    while (holding()) {
        if (ending())
            stop_program_thread();
        host_.sleep_ms(10);
    }
    const int code = pending_error();
    if (code == 0)
        return;

    char message[256];
    std::snprintf(message, sizeof message, "Line: %u (in %s)\n%s%s", statement, "main module",
                  error_message(code).c_str(), "\nContinue?");
    char title[256];
    std::snprintf(title, sizeof title, "%s%u - %s", "Unhandled Error #",
                  static_cast<unsigned>(code), program_name_.c_str());
    if (host_.ask_continue_after_error(title, message)) {
        pending_error_.store(0, std::memory_order_release);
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
    program_stopped_.store(true, std::memory_order_release);
    host_.screen_changed();
    return 0;
}

void Facility::key_pressed(Key key) {
    bool was_paused = true;
    // The key that ends a pause is not passed on.
    if (paused_.compare_exchange_strong(was_paused, false, std::memory_order_acq_rel))
        return;
    std::lock_guard lock(key_mutex_);
    if (static_cast<int>(keys_.size()) < kKeyBufferCapacity)
        keys_.push_back(key);
}

void Facility::pause_pressed() {
    paused_.store(true, std::memory_order_seq_cst);
    event_pending_.store(true, std::memory_order_seq_cst);
}

void Facility::request_stop() {
    stop_requested_.store(true, std::memory_order_release);
    // The facility acts on a stop request at once: the program's thread stops at its
    // next statement boundary or when its open entry returns.
    ending_.store(true, std::memory_order_seq_cst);
    event_pending_.store(true, std::memory_order_seq_cst);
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

void Facility::changed_locked() {
    screen_version_.fetch_add(1, std::memory_order_release);
    host_.screen_changed();
}

}  // namespace screen
