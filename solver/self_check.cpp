// STUB: self_check, its call and return, and the area line (to be written).
#include "solver.h"

namespace solver {

void Program::call_self_check(int return_point, unsigned calling_statement) {
    return_points_.push_back(return_point);
    self_check();
    return_points_.pop_back();
    io_.boundary(calling_statement);
}
void Program::self_check() {}
void Program::area_line() {}

}  // namespace solver
