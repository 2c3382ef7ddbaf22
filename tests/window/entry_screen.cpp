/*
 * Paints a fixed text screen through the facility, then hands over to an endless prompt loop, so
 * typed text lands on a known picture.
 */
#include "entry_screen.h"

#include <string>

namespace probe {

void entry_under_blinking_text(screen::Facility& io) {
    io.set_full_screen(0, false);
    for (int colour = 1; colour < 16; ++colour) {
        io.set_text_colour(colour, (colour + 3) % 8);  // never ink on paper of its colour
        io.print_text("Colour " + std::to_string(colour) + " \xF8", true);
    }
    io.set_text_colour(16 + 14, 1);
    io.print_text("BLINKING", false);
    io.set_text_colour(16 + 12, 0);
    io.print_text(" and more blinking", true);
    io.move_cursor(25, 80);
    io.set_text_colour(15, 4);
    io.print_text("\xDB", false);
    io.move_cursor(20, 1);
    io.set_text_colour(7, 0);
    take_entries(io);
}

void take_entries(screen::Facility& io, const std::function<void(const std::string&)>& on_typed) {
    for (;;) {
        io.print_text("Type: ", false);
        std::string typed;
        io.read_input_line(typed);
        // The loop has no exit condition of its own, so each entry is followed by this test.
        if (io.ending())
            io.stop_program_thread();
        // The default argument is an empty std::function, and calling one throws.
        if (on_typed)
            on_typed(typed);
    }
}

}  // namespace probe
