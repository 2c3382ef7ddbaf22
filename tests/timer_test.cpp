/*
 * Checks the timer reading at chosen times of day through a headless host, and the system clock
 * that supplies milliseconds since midnight. The reading moves in steps of 1/18.2 s, and the clock
 * is tested with supplied instants, so no test has to sleep.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>

#include "headless_host.h"
#include "system_clock.h"

namespace {

struct Reading {
    std::int64_t time_of_day_ms;
    float expected;
};

void PrintTo(const Reading& reading, std::ostream* os) {
    *os << reading.time_of_day_ms << " ms after midnight";
}

class TimerReading : public testing::TestWithParam<Reading> {};

TEST_P(TimerReading, StepsAtTheMidpointsOfTheTicks) {
    headless::HeadlessHost host(GetParam().time_of_day_ms);
    EXPECT_EQ(host.facility().read_timer(), GetParam().expected) << GetParam().time_of_day_ms;
}

// The pairs straddle rounding points: 27 ms is 0.49 steps and reads 0, while 28 ms is 0.51 and
// reads one step. From 86'399'973 ms the nearest step is 1'572'480, which reads 86400 before
// midnight.
INSTANTIATE_TEST_SUITE_P(
    AcrossTheDay, TimerReading,
    testing::Values(Reading{0, 0.0f}, Reading{27, 0.0f}, Reading{28, static_cast<float>(1 / 18.2)},
                    Reading{82, static_cast<float>(1 / 18.2)},
                    Reading{83, static_cast<float>(2 / 18.2)}, Reading{43'200'100, 43200.109375f},
                    Reading{86'399'972, static_cast<float>(1'572'479 / 18.2)},
                    Reading{86'399'973, 86400.0f}, Reading{86'399'999, 86400.0f}),
    [](const auto& info) { return "at_" + std::to_string(info.param.time_of_day_ms) + "_ms"; });

TEST(Timer, ReadsZeroWhileAnErrorIsPending) {
    // Noon would otherwise read about 43200, so a zero can only come from the pending error.
    headless::HeadlessHost host(headless::kNoon);
    host.facility().raise_error(screen::kErrorIllegalFunctionCall);
    EXPECT_EQ(host.facility().read_timer(), 0.0f);
}

TEST(SystemClock, AdvancesWithTheMonotonicClockAndWrapsAtMidnight) {
    const auto start = std::chrono::steady_clock::now();
    const screen::SystemClock clock(86'399'990, start);
    EXPECT_EQ(clock.time_of_day_ms_at(start), 86'399'990);
    EXPECT_EQ(clock.time_of_day_ms_at(start + std::chrono::milliseconds(9)), 86'399'999);
    // 86'399'990 + 15 passes the day's 86'400'000 ms by 5.
    EXPECT_EQ(clock.time_of_day_ms_at(start + std::chrono::milliseconds(15)), 5);
    EXPECT_EQ(
        clock.time_of_day_ms_at(start + std::chrono::hours(24) + std::chrono::milliseconds(10)), 0);
}

TEST(SystemClock, StartsAtTheLocalTimeOfDay) {
    // Taken before the clock is built and cut to whole seconds, so the difference cannot normally
    // be negative.
    const std::time_t now = std::time(nullptr);
    const screen::SystemClock clock;
    std::tm local{};
    ASSERT_TRUE(localtime_r(&now, &local));
    const std::int64_t expected =
        ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000;
    std::int64_t difference = clock.time_of_day_ms() - expected;
    // Around midnight the two readings may lie on either side of it.
    if (difference < -screen::kMillisecondsPerDay / 2)
        difference += screen::kMillisecondsPerDay;
    EXPECT_GE(difference, 0);
    EXPECT_LT(difference, 2000);
}

}  // namespace
