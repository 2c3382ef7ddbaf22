#pragma once
// A text screen for the pixel checks of the window: every colour, blinking characters, a
// character in the last cell, and an open entry whose cursor blinks.
#include <functional>
#include <string>

#include "facility.h"

namespace probe {

// "Type: " and an entry, again and again until the program ends; each entry's text goes
// to on_typed.
void take_entries(screen::Facility& io,
                  const std::function<void(const std::string&)>& on_typed = {});

// Draws the screen, then takes entries one after another until the program ends.
void entry_under_blinking_text(screen::Facility& io);

}  // namespace probe
