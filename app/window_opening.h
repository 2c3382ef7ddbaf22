#pragma once
// The program's window and what draws its picture, opened once at start, with the
// reason in a person's words when they cannot be.
#include <SDL.h>

#include <memory>
#include <string>

#include "picture_output.h"
#include "sdl_handles.h"

namespace app {

struct OpenedWindow {
    WindowHandle window;
    std::unique_ptr<PictureOutput> output;
    std::string failure;  // why there is no window or no output
};

// A window of the text screen's size, shown, with the output that draws into it. On an X
// screen whose own visual SDL has no pixel format for (depth 30), the window is made
// with one that SDL can give a surface, where the screen has one.
OpenedWindow open_window();

}  // namespace app
