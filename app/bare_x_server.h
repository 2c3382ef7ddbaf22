#pragma once
// An X server without a window manager ignores a full-screen request (nobody acts on
// the window state SDL asks for), while SDL goes on drawing for the whole screen. There
// the window is placed over the screen directly.
#include <SDL.h>

namespace app {

// True when the window lives on an X server that runs no window manager.
bool on_bare_x_server(SDL_Window* window);

// Moves and sizes the window directly on the X server (only where no window manager
// would do it). The box is in screen pixels.
void place_on_bare_x_server(SDL_Window* window, int x, int y, int width, int height);

}  // namespace app
