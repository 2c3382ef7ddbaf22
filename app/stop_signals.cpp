#include "stop_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <signal.h>

#include <cstddef>
#include <system_error>
#include <utility>

namespace app {

namespace {

// Enough for sigwait and the hand-over, with room for the sanitizers' own frames.
constexpr std::size_t kWatchStackBytes = 256 * 1024;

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
    if (first_of(signals_) == 0)
        return;
    // A small stack of its own: the default one (as large as the stack limit) could take
    // the address space that a window under a tight memory limit needs.
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kWatchStackBytes);
    const int error = pthread_create(&thread_, &attributes, &StopSignalWatch::run, this);
    pthread_attr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "the signal watch");
    started_ = true;
}

StopSignalWatch::~StopSignalWatch() {
    if (!started_)
        return;
    ending_.store(true);
    // Directed at the watch's thread only, and taken by its sigwait like any other.
    pthread_kill(thread_, first_of(signals_));
    pthread_join(thread_, nullptr);
}

void* StopSignalWatch::run(void* watch) {
    static_cast<StopSignalWatch*>(watch)->watch();
    return nullptr;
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
