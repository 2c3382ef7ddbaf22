// wait_seconds: a busy wait on the seconds-since-midnight timer.
#include "solver.h"

namespace solver {

// Reads the timer as fast as it can and never sleeps; every pass crosses statement
// boundaries, so the pause and stop keys act during the wait. All sums are singles.
void Program::wait_seconds(const float& seconds) {
    // Entered with an error pending, the routine skips its statements.
    if (io_.error_pending())
        return;

    float start = io_.read_timer();
    io_.boundary(620);
    for (;;) {
        const float end = start + seconds;
        const float reading = io_.read_timer();
        const bool waiting = end >= reading;
        io_.boundary(621);
        if (!waiting)
            return;
        // Past midnight the timer starts again from 0: move the start back a day so the
        // rest of the wait keeps its length.
        if (start > io_.read_timer())
            start = start - 86400.0f;
        io_.boundary(622);
    }
}

}  // namespace solver
