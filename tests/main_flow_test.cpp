// The start of the program: the thread's floating-point environment, the state and the
// presentation request, whatever the thread had before.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <vector>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

#include "headless_host.h"
#include "session.h"
#include "solver.h"

namespace {

TEST(Start, SetsTheFloatingPointEnvironmentAndTheState) {
    headless::HeadlessHost host;
    session::pass_title_screen(host);
    int rounding = -1;
    int traps = -1;
    unsigned control_word = 0;
    std::int16_t display_factor = 0;
    float leftover = -1;
    solver::Program* running = nullptr;
    // The first wait for a key comes after the start.
    host.on_wait([&](headless::HeadlessHost&) {
        if (rounding != -1)
            return;
        rounding = std::fegetround();
        traps = feenableexcept(0);
#if defined(__i386__) || defined(__x86_64__)
        fpu_control_t cw;
        _FPU_GETCW(cw);
        control_word = cw;
#endif
        display_factor = running->state().display_factor;
        leftover = running->state().check_passed;
    });
    EXPECT_EQ(host.run([&](screen::Facility& io) {
        std::fesetround(FE_UPWARD);
        feenableexcept(FE_DIVBYZERO | FE_INVALID);
#if defined(__i386__) || defined(__x86_64__)
        fpu_control_t single = _FPU_SINGLE | _FPU_RC_ZERO | 0x3f;
        _FPU_SETCW(single);
#endif
        solver::Program program(io);
        program.state().check_passed = 7;
        running = &program;
        program.run();
    }),
              0);
    std::fesetenv(FE_DFL_ENV);

    EXPECT_EQ(rounding, FE_TONEAREST);
    EXPECT_EQ(traps, 0) << "every exception masked";
#if defined(__i386__) || defined(__x86_64__)
    EXPECT_EQ(control_word & 0x0f3f, _FPU_EXTENDED | _FPU_RC_NEAREST | 0x3f);
#endif
    EXPECT_EQ(display_factor, solver::kDisplayFactor);
    EXPECT_EQ(leftover, 0) << "the state starts from zero";
    const auto request = host.facility().full_screen_request();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(*request, (screen::FullScreenRequest{0, false}));
}

}  // namespace

namespace {

// Solve: colours 7 on 0, three seconds, one empty row, then the solution; Wrap-up adds
// its own three seconds before the prompt.
TEST(Solve, WaitsThenLeavesOneEmptyRowBeforeTheResults) {
    headless::HeadlessHost host;
    std::vector<std::int64_t> waits;
    host.on_wait([&](headless::HeadlessHost& h) { waits.push_back(h.elapsed_ms()); });
    session::pass_title_screen(host).enter("3").enter("4").enter("5");
    std::int64_t enter_to_prompt = 0;
    // Runs at the prompt's first wait, right after the observer.
    host.then(
        [&](headless::HeadlessHost&) { enter_to_prompt = waits.back() - waits[waits.size() - 2]; });
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(host.row_trimmed(6), "All sides are known. You can solve the 3 angles!");
    EXPECT_EQ(host.row_trimmed(7), "");
    EXPECT_NE(host.row_trimmed(8), "") << "the first result line";
    EXPECT_EQ(host.foreground(8, 1), 7);
    EXPECT_EQ(host.row_trimmed(21),
              "Do you want to try again, restart or quit the program? (t/r/q) ?");
    // Two waits of 55 timer steps each, and the entry's poll of the Enter key.
    EXPECT_GT(enter_to_prompt, 2 * 2967);
    EXPECT_LE(enter_to_prompt, 2 * 3023 + 20);
}

}  // namespace
