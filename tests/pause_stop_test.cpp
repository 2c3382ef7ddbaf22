// The pause and stop requests as the program's statement boundaries serve them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

#include "headless_host.h"
#include "screen_text.h"
#include "session.h"
#include "solver.h"
#include "test_names.h"
#include "yielding_host.h"

namespace {

// A plain char may be signed, so the byte goes through uint8_t first; otherwise a value of 128 or
// more could reach the key as a negative number.
void press(headless::HeadlessHost& host, char byte) {
    host.facility().key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
}

// One pause laid over a three-second wait. Both key times are milliseconds on the host's clock.
// The end is a range because the wait ends at a statement boundary, not at an exact moment.
struct PauseCase {
    const char* name;
    std::int64_t pause_at_ms;
    std::int64_t resume_at_ms;
    std::int64_t ends_after_ms;  // at least
    std::int64_t ends_by_ms;     // at most
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseDuringWait : public testing::TestWithParam<PauseCase> {};

// The wait measures the time of day: a pause that outlasts it ends the wait at the first
// boundary after the resuming key; a shorter one costs nothing.
TEST_P(PauseDuringWait, HoldsAtABoundaryAndSwallowsTheResumingKey) {
    const PauseCase& c = GetParam();
    headless::HeadlessHost host;
    // Both keys are scheduled before run, which comes back only after the program's body has ended
    // and would leave no chance to press them.
    host.at(c.pause_at_ms, [](headless::HeadlessHost& h) { h.facility().pause_pressed(); });
    host.at(c.resume_at_ms, [](headless::HeadlessHost& h) { press(h, 'x'); });
    // Stays -1 if the body is cut short before the wait returns, and then the lower bound below
    // fails.
    std::int64_t ended = -1;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.wait_seconds(3.0f);
        // Read inside the body, directly after the wait, so nothing that run does afterwards
        // counts towards the time.
        ended = host.elapsed_ms();
    });
    EXPECT_GE(ended, c.ends_after_ms);
    EXPECT_LE(ended, c.ends_by_ms);
    EXPECT_FALSE(host.facility().paused());
    EXPECT_EQ(host.facility().keys_waiting(), 0u) << "the resuming key is not passed on";
}

// The wait would be due at 3000. A pause from 1000 to 6000 outlasts it, so it ends within 15 ms of
// the key at 6000. A pause from 1000 to 1500 must leave the end near 3000; if the paused time were
// added, it would be about 3500 and miss the upper bound of 3023.
INSTANTIATE_TEST_SUITE_P(Pauses, PauseDuringWait,
                         testing::Values(PauseCase{"outlasting_the_wait", 1000, 6000, 6000,
                                                   6000 + 15},
                                         PauseCase{"within_the_wait", 1000, 1500, 2967, 3023}),
                         test_names::ByName());

// The pause falls in the wait before the prompt. If the T that ends it were kept for the prompt,
// the answer would contain it and differ from the lone r entered as the real reply.
TEST(Pause, ResumingKeyIsNotTakenAsTheAnswer) {
    headless::HeadlessHost host;
    host.at(1000, [](headless::HeadlessHost& h) { h.facility().pause_pressed(); });
    host.at(5000, [](headless::HeadlessHost& h) { press(h, 'T'); });
    host.enter("r");
    // Starts as a section other than the expected one, so a body that never finishes cannot pass
    // by accident.
    solver::Section next = solver::Section::WrapUp;
    std::string answer;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        next = program.wrap_up();
        answer = program.state().answer;
    });
    EXPECT_EQ(answer, "r");
    EXPECT_EQ(next, solver::Section::Restart);
}

// With paused_first the pause key comes at 100 ms, so the stop has to reach a program held in a
// pause as well as one that is waiting.
struct StopCase {
    const char* name;
    std::int64_t stop_at_ms;
    bool paused_first;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopDuringWrapUpWait : public testing::TestWithParam<StopCase> {};

TEST_P(StopDuringWrapUpWait, EndsAtOnceWithNothingMorePrinted) {
    const StopCase& c = GetParam();
    headless::HeadlessHost host;
    if (c.paused_first)
        host.at(100, [](headless::HeadlessHost& h) { h.facility().pause_pressed(); });
    host.at(c.stop_at_ms, [](headless::HeadlessHost& h) { h.facility().request_stop(); });
    // Set only after wrap_up comes back. A served stop must leave the body from inside that call,
    // so the flag has to stay false.
    bool returned = false;
    // A stopped program still makes run return normally, with 0.
    EXPECT_EQ(host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.wrap_up();
        returned = true;
    }),
              0);
    EXPECT_FALSE(returned);
    // The stop must be served within 12 ms: by 1012 for the running case, by 2012 for the paused
    // one.
    EXPECT_LE(host.elapsed_ms(), c.stop_at_ms + 12);
    EXPECT_EQ(screen_text::shown(host.screen()), "") << "no prompt";
    EXPECT_TRUE(host.facility().program_stopped());
}

INSTANTIATE_TEST_SUITE_P(Stops, StopDuringWrapUpWait,
                         testing::Values(StopCase{"running", 1000, false},
                                         StopCase{"paused", 2000, true}),
                         test_names::ByName());

// Here the stop is the closing of the window, and it arrives while an answer is half typed. The x
// stays on the screen as echoed, but it must not be judged as an answer.
TEST(Stop, DuringTheAnswerEntryEndsAtOnce) {
    headless::HeadlessHost host;
    host.type("x").close_window();
    bool returned = false;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.wrap_up();
        returned = true;
    });
    EXPECT_FALSE(returned);
    // No refusal printed.
    EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(




















Do you want to try again, restart or quit the program? (t/r/q) ? x
)"));
}

// The window's thread pauses, resumes and stops while the program's thread runs through
// its boundaries: the stop always ends it within a few boundaries, however the two
// threads interleave (a request that came while statement_check cleared the flag was
// once lost, leaving the program running).
TEST(Stop, FromTheWindowsThreadEndsTheProgramAtItsNextBoundaries) {
    // A limit on how long a lost stop can go unnoticed: the program's loop then ends by itself and
    // the test fails, where an endless loop would hang in join.
    constexpr long kBoundariesAfterTheStop = 1'000'000;
    // How the two threads interleave differs from run to run, so many short rounds with a new
    // facility each are tried.
    for (int round = 0; round < 200; ++round) {
        YieldingHost host;
        screen::Facility io(host, "triangle");
        // Set after request_stop has returned, so each boundary counted in the loop begins with
        // the stop already requested. Boundaries passed earlier are not counted.
        std::atomic<bool> stop_sent{false};
        bool ran_on = false;
        std::thread program([&] {
            io.run_program([&](screen::Facility& f) {
                for (long after_stop = 0; after_stop < kBoundariesAfterTheStop;) {
                    // Serving the stop leaves the body from inside this call; the loop runs to its
                    // limit, and ran_on becomes true, only if the stop is not served.
                    f.boundary(1);
                    if (stop_sent.load())
                        ++after_stop;
                }
                ran_on = true;
            });
        });
        // The key ends the pause just requested. Odd rounds then pause again, so the stop meets
        // both a paused program and one that was told to go on.
        io.pause_pressed();
        io.key_pressed(screen::Key::character('x'));
        if (round % 2)
            io.pause_pressed();
        io.request_stop();
        stop_sent.store(true);
        // ran_on is a plain bool written by the other thread; the join is what makes it valid to
        // read below.
        program.join();
        // A failure leaves the test at once. The thread is already joined here, since destroying a
        // joinable std::thread would terminate the process.
        ASSERT_FALSE(ran_on) << "round " << round;
        EXPECT_TRUE(io.program_stopped());
    }
}

}  // namespace
