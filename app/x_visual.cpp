/*
 * Asks Xlib about the screen beneath an SDL window, with plain "nothing" answers when there is no
 * X display.
 */
#include "x_visual.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "x_window.h"

namespace app {

int x_screen_depth(SDL_Window* window) {
    Display* display = x_window_of(window).display;
    return display == nullptr ? 0 : DefaultDepth(display, DefaultScreen(display));
}

std::optional<std::string> x_visual_of_8_bit_channels(SDL_Window* window) {
    Display* display = x_window_of(window).display;
    if (display == nullptr)
        return std::nullopt;
    // Depth alone does not settle the layout, so the masks must match 0xRRGGBB too; 24 is
    // preferred to 32.
    for (const int depth : {24, 32}) {
        XVisualInfo visual{};
        if (XMatchVisualInfo(display, DefaultScreen(display), depth, TrueColor, &visual) &&
            visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF)
            return std::to_string(visual.visualid);
    }
    return std::nullopt;
}

}  // namespace app
