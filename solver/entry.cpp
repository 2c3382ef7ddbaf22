// STUB: Try again: entry, validation and classification (to be written).
#include "solver.h"

namespace solver {

Section Program::try_again() { return Section::WrapUp; }
void Program::entry(std::string_view prompt, double& target) {
    io_.print_text(prompt, false);
    io_.print_text("? ", false);
    io_.read_input_line(target);
}

}  // namespace solver
