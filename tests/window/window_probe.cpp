// The window program around small routines of its own, for the window tests: each
// puts the window into one situation that the solver reaches only after many keys.
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "entry_screen.h"
#include "run_in_window.h"

namespace {

// Full screen, a blinking cell, then the error report; after Yes the routine says so and ends.
void report_an_error(screen::Facility& io) {
    io.set_full_screen(0, false);
    // As in the program, the report comes long after the window went full screen.
    io.host().sleep_ms(1000);
    io.print_text("The error report is open.", true);
    io.set_text_colour(16 + 14, 1);
    io.print_text("BLINK", true);
    io.raise_error(screen::kErrorIllegalFunctionCall);
    io.boundary(609);
    std::puts("answer: yes");
    std::fflush(stdout);
    io.request_stop();
    io.stop_program_thread();
}

// Full screen, then the facility runs out of memory for the program: the critical-error
// box, after which the program ends.
void run_out_of_memory(screen::Facility& io) {
    io.set_full_screen(0, false);
    io.host().sleep_ms(1000);
    io.print_text("Memory runs out.", true);
    throw std::bad_alloc();
}

// An open text entry; what was typed goes to stdout when Enter ends it.
void open_entry(screen::Facility& io) {
    probe::take_entries(io, [](const std::string& typed) {
        std::printf("typed: %s\n", typed.c_str());
        std::fflush(stdout);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view which = argc > 1 ? argv[1] : "";
    if (which == "error")
        return app::run_in_window("window_probe", report_an_error);
    if (which == "critical")
        return app::run_in_window("window_probe", run_out_of_memory);
    if (which == "entry")
        return app::run_in_window("window_probe", open_entry);
    if (which == "pixels")
        return app::run_in_window("window_probe", probe::entry_under_blinking_text);
    std::fprintf(stderr, "usage: window_probe error|critical|entry|pixels\n");
    return 2;
}
