// The error report that the window draws itself, as the two threads hand it over:
// without a display the system's box cannot be shown, so the report goes to the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "window_host.h"

namespace {

using namespace std::chrono_literals;

// With no display to open, the system's box fails at once, whatever the machine has.
void without_a_display() {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
}

// Waits (in real time, briefly) until the program's thread has put its report up.
bool report_shown(const app::WindowHost& host) {
    for (int i = 0; i < 2000; ++i) {
        if (host.report_in_window())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(ReportInWindow, TheAnswerReachesTheWaitingThreadAndFreesTheKeysAtOnce) {
    without_a_display();
    for (const bool answer : {true, false}) {
        app::WindowHost host(SDL_USEREVENT);
        auto asked = std::async(std::launch::async, [&] {
            return host.ask_continue_after_error("Unhandled Error #5 - triangle",
                                                 "Line: 609 (in main module)\n"
                                                 "Illegal function call\nContinue?");
        });
        ASSERT_TRUE(report_shown(host));
        EXPECT_TRUE(host.report_open());
        EXPECT_TRUE(host.answer_report(answer));
        // The keys typed right after the answer are the program's, even before its
        // thread has woken up.
        EXPECT_FALSE(host.report_open());
        EXPECT_FALSE(host.report_in_window());
        EXPECT_EQ(asked.get(), answer);
        EXPECT_FALSE(host.answer_report(!answer)) << "a second answer does nothing";
    }
}

TEST(ReportInWindow, AnAnswerWithoutAReportDoesNothing) {
    app::WindowHost host(SDL_USEREVENT);
    EXPECT_FALSE(host.answer_report(false));
    EXPECT_FALSE(host.report_open());
}

}  // namespace
