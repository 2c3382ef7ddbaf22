/*
 * Opens the window first and then an output on it, and leaves the reason in failure when either
 * step fails. A window without a known pixel format is made a second time with another visual, if
 * there is one.
 */
#include "window_opening.h"

#include "screen_state.h"
#include "x_visual.h"

namespace app {

namespace {

SDL_Window* create_window() {
    return SDL_CreateWindow("Untitled", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            screen::kPixelWidth, screen::kTextPixelHeight, SDL_WINDOW_SHOWN);
}

}  // namespace

OpenedWindow open_window() {
    OpenedWindow opened;
    opened.window.reset(create_window());
    if (!opened.window) {
        opened.failure = SDL_GetError();
        return opened;
    }
    if (SDL_GetWindowPixelFormat(opened.window.get()) == SDL_PIXELFORMAT_UNKNOWN) {
        if (const auto visual = x_visual_of_8_bit_channels(opened.window.get())) {
            // SDL reads the hint while it creates a window, so it is set first. create_window()
            // runs before reset() lets go of the old window.
            SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual->c_str());
            opened.window.reset(create_window());
            if (!opened.window) {
                opened.failure = SDL_GetError();
                return opened;
            }
        }
    }
    std::string failures;
    opened.output = open_picture_output(opened.window.get(), failures);
    if (opened.output)
        return opened;
    // The window stays set on this path; only the null output and the text tell of the failure.
    // Depth 0 means no X screen, hence the general message.
    const int depth = x_screen_depth(opened.window.get());
    if (SDL_GetWindowPixelFormat(opened.window.get()) == SDL_PIXELFORMAT_UNKNOWN && depth != 0)
        opened.failure = "an X screen of depth " + std::to_string(depth) +
                         " is not supported (15, 16, 24 and 30 are)";
    else
        opened.failure = "nothing can draw in the window: " + failures;
    return opened;
}

}  // namespace app
