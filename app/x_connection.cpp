#include "x_connection.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "x_window.h"

namespace app {

namespace {

// Requests on a window that another client destroyed fail until the program has taken
// the event that tells of it, and SDL's last ones on it fail at the end: each such
// failure is expected, and no other leaves the program worse off than going on. Xlib
// is not to be called from here.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Xlib ends the process once this returns; nothing is left to save when the server is
// gone, and the program's thread may still be running: end here, at once.
int connection_lost(Display* display) {
    const char* name = DisplayString(display);
    std::fprintf(stderr, "lost the connection to the X server of the display %s\n",
                 name != nullptr ? name : "");
    std::_Exit(1);
}

}  // namespace

void install_x_handlers() {
    XSetErrorHandler(ignore_x_error);
    XSetIOErrorHandler(connection_lost);
}

bool tells_destruction(const SDL_SysWMmsg& message, unsigned long x_window) {
    if (message.subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& event = message.msg.x11.event;
    return event.type == DestroyNotify && event.xdestroywindow.window == x_window;
}

WindowDestruction::WindowDestruction(SDL_Window* window) : window_(window) {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool WindowDestruction::destroyed_by(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || destroyed_)
        return false;
    // Every X event comes this way: most go no further.
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify)
        return false;
    const XWindow x = x_window_of(window_);
    destroyed_ = x.display != nullptr && tells_destruction(message, x.window);
    return destroyed_;
}

}  // namespace app
