// The triangle solver in its window.
#include <string>

#include "run_in_window.h"
#include "solver.h"

int main(int argc, char** argv) {
    std::string program_name = argc > 0 && argv[0] != nullptr ? argv[0] : "triangle";
    // Keeps what follows the last slash: ./bin/triangle becomes triangle, and a name without a
    // slash stays whole.
    if (const auto slash = program_name.find_last_of('/'); slash != std::string::npos)
        program_name.erase(0, slash + 1);
    return app::run_in_window(program_name, solver::solver_main);
}
