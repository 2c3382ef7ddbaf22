// The program-side screen operations: each one the edit of the same name, applied once
// through edit_screen.
#include "facility.h"

#include <optional>
#include <string_view>
#include <utility>

namespace screen {

namespace {

constexpr int kBellPauseMs = 250;

}  // namespace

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
    edit_screen([&](ScreenState& s) { s = std::move(next); });
}

void Facility::clear_screen() {
    edit_screen([](ScreenState& s) { edit::clear_screen(s); });
}

void Facility::set_text_colour(int foreground) {
    edit_screen([=](ScreenState& s) { return edit::set_text_colour(s, foreground); });
}

void Facility::set_text_colour(int foreground, int background) {
    edit_screen([=](ScreenState& s) { return edit::set_text_colour(s, foreground, background); });
}

void Facility::move_cursor(int row, int column) {
    edit_screen([=](ScreenState& s) { return edit::move_cursor(s, row, column); });
}

void Facility::wrap_if_not_fitting(std::string_view text) {
    edit_screen([=](ScreenState& s) { return edit::wrap_if_not_fitting(s, text); });
}

void Facility::line_break() {
    edit_screen([](ScreenState& s) { edit::line_break(s); });
}

void Facility::set_text_view(int top, int bottom) {
    edit_screen([=](ScreenState& s) { return edit::set_text_view(s, top, bottom); });
}

void Facility::print_text(std::string_view text, bool line_end) {
    // An empty text without a line end leaves even the version alone.
    if (text.empty() && !line_end)
        return;
    // Each bell pauses with the screen as far as printed and the lock released, so that
    // the window shows it meanwhile; the print then goes on after the bell.
    std::optional<std::string_view> rest = text;
    while (rest) {
        const std::string_view piece = *rest;
        rest.reset();
        edit_screen([&](ScreenState& s) { rest = edit::print_up_to_bell(s, piece, line_end); });
        if (rest)
            host_.sleep_ms(kBellPauseMs);
    }
}

void Facility::set_viewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                            std::optional<int> border) {
    edit_screen(
        [=](ScreenState& s) { return edit::set_viewport(s, x1, y1, x2, y2, fill, border); });
}

void Facility::draw_line(float x1, float y1, float x2, float y2, int colour) {
    edit_screen([=](ScreenState& s) { return edit::draw_line(s, x1, y1, x2, y2, colour); });
}

}  // namespace screen
