// The error report and the critical-error box that the window draws, as the two threads
// hand them over: the program's thread asks and waits, the main thread answers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <future>
#include <thread>

#include "window_host.h"

namespace {

using namespace std::chrono_literals;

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

TEST(ReportInWindow, TheCriticalErrorBoxWaitsForOkAlone) {
    for (const bool answer : {true, false}) {
        app::WindowHost host(SDL_USEREVENT);
        auto shown = std::async(std::launch::async, [&] {
            host.show_critical_error("Critical Error #7", "Out of memory");
        });
        ASSERT_TRUE(report_shown(host));
        EXPECT_EQ(host.report_in_window(),
                  (app::ReportBox{"Critical Error #7", "Out of memory", app::ReportButtons::Ok}));
        EXPECT_TRUE(host.report_open());
        // Any answer, a close's too, is OK.
        EXPECT_TRUE(host.answer_report(answer));
        EXPECT_FALSE(host.report_open());
        shown.get();
    }
}

TEST(ReportInWindow, AnAnswerWithoutAReportDoesNothing) {
    app::WindowHost host(SDL_USEREVENT);
    EXPECT_FALSE(host.answer_report(false));
    EXPECT_FALSE(host.report_open());
}

}  // namespace
