#pragma once
// The screen-and-keyboard facility: screen memory, printing, the key buffer, line
// input, the timer, the pending error and the event flags. The program's thread
// calls the program-side operations; the window (or a test host) calls the
// window-side ones from its own thread. Nothing here knows about SDL.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host.h"
#include "keys.h"
#include "screen_state.h"

namespace screen {

inline constexpr int kErrorReturnWithoutCall = 3;
inline constexpr int kErrorIllegalFunctionCall = 5;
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
    int pending_error() const { return pending_error_.load(std::memory_order_relaxed); }
    bool error_pending() const { return pending_error() != 0; }
    // The statement boundary: one relaxed load while nothing waits.
    void boundary(unsigned statement) {
        if (event_pending_.load(std::memory_order_relaxed)) [[unlikely]]
            statement_check(statement);
    }
    void statement_check(unsigned statement);
    bool ending() const { return ending_.load(std::memory_order_acquire); }
    [[noreturn]] void stop_program_thread();
    [[noreturn]] void end_program_with_prompt();

    // Runs the program routine on the calling thread until it stops; returns the
    // process exit code (always 0).
    int run_program(const std::function<void(Facility&)>& routine);

    // ---- Window side: any thread ----

    // A key from the keyboard: ends a pause, or joins the key buffer (dropped when full).
    void key_pressed(Key key);
    // Pause, or Ctrl+Num Lock.
    void pause_pressed();
    // Closing the window, Alt+F4, Ctrl+Break, Ctrl+Scroll Lock, and the program's own ends.
    void request_stop();

    bool paused() const { return paused_.load(std::memory_order_acquire); }
    bool stop_requested() const { return stop_requested_.load(std::memory_order_acquire); }
    bool program_stopped() const { return program_stopped_.load(std::memory_order_acquire); }
    std::optional<FullScreenRequest> full_screen_request() const;

    // A consistent copy of the current screen (never a half-made one).
    ScreenState snapshot() const;
    // Grows on every change of the screen or the cursor.
    std::uint64_t screen_version() const { return screen_version_.load(std::memory_order_acquire); }
    std::size_t keys_waiting() const;

    const std::string& program_name() const { return program_name_; }
    Host& host() { return host_; }

private:
    // Helpers of the screen operations; the caller holds screen_mutex_.
    void print_locked(std::string_view text, bool line_end);
    void draw_byte_locked(std::uint8_t byte);
    void line_break_locked();
    void clear_screen_locked();
    void scroll_view_locked();
    void changed_locked();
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

    std::atomic<bool> event_pending_{false};
    std::atomic<int> pending_error_{0};
    std::atomic<bool> paused_{false};
    std::atomic<bool> stop_requested_{false};
    std::atomic<bool> ending_{false};
    std::atomic<bool> program_stopped_{false};
    std::atomic<int> full_screen_mode_{-1};  // -1 until the program asks
    std::atomic<bool> full_screen_smoothing_{false};
};

// True when both texts have the same length and the same bytes.
inline bool strings_equal(std::string_view x, std::string_view y) { return x == y; }

// Nearest integer, halves to the even neighbour.
int round_to_integer(double value);

// The message of an error code, as the error report shows it.
std::string error_message(int code);

}  // namespace screen
