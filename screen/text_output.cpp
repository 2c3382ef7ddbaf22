// STUB: screen modes, colours, cursor and printing (to be written).
#include "facility.h"

namespace screen {

ScreenState ScreenState::fresh(int mode) {
    ScreenState s;
    s.mode = mode;
    if (mode == kGraphicsMode) {
        s.foreground = 15;
        s.pixels.assign(kPixelWidth * kGraphicsPixelHeight, 0);
    } else {
        s.cells.assign(25 * kColumns, Cell{});
    }
    s.view_bottom = s.rows() - 1;
    return s;
}

void Facility::set_screen_mode(int) {}
void Facility::clear_screen() {}
void Facility::set_text_colour(int) {}
void Facility::set_text_colour(int, int) {}
void Facility::move_cursor(int, int) {}
void Facility::print_text(std::string_view, bool) {}
void Facility::wrap_if_not_fitting(std::string_view) {}
void Facility::line_break() {}
void Facility::set_text_view(int, int) {}

}  // namespace screen
