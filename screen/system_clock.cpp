/*
 * Turns the wall clock into local milliseconds since midnight once, at default construction; each
 * later reading adds monotonic elapsed time to that start, so a daylight-saving change during the
 * run is not followed.
 */
#include "system_clock.h"

#include <ctime>
#include <thread>

namespace screen {

namespace {

std::int64_t local_time_of_day_ms(std::chrono::system_clock::time_point wall) {
    using namespace std::chrono;
    const auto since_epoch = duration_cast<milliseconds>(wall.time_since_epoch()).count();
    // Floor division, so that instants before the epoch keep a millisecond part of 0-999.
    std::int64_t seconds = since_epoch / 1000;
    std::int64_t millis = since_epoch % 1000;
    // Division truncates toward zero: -1 ms gives 0 s and -1 ms, corrected here to -1 s and 999
    // ms.
    if (millis < 0)
        millis += 1000, --seconds;
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm local{};
    // If the conversion fails, only the millisecond part remains, a time within the first second
    // after midnight.
    if (!localtime_r(&whole, &local))
        return millis;
    // A leap second (tm_sec 60) counts as the last second of its day.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + second) * 1000 + millis;
}

}  // namespace

SystemClock::SystemClock()
    : start_time_of_day_ms_(local_time_of_day_ms(std::chrono::system_clock::now())),
      start_(std::chrono::steady_clock::now()) {}

SystemClock::SystemClock(std::int64_t start_time_of_day_ms,
                         std::chrono::steady_clock::time_point start)
    : start_time_of_day_ms_(start_time_of_day_ms), start_(start) {}

std::int64_t SystemClock::time_of_day_ms_at(std::chrono::steady_clock::time_point now) const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
    // Wraps past midnight: 86'399'000 + 2'000 gives 1'000. An instant before the start can leave a
    // negative remainder, so -500 becomes 86'399'500.
    const std::int64_t time = (start_time_of_day_ms_ + elapsed) % kMillisecondsPerDay;
    return time < 0 ? time + kMillisecondsPerDay : time;
}

void SystemClock::sleep_ms(int milliseconds) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace screen
