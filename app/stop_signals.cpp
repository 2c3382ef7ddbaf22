#include "stop_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <signal.h>
#include <utility>

namespace app {

namespace {

// The stop signals that the calling thread blocks.
sigset_t blocked_stop_signals() {
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals) {
        if (sigismember(&blocked, signal) == 1)
            sigaddset(&set, signal);
    }
    return set;
}

int first_of(const sigset_t& set) {
    for (const int signal : kStopSignals) {
        if (sigismember(&set, signal) == 1)
            return signal;
    }
    return 0;
}

}  // namespace

void block_stop_signals() {
    // SDL's own handlers would turn SIGINT and SIGTERM into SDL_QUIT from inside a
    // handler; the watch does that from a thread.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals) {
        // One that the program was started with ignored (nohup, or SIGINT in a script's
        // background job) stays ignored: Linux would keep it pending while blocked.
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            continue;
        sigaddset(&set, signal);
    }
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignalWatch::StopSignalWatch(std::function<void()> on_stop)
    : on_stop_(std::move(on_stop)), signals_(blocked_stop_signals()) {
    if (first_of(signals_) != 0)
        thread_ = std::thread([this] { watch(); });
}

StopSignalWatch::~StopSignalWatch() {
    if (!thread_.joinable())
        return;
    ending_.store(true);
    // Directed at the watch's thread only, and taken by its sigwait like any other.
    pthread_kill(thread_.native_handle(), first_of(signals_));
    thread_.join();
}

void StopSignalWatch::watch() {
    for (;;) {
        int signal = 0;
        if (sigwait(&signals_, &signal) != 0)
            continue;
        if (ending_.load())
            return;
        on_stop_();
    }
}

}  // namespace app
