#pragma once
// Whether the program's thread goes on, holds for a pause or is ending, and how the
// keys and the stop requests move it. The facility keeps the state in one atomic and
// changes it only through next_run_state, from either thread.

namespace screen {

enum class RunState {
    going,
    paused,  // held at the next statement boundary until a key
    ending,  // a stop was requested: the program's thread stops at its next boundary
};

enum class RunEvent {
    pause_key,     // Pause, or Ctrl+Num Lock
    key,           // any other key
    stop_request,  // closing the window, a stop key, the quit answer, No in the error report
};

// Ending is final; a stop request ends from anywhere; any key but a pause key ends a pause.
constexpr RunState next_run_state(RunState state, RunEvent event) {
    if (state == RunState::ending || event == RunEvent::stop_request)
        return RunState::ending;
    return event == RunEvent::pause_key ? RunState::paused : RunState::going;
}

}  // namespace screen
