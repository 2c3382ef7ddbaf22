// The stop signals as the watch takes them: each one, sent to the whole process, becomes
// one stop request on the watch's thread, whichever thread the process has running.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "stop_signals.h"

namespace {

using namespace std::chrono_literals;

// Counts the stop requests and lets the test wait for the next one.
class StopRequests {
public:
    void take() {
        {
            std::lock_guard lock(mutex_);
            ++count_;
        }
        taken_.notify_all();
    }
    // Waits until count requests have come; the limit is only there for a failing watch.
    bool reach(int count) {
        std::unique_lock lock(mutex_);
        return taken_.wait_for(lock, 10s, [&] { return count_ >= count; });
    }
    int count() {
        std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable taken_;
    int count_ = 0;
};

// Starts as a program started from a terminal, with SIGHUP ignored when asked (as
// nohup starts one), and blocks the stop signals as the program does.
void start_up(bool hangup_ignored = false) {
    sigset_t all;
    sigemptyset(&all);
    for (const int signal : app::kStopSignals) {
        std::signal(signal, SIG_DFL);
        sigaddset(&all, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
    if (hangup_ignored)
        std::signal(SIGHUP, SIG_IGN);
    app::block_stop_signals();
}

TEST(StopSignalWatch, EachStopSignalToTheProcessIsOneStopRequest) {
    start_up();
    StopRequests requests;
    app::StopSignalWatch watch([&] { requests.take(); });
    // A thread of the program's own, started after the signals were blocked, is not
    // where they end up.
    std::thread busy([] { std::this_thread::sleep_for(50ms); });
    int sent = 0;
    for (const int signal : app::kStopSignals) {
        ASSERT_EQ(::kill(::getpid(), signal), 0);
        EXPECT_TRUE(requests.reach(++sent)) << "signal " << signal;
    }
    busy.join();
    EXPECT_EQ(requests.count(), 3);
}

TEST(StopSignalWatch, ASignalBeforeTheWatchStartedIsTakenOnceItDoes) {
    start_up();
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    StopRequests requests;
    app::StopSignalWatch watch([&] { requests.take(); });
    EXPECT_TRUE(requests.reach(1));
}

// nohup, or a script's background job for SIGINT: the starter asked for the signal to
// be ignored, and it is.
TEST(StopSignalWatch, ASignalTheProgramWasStartedIgnoringStaysIgnored) {
    start_up(true);
    StopRequests requests;
    {
        app::StopSignalWatch watch([&] { requests.take(); });
        ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        EXPECT_TRUE(requests.reach(1));
    }
    EXPECT_EQ(requests.count(), 1) << "only SIGTERM was a stop request";
}

TEST(StopSignalWatch, AfterTheWatchEndedASignalStaysPendingAndHarmless) {
    start_up();
    StopRequests requests;
    {
        app::StopSignalWatch watch([&] { requests.take(); });
    }
    ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGINT), 1);
    EXPECT_EQ(requests.count(), 0);
    // Taken here, so that nothing is left for whatever runs after.
    sigset_t only_int;
    sigemptyset(&only_int);
    sigaddset(&only_int, SIGINT);
    const timespec now{0, 0};
    EXPECT_EQ(sigtimedwait(&only_int, nullptr, &now), SIGINT);
}

}  // namespace
