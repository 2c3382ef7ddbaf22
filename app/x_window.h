#pragma once
// The X display and window beneath an SDL window, for the few things SDL does not do.
// Include it in .cpp files only: Xlib's macros (None, Bool, ...) clash with ordinary code.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace app {

struct XWindow {
    Display* display = nullptr;  // null when the window is not on an X server
    Window window = 0;
};

inline XWindow x_window_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

}  // namespace app
