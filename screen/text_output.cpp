// Screen modes, colours, the cursor and the view rows: the program-side operations
// that set up where and how text is printed.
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

void Facility::set_screen_mode(int mode) {
    if (error_pending())
        return;
    if (mode != kTextMode && mode != kGraphicsMode) {
        raise_error(kErrorIllegalFunctionCall);
        return;
    }
    // Only this thread writes the screen, so reading it unlocked is safe here.
    if (screen_.mode == mode)
        return;
    // Built before taking the lock: the presenter never sees a half-made screen and
    // is not held up while the new one is allocated.
    ScreenState next = ScreenState::fresh(mode);
    std::lock_guard lock(screen_mutex_);
    screen_ = std::move(next);
    changed_locked();
}

void Facility::clear_screen() {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    clear_screen_locked();
    changed_locked();
}

void Facility::set_text_colour(int foreground) {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    // Foregrounds 16-31 are the blinking colours of the text screen.
    const int highest = screen_.mode == kGraphicsMode ? 15 : 31;
    if (foreground < 0 || foreground > highest) {
        raise_error(kErrorIllegalFunctionCall);
        return;
    }
    screen_.foreground = foreground;
    changed_locked();
}

void Facility::set_text_colour(int foreground, int background) {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    const bool graphics = screen_.mode == kGraphicsMode;
    const int highest = graphics ? 15 : 31;
    if (foreground < 0 || foreground > highest || background < 0 || background > 15) {
        raise_error(kErrorIllegalFunctionCall);
        return;
    }
    screen_.foreground = foreground;
    // A text cell has three background bits, so 8-15 fold onto 0-7.
    screen_.background = graphics ? background : background & 7;
    changed_locked();
}

void Facility::move_cursor(int row, int column) {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    const bool in_view = row >= screen_.view_top && row <= screen_.view_bottom;
    if ((!in_view && row != screen_.rows()) || column < 1 || column > kColumns) {
        raise_error(kErrorIllegalFunctionCall);
        return;
    }
    screen_.row = row;
    screen_.column = column;
    screen_.pending_wrap = false;
    changed_locked();
}

void Facility::wrap_if_not_fitting(std::string_view text) {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    const auto length = static_cast<long>(text.size());
    if (screen_.pending_wrap || screen_.column == 1 || screen_.column + length - 1 <= kColumns)
        return;
    line_break_locked();
    changed_locked();
}

void Facility::line_break() {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    line_break_locked();
    changed_locked();
}

void Facility::set_text_view(int top, int bottom) {
    if (error_pending())
        return;
    std::lock_guard lock(screen_mutex_);
    if (top < 1 || top > bottom || bottom > screen_.rows()) {
        raise_error(kErrorIllegalFunctionCall);
        return;
    }
    screen_.view_top = top;
    screen_.view_bottom = bottom;
    screen_.row = top;
    screen_.column = 1;
    screen_.pending_wrap = false;
    changed_locked();
}

void Facility::print_text(std::string_view text, bool line_end) {
    // An empty text without a line end leaves even a pending wrap alone.
    if (error_pending() || (text.empty() && !line_end))
        return;
    std::lock_guard lock(screen_mutex_);
    print_locked(text, line_end);
    changed_locked();
}

}  // namespace screen
