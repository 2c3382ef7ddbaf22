// STUB: Restart: the title screen (to be written).
#include "solver.h"

namespace solver {

Section Program::restart() {
    io_.set_screen_mode(12);
    io_.set_screen_mode(0);
    return Section::TryAgain;
}

}  // namespace solver
