#pragma once
// The error report and the critical-error box, shown as SDL message boxes owned by the
// program's window.
#include <SDL.h>

#include <optional>
#include <string>

namespace app {

// Yes (Enter) or No (Esc); none when the system has no message box to show (an X
// server without core fonts, Wayland without zenity).
std::optional<bool> ask_yes_no(SDL_Window* parent, const std::string& title,
                               const std::string& message);

// An OK box; when none can be shown, the message goes to stderr.
void show_ok(SDL_Window* parent, const std::string& title, const std::string& message);

}  // namespace app
