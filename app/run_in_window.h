#pragma once
// The window program around a program routine: the main thread owns SDL, takes the
// keyboard and window events and presents the screen; the routine runs on its own
// thread on the facility.
#include <functional>
#include <string>

#include "facility.h"

namespace app {

// Runs routine in a window until it stops; returns the process exit code: 0 after the
// routine's thread has stopped, non-zero when no window could be opened (after one
// line on stderr).
int run_in_window(const std::string& program_name,
                  const std::function<void(screen::Facility&)>& routine);

}  // namespace app
