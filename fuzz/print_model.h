#pragma once
// Printing on the text screen as the rules say it goes, written from the rules alone to
// check what line input leaves on the screen: each byte is drawn at the cursor in the
// colours set and the cursor moves on; after the last column the line breaks before the
// next byte, and a break past the last view row scrolls the view rows up.
#include <cstdint>
#include <string_view>

#include "screen_state.h"

namespace fuzz {

class PrintModel {
public:
    // Printing from the screen `start` in the foreground (0-31) and background (0-7) set.
    PrintModel(const screen::ScreenState& start, int foreground, int background);

    // Bytes that are drawn as they are, without a line end.
    void print(std::string_view bytes);
    // The bell draws nothing, but a line break waiting after a full last column comes first.
    void bell();
    // The end of a printed line: one line break, also after a full last column.
    void line_end();

    const screen::ScreenState& screen() const { return screen_; }

private:
    void line_break();

    screen::ScreenState screen_;
    std::uint8_t attribute_;
};

}  // namespace fuzz
