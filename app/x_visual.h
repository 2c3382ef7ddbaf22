#pragma once
// SDL 2.26 knows no pixel format for X visuals of depth 30 (nor for 8-bit colour maps),
// so it gives a window on such a screen no surface of its own. Many such screens also
// offer a true-colour visual of 24 or 32 bits (the one compositing uses): a window
// made with it has one.
#include <SDL.h>

#include <optional>
#include <string>

namespace app {

// The depth of the X screen the window is on; 0 when it is not on X.
int x_screen_depth(SDL_Window* window);

// A visual of the window's X screen with 8 bits for each colour, in the form that
// SDL_HINT_VIDEO_X11_WINDOW_VISUALID takes; none when the screen has none.
std::optional<std::string> x_visual_of_8_bit_channels(SDL_Window* window);

}  // namespace app
