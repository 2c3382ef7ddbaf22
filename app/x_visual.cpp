#include "x_visual.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace app {

namespace {

Display* x_display_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

}  // namespace

int x_screen_depth(SDL_Window* window) {
    Display* display = x_display_of(window);
    return display == nullptr ? 0 : DefaultDepth(display, DefaultScreen(display));
}

std::optional<std::string> x_visual_of_8_bit_channels(SDL_Window* window) {
    Display* display = x_display_of(window);
    if (display == nullptr)
        return std::nullopt;
    for (const int depth : {24, 32}) {
        XVisualInfo visual{};
        if (XMatchVisualInfo(display, DefaultScreen(display), depth, TrueColor, &visual) &&
            visual.red_mask == 0xFF0000 && visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF)
            return std::to_string(visual.visualid);
    }
    return std::nullopt;
}

}  // namespace app
