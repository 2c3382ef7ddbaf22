// STUB: the start, Solve and Wrap-up (to be written).
#include "solver.h"

namespace solver {

void solver_main(screen::Facility& io) {
    Program program(io);
    program.run();
}

void Program::run() {
    Section section = Section::Restart;
    for (;;) {
        switch (section) {
            case Section::Restart: section = restart(); break;
            case Section::TryAgain: section = try_again(); break;
            case Section::Solve: section = solve(); break;
            case Section::WrapUp: section = wrap_up(); break;
        }
    }
}

Section Program::solve() { return Section::WrapUp; }

Section Program::wrap_up() {
    io_.request_stop();
    io_.stop_program_thread();
}

}  // namespace solver
