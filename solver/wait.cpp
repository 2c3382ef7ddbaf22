// STUB: wait_seconds (to be written).
#include "solver.h"

namespace solver {

void Program::wait_seconds(const float&) {}

}  // namespace solver
