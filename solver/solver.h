#pragma once
// The triangle solver: the program routine that runs on the facility.
#include "numeric.h"
#include "program.h"
#include "screen.h"
#include "triangle_state.h"

namespace solver {

// The whole program. Runs on the program's thread; ends only by
// screen::ProgramStopped, which screen::Facility::run_program catches.
void solver_main(screen::Facility& io);

// The palette's colours by name.
namespace colour = screen::colour;

// The degree sign of code page 437.
inline constexpr char kDegreeSign = '\xF8';

}  // namespace solver
