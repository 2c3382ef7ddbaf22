#pragma once
// The error report and the critical-error box, shown as SDL message boxes owned by the
// program's window.
#include <SDL.h>

#include <string>

namespace app {

// Yes (Enter) or No (Esc). When no box can be shown, the report goes to stderr and
// the answer is No, so that the program ends instead of going on unseen.
bool ask_yes_no(SDL_Window* parent, const std::string& title, const std::string& message);

// An OK box; when none can be shown, the message goes to stderr.
void show_ok(SDL_Window* parent, const std::string& title, const std::string& message);

}  // namespace app
