// The run state alone: every pair of state and event, and where it leads.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "run_state.h"

namespace {

using screen::next_run_state;
using screen::RunEvent;
using screen::RunState;

// The switch has no default, which lets compilers warn when an enumerator is added without a name
// here. The final return covers values outside the enumeration.
const char* name_of(RunState state) {
    switch (state) {
        case RunState::going:
            return "going";
        case RunState::paused:
            return "paused";
        case RunState::ending:
            return "ending";
    }
    return "?";
}

const char* name_of(RunEvent event) {
    switch (event) {
        case RunEvent::pause_key:
            return "pause key";
        case RunEvent::key:
            return "key";
        case RunEvent::stop_request:
            return "stop request";
    }
    return "?";
}

}  // namespace

namespace screen {
// This has to sit in the namespace of RunState, because googletest looks the printer up through
// the argument's type; in the unnamed namespace it would not be found.
void PrintTo(RunState state, std::ostream* os) { *os << name_of(state); }
}  // namespace screen

namespace {

TEST(RunState, EveryEventFromEveryState) {
    struct Case {
        RunState from;
        RunEvent event;
        RunState to;
    };
    // Three states times three events give nine rows. Once ending is reached no event leads out of
    // it, and a second pause key does not resume. A new state or event needs its rows added by
    // hand.
    const std::vector<Case> cases = {
        {RunState::going, RunEvent::pause_key, RunState::paused},
        {RunState::going, RunEvent::key, RunState::going},
        {RunState::going, RunEvent::stop_request, RunState::ending},
        {RunState::paused, RunEvent::pause_key, RunState::paused},
        {RunState::paused, RunEvent::key, RunState::going},
        {RunState::paused, RunEvent::stop_request, RunState::ending},
        {RunState::ending, RunEvent::pause_key, RunState::ending},
        {RunState::ending, RunEvent::key, RunState::ending},
        {RunState::ending, RunEvent::stop_request, RunState::ending},
    };
    for (const auto& c : cases)
        EXPECT_EQ(next_run_state(c.from, c.event), c.to)
            << name_of(c.from) << " + " << name_of(c.event);
}

}  // namespace
