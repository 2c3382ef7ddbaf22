#pragma once
// The program's own answers where the X server or another client takes the window away.
// Xlib's defaults print their own text ("X Error of failed request: BadWindow ...",
// "X connection to :N broken ...") and exit with 1. Here a window destroyed by another
// client is a close like any other, and a lost connection to the X server ends the
// program at once with one line of its own.
// Xlib's names stay out of here: its macros (None, Bool, ...) clash with ordinary code.
#include <SDL.h>

namespace app {

// Installs the handlers of X errors and of a lost connection. Call it before SDL_Init:
// SDL's X11 driver lays a safety net of its own over the error handler it finds, which
// hands every error on to it, and puts it back before it closes the display, when the
// last errors about a destroyed window still come in; SDL's brief swaps of the handler
// around single requests put back what they found.
void install_x_handlers();

// True when the raw event is X's word that the X window x_window was destroyed.
bool tells_destruction(const SDL_SysWMmsg& message, unsigned long x_window);

// Looks out for the destruction of the window by another client; the program itself
// never destroys the X window it has while it runs (a window that SDL replaces has
// another X window from then on).
class WindowDestruction {
public:
    // Has SDL pass on the raw X events, as SDL_SYSWMEVENT.
    explicit WindowDestruction(SDL_Window* window);

    // True when the event tells that another client destroyed the window.
    bool destroyed_by(const SDL_Event& event);
    // It did. SDL, tidying up the window, would then wait for it in vain: hiding it, it
    // waits for the X server's word that it was unmapped, which came long ago, and
    // taking it out of full screen it watches for a move that never comes.
    bool happened() const { return destroyed_; }

private:
    SDL_Window* window_;
    bool destroyed_ = false;
};

}  // namespace app
