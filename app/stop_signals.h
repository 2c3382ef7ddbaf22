#pragma once
// SIGTERM, SIGINT and SIGHUP are stop requests, as a stop key is: a logout, a kill or
// the closing of the terminal the program was started from ends it as closing the
// window does. No signal handler runs: the three are blocked in every thread and taken
// by a small thread of their own with sigwait, which hands each one on outside any
// signal context (SDL_PushEvent, say, is thread-safe but not async-signal-safe).
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <functional>

namespace app {

// The signals that are stop requests.
inline constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Blocks the stop signals in the calling thread, and with it in every thread that it
// starts from then on, and keeps SDL from handling them itself. Call it before SDL or
// any other thread starts: a thread that does not block them could be the one a
// signal is delivered to, and die of it.
void block_stop_signals();

// Takes the stop signals that the calling thread blocks, including those that came
// before it started.
class StopSignalWatch {
public:
    // on_stop runs on the watch's own thread, once for each signal taken. Throws
    // std::system_error when the thread cannot be started.
    explicit StopSignalWatch(std::function<void()> on_stop);
    // Ends the watch's thread. Stop signals that come later stay pending, blocked.
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch&) = delete;
    StopSignalWatch& operator=(const StopSignalWatch&) = delete;

private:
    static void* run(void* watch);
    void watch();

    std::function<void()> on_stop_;
    sigset_t signals_;
    std::atomic<bool> ending_{false};
    bool started_ = false;
    pthread_t thread_{};
};

}  // namespace app
