// STUB: the solving sections (to be written, one file each).
#include "solver.h"

namespace solver {

void Program::three_sides() {}
void Program::one_side() {}
void Program::two_sides() {}
void Program::included_angle() {}
void Program::opposite_angle() {}

}  // namespace solver
