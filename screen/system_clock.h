#pragma once
// The real clock behind the window's host: the local time of day, read once at
// start-up and from then on advanced by the monotonic clock, so that later changes
// of the system clock do not move it.
#include <chrono>
#include <cstdint>

namespace screen {

inline constexpr std::int64_t kMillisecondsPerDay = 24LL * 3600 * 1000;

class SystemClock {
public:
    // Captures the local time of day and the monotonic clock together.
    SystemClock();
    // A clock that read start_time_of_day_ms at the monotonic instant start.
    SystemClock(std::int64_t start_time_of_day_ms, std::chrono::steady_clock::time_point start);

    // Local time of day in whole milliseconds, 0 to 86'399'999.
    std::int64_t time_of_day_ms() const {
        return time_of_day_ms_at(std::chrono::steady_clock::now());
    }
    std::int64_t time_of_day_ms_at(std::chrono::steady_clock::time_point now) const;
    void sleep_ms(int milliseconds) const;

private:
    std::int64_t start_time_of_day_ms_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace screen
