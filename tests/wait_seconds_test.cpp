// wait_seconds on the virtual clock: its length in timer steps, across midnight, and
// with an error pending.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <string>

#include "headless_host.h"
#include "solver.h"
#include "test_names.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// The timer's step at a time of day: (ms / 1000) * 18.2 to the nearest, halves to even.
std::int64_t timer_step(std::int64_t time_of_day_ms) {
    return static_cast<std::int64_t>(std::nearbyint((time_of_day_ms / 1000.0) * 18.2));
}

struct Measured {
    std::int64_t first_reading_ms;  // time of day of the first reading
    std::int64_t last_reading_ms;   // time of day of the reading that ended the wait
    std::int64_t duration_ms;       // from the first reading to the last
};

Measured measure_wait(std::int64_t start_time_of_day_ms, float seconds) {
    headless::HeadlessHost host(start_time_of_day_ms);
    Measured m{};
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        const std::int64_t called = host.elapsed_ms();
        program.wait_seconds(seconds);
        const std::int64_t returned = host.elapsed_ms();
        // Each reading returns the time before the clock moves on by its tick of 1 ms.
        m.first_reading_ms = (start_time_of_day_ms + called) % kDayMs;
        m.last_reading_ms = (start_time_of_day_ms + returned - 1) % kDayMs;
        m.duration_ms = returned - 1 - called;
    });
    return m;
}

struct DurationCase {
    float seconds;
    std::int64_t steps;
    std::int64_t more_than_ms;
    std::int64_t at_most_ms;
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class WaitDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(WaitDuration, LastsItsStepsFromAnyPhaseOfTheFirstStep) {
    const DurationCase& c = GetParam();
    const std::int64_t noon_step_start = 43200000 - 27;  // a step begins near here
    for (std::int64_t phase = 0; phase < 60; phase += 3) {
        const Measured m = measure_wait(noon_step_start + phase, c.seconds);
        EXPECT_EQ(timer_step(m.last_reading_ms) - timer_step(m.first_reading_ms), c.steps)
            << "phase " << phase;
        EXPECT_GT(m.duration_ms, c.more_than_ms) << "phase " << phase;
        // Two readings per pass, each moving the virtual clock 1 ms on: the end can be
        // seen one reading late.
        EXPECT_LE(m.duration_ms, c.at_most_ms + 1) << "phase " << phase;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, WaitDuration,
    testing::Values(DurationCase{0.0f, 1, 0, 55}, DurationCase{0.1f, 2, 55, 110},
                    DurationCase{1.0f, 19, 989, 1044}, DurationCase{3.0f, 55, 2967, 3022},
                    DurationCase{4.0f, 73, 3956, 4011}),
    [](const auto& info) { return test_names::spelled_number(info.param.seconds) + "_s"; });

TEST(WaitSeconds, AcrossMidnightLastsAsLongAsAnyOther) {
    // The timer reads 86397.03125 from 86397.006 s on.
    const Measured m = measure_wait(86397006, 3.0f);
    EXPECT_EQ(timer_step(m.last_reading_ms), 1) << "the reading 0.054945055, just after midnight";
    EXPECT_GE(m.last_reading_ms, 28);
    EXPECT_LE(m.last_reading_ms, 29);
    EXPECT_EQ(timer_step(m.last_reading_ms) + timer_step(kDayMs) - timer_step(m.first_reading_ms),
              55);
}

TEST(WaitSeconds, BegunWhileTheTimerReadsTheEndOfTheDay) {
    // During the last 27 ms of the day the timer reads 86400.
    const Measured m = measure_wait(kDayMs - 20, 1.0f);
    EXPECT_EQ(timer_step(m.last_reading_ms) + timer_step(kDayMs) - timer_step(kDayMs - 20), 19);
    EXPECT_GT(m.duration_ms, 989);
    EXPECT_LE(m.duration_ms, 1044 + 1);
}

TEST(WaitSeconds, NegativeSecondsReturnAfterTheFirstTest) {
    const Measured m = measure_wait(headless::kNoon, -1.0f);
    EXPECT_EQ(m.duration_ms, 1) << "the start and one test, no more readings";
}

TEST(WaitSeconds, WithAnErrorPendingReturnsWithoutReadingTheClock) {
    headless::HeadlessHost host;
    host.answer_errors({true});
    std::int64_t spent = -1;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        io.raise_error(screen::kErrorIllegalFunctionCall);
        const std::int64_t called = host.elapsed_ms();
        program.wait_seconds(3.0f);
        spent = host.elapsed_ms() - called;
    });
    EXPECT_EQ(spent, 0);
    EXPECT_TRUE(host.error_reports().empty()) << "the report waits for a boundary";
}

}  // namespace
