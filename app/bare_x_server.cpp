#include "bare_x_server.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "x_window.h"

namespace app {

namespace {

// A window manager is the one client that holds the root window's substructure
// redirect; every client can see the root's combined event masks.
bool window_manager_running(Display* display) {
    XWindowAttributes root{};
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root))
        return true;  // unknown: leave the placing to whoever is there
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace

bool on_bare_x_server(SDL_Window* window) {
    const XWindow x = x_window_of(window);
    if (x.display == nullptr)
        return false;
    return !window_manager_running(x.display);
}

void place_on_bare_x_server(SDL_Window* window, int x, int y, int width, int height) {
    const XWindow target = x_window_of(window);
    if (target.display == nullptr)
        return;
    XMoveResizeWindow(target.display, target.window, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XFlush(target.display);
}

}  // namespace app
