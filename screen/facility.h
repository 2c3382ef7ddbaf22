#pragma once
// The screen-and-keyboard facility: screen memory, printing, the key buffer, line
// input, the timer, the pending error, the run state and the event flag. The
// program's thread calls the program-side operations; the window (or a test host)
// calls the window-side ones from its own thread. Nothing here knows about SDL.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "error_report.h"
#include "host.h"
#include "keys.h"
#include "run_state.h"
#include "screen_edit.h"
#include "screen_state.h"

namespace screen {

inline constexpr int kKeyBufferCapacity = 15;

// Thrown by stop_program_thread and caught where the program's thread began, so that
// the thread unwinds and stops; nothing else may catch it.
struct ProgramStopped {};

// The program's request for full-screen presentation, as set_full_screen made it.
struct FullScreenRequest {
    int mode = 0;
    bool smoothing = false;
    bool operator==(const FullScreenRequest&) const = default;
};

class Facility {
public:
    Facility(Host& host, std::string program_name);
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    // ---- Program side: called on the program's thread only ----

    // Presentation request: full screen, stretched, smoothing on or off.
    void set_full_screen(int mode, bool smoothing);

    void set_screen_mode(int mode);
    void clear_screen();
    void set_text_colour(int foreground);
    void set_text_colour(int foreground, int background);
    void move_cursor(int row, int column);
    void print_text(std::string_view text, bool line_end);
    void wrap_if_not_fitting(std::string_view text);
    void line_break();
    void set_text_view(int top, int bottom);

    // Graphics (mode 12): the viewport box from two corners, optionally filled and
    // optionally outlined one pixel outside; a line clipped to the viewport.
    void set_viewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                      std::optional<int> border);
    void draw_line(float x1, float y1, float x2, float y2, int colour);

    // The keyboard and the clock.
    std::string poll_key();
    void read_input_line(double& target);
    void read_input_line(std::string& target);
    float read_timer();

    // Square root with the facility's error for a negative argument.
    double checked_square_root(double q);

    // Errors and events.
    void raise_error(int code);
    int pending_error() const { return pending_error_.load(); }
    bool error_pending() const { return pending_error() != 0; }
    // The end of a statement: where a pause holds the program, a pending error is
    // reported and a stop request ends the thread (an open entry also returns on one).
    // `statement` is the number of the program line that holds the statement just
    // finished (or the label line); the error report shows it as "Line: N". It is
    // always a literal, written at the call or, where one routine runs several blocks,
    // as a named field of its block table. A new statement takes an unused number
    // between those of its neighbours; statements on one line share it; a released
    // number never changes, since users quote it from their reports.
    //
    // One relaxed load while nothing waits, the only access to the facility's atomics
    // in an order other than the default. A flag set meanwhile is seen at a later
    // boundary.
    void boundary(unsigned statement) {
        if (event_pending_.load(std::memory_order_relaxed)) [[unlikely]]
            statement_check(statement);
    }
    void statement_check(unsigned statement);
    // For tests: calls `observer` with the number of every boundary from now on, on the
    // program's thread. Set before the program starts. The event flag then stays set,
    // so boundaries cost the same as before for a facility without an observer.
    void observe_statements(std::function<void(unsigned)> observer);
    // A stop was requested, or the program's thread has stopped (which that thread itself
    // never sees).
    bool ending() const {
        const RunState state = run_state_.load();
        return state == RunState::Ending || state == RunState::Stopped;
    }
    [[noreturn]] void stop_program_thread();
    [[noreturn]] void end_program_with_prompt();

    // Runs the program routine on the calling thread until it stops, then moves the run
    // state to Stopped; returns the process exit code (always 0).
    int run_program(const std::function<void(Facility&)>& routine);

    // ---- Window side: any thread ----

    // A key from the keyboard: ends a pause, or joins the key buffer (dropped when full).
    void key_pressed(Key key);
    // Pause, or Ctrl+Num Lock.
    void pause_pressed();
    // Closing the window, Alt+F4, Ctrl+Break, Ctrl+Scroll Lock, a stop signal, and the
    // program's own ends.
    void request_stop();

    bool paused() const { return run_state_.load() == RunState::Paused; }
    // The facility acts on a stop request at once: it is the ending. Once the program's
    // thread has stopped this holds however the thread ended.
    bool stop_requested() const { return ending(); }
    // The program's thread has left the program routine.
    bool program_stopped() const { return run_state_.load() == RunState::Stopped; }
    std::optional<FullScreenRequest> full_screen_request() const;

    // A consistent copy of the current screen (never a half-made one).
    ScreenState snapshot() const;
    // Grows on every change of the screen or the cursor.
    std::uint64_t screen_version() const { return screen_version_.load(); }
    std::size_t keys_waiting() const;

    const std::string& program_name() const { return program_name_; }
    Host& host() { return host_; }

private:
    // Every change of the screen goes through here: nothing while an error awaits its
    // report, otherwise the edit under the lock; a refused edit raises an illegal
    // function call, and only a change makes a new version (the window restarts the
    // cursor's blink on each). An edit that returns nothing counts as a change.
    template <typename Edit>
    void edit_screen(Edit&& edit);
    // Moves the run state by the event; gives the state it found.
    RunState change_run_state(RunEvent event);
    template <typename Target>
    void read_input_line_impl(Target& target);
    std::optional<Key> take_key();

    Host& host_;
    std::string program_name_;

    mutable std::mutex screen_mutex_;
    ScreenState screen_;
    std::atomic<std::uint64_t> screen_version_{0};

    mutable std::mutex key_mutex_;
    std::deque<Key> keys_;

    std::function<void(unsigned)> statement_observer_;
    std::atomic<bool> event_pending_{false};
    std::atomic<int> pending_error_{0};
    std::atomic<RunState> run_state_{RunState::Going};
    // The request packed into one word, so that the window never reads the mode of one
    // request with the smoothing of another; the mode is -1 until the program asks.
    std::atomic<std::uint64_t> full_screen_request_;
};

template <typename Edit>
void Facility::edit_screen(Edit&& edit) {
    if (error_pending())
        return;
    edit::Outcome outcome = edit::Outcome::Changed;
    {
        std::lock_guard lock(screen_mutex_);
        if constexpr (std::is_void_v<std::invoke_result_t<Edit&, ScreenState&>>)
            edit(screen_);
        else
            outcome = edit(screen_);
        if (outcome == edit::Outcome::Changed)
            screen_version_.fetch_add(1);
    }
    // The host hears of the change with the lock released, so that it may read the screen.
    if (outcome == edit::Outcome::Refused)
        raise_error(kErrorIllegalFunctionCall);
    else if (outcome == edit::Outcome::Changed)
        host_.screen_changed();
}

// True when both texts have the same length and the same bytes.
inline bool strings_equal(std::string_view x, std::string_view y) { return x == y; }

// Nearest integer, halves to the even neighbour.
int round_to_integer(double value);

}  // namespace screen
