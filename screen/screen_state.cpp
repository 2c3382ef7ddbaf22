// The screen that a mode change sets up.
#include "screen_state.h"

namespace screen {

ScreenState ScreenState::fresh(int mode) {
    ScreenState s;
    s.mode = mode;
    if (mode == kGraphicsMode) {
        s.foreground = colour::kWhite;
        s.pixels.assign(kPixelWidth * kGraphicsPixelHeight, colour::kBlack);
    } else {
        s.cells.assign(25 * kColumns, Cell{});
    }
    s.view_bottom = s.rows() - 1;
    return s;
}

}  // namespace screen
