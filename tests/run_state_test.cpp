// The run state alone: every pair of state and event, and where it leads.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "run_state.h"

namespace {

using screen::next_run_state;
using screen::RunEvent;
using screen::RunState;

// The switch has no default, so a compiler can warn when a state is added without a name. The
// final return covers a value that matches no case.
const char* name_of(RunState state) {
    switch (state) {
        case RunState::Going:
            return "going";
        case RunState::Paused:
            return "paused";
        case RunState::Ending:
            return "ending";
        case RunState::Stopped:
            return "stopped";
    }
    return "?";
}

// The same for events; together the two overloads name the failing pair in the table test's
// message.
const char* name_of(RunEvent event) {
    switch (event) {
        case RunEvent::PauseKey:
            return "pause key";
        case RunEvent::Key:
            return "key";
        case RunEvent::StopRequest:
            return "stop request";
        case RunEvent::ThreadEnded:
            return "thread ended";
    }
    return "?";
}

}  // namespace

namespace screen {
// Placed in the enum's own namespace because GoogleTest looks PrintTo up by argument; in the
// unnamed namespace it would not be found and failures would show bare numbers.
void PrintTo(RunState state, std::ostream* os) { *os << name_of(state); }
}  // namespace screen

namespace {

// Sixteen rows for four states and four events. Stopped is final, and Ending is left only when the
// thread ends. A key resumes Paused and changes no other state, while a second pause key does not
// toggle the pause.
TEST(RunState, EveryEventFromEveryState) {
    struct Case {
        RunState from;
        RunEvent event;
        RunState to;
    };
    // The loop checks just what is listed, so a new state or event needs its rows added here by
    // hand.
    const std::vector<Case> cases = {
        {RunState::Going, RunEvent::PauseKey, RunState::Paused},
        {RunState::Going, RunEvent::Key, RunState::Going},
        {RunState::Going, RunEvent::StopRequest, RunState::Ending},
        {RunState::Going, RunEvent::ThreadEnded, RunState::Stopped},
        {RunState::Paused, RunEvent::PauseKey, RunState::Paused},
        {RunState::Paused, RunEvent::Key, RunState::Going},
        {RunState::Paused, RunEvent::StopRequest, RunState::Ending},
        {RunState::Paused, RunEvent::ThreadEnded, RunState::Stopped},
        {RunState::Ending, RunEvent::PauseKey, RunState::Ending},
        {RunState::Ending, RunEvent::Key, RunState::Ending},
        {RunState::Ending, RunEvent::StopRequest, RunState::Ending},
        {RunState::Ending, RunEvent::ThreadEnded, RunState::Stopped},
        {RunState::Stopped, RunEvent::PauseKey, RunState::Stopped},
        {RunState::Stopped, RunEvent::Key, RunState::Stopped},
        {RunState::Stopped, RunEvent::StopRequest, RunState::Stopped},
        {RunState::Stopped, RunEvent::ThreadEnded, RunState::Stopped},
    };
    // EXPECT rather than ASSERT, so one run reports each wrong pair.
    for (const auto& c : cases)
        EXPECT_EQ(next_run_state(c.from, c.event), c.to)
            << name_of(c.from) << " + " << name_of(c.event);
}

}  // namespace
