#include "print_model.h"

namespace fuzz {

namespace {

using screen::kColumns;

// A cell's attribute: bits 0-3 the foreground, 4-6 the background, 7 the blink that the
// foregrounds 16-31 add.
std::uint8_t attribute_of(int foreground, int background) {
    const int blink = foreground >= 16 ? 0x80 : 0;
    return static_cast<std::uint8_t>(blink | (background & 7) << 4 | (foreground & 15));
}

}  // namespace

PrintModel::PrintModel(const screen::ScreenState& start, int foreground, int background)
    : screen_(start), attribute_(attribute_of(foreground, background)) {}

void PrintModel::print(std::string_view bytes) {
    for (const char byte : bytes) {
        if (screen_.pending_wrap)
            line_break();
        screen_.cell(screen_.row, screen_.column) = {static_cast<std::uint8_t>(byte), attribute_};
        if (screen_.column < kColumns)
            ++screen_.column;
        else
            screen_.pending_wrap = true;
    }
}

void PrintModel::bell() {
    if (screen_.pending_wrap)
        line_break();
}

void PrintModel::line_end() { line_break(); }

void PrintModel::line_break() {
    screen_.pending_wrap = false;
    screen_.column = 1;
    // Below the view (the last row) a break also scrolls, and lands on the last view row.
    if (++screen_.row <= screen_.view_bottom)
        return;
    screen_.row = screen_.view_bottom;
    for (int row = screen_.view_top; row < screen_.view_bottom; ++row)
        for (int column = 1; column <= kColumns; ++column)
            screen_.cell(row, column) = screen_.cell(row + 1, column);
    for (int column = 1; column <= kColumns; ++column)
        screen_.cell(screen_.view_bottom, column) = {' ', attribute_};
}

}  // namespace fuzz
