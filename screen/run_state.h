#pragma once
// Whether the program's thread goes on, holds for a pause, is ending or has stopped, and
// how the keys, the stop requests and the end of that thread move it. The facility keeps
// the state in one atomic and changes it only through next_run_state, from either thread.

namespace screen {

enum class RunState {
    Going,
    Paused,   // held at the next statement boundary until a key
    Ending,   // a stop was requested: the program's thread stops at its next boundary
    Stopped,  // the program's thread has left the program routine: the window closes
};

enum class RunEvent {
    PauseKey,     // Pause, or Ctrl+Num Lock
    Key,          // any other key
    StopRequest,  // closing the window, a stop key or signal, the quit answer, No in the report
    ThreadEnded,  // the program's thread left the program routine, by a stop or on its own
};

// Stopped is final and the end of the thread leads there from anywhere; otherwise ending
// is final, a stop request ends from anywhere, and any key but a pause key ends a pause.
constexpr RunState next_run_state(RunState state, RunEvent event) {
    if (state == RunState::Stopped || event == RunEvent::ThreadEnded)
        return RunState::Stopped;
    if (state == RunState::Ending || event == RunEvent::StopRequest)
        return RunState::Ending;
    return event == RunEvent::PauseKey ? RunState::Paused : RunState::Going;
}

}  // namespace screen
