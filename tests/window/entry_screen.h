#pragma once
// A text screen for the pixel checks of the window: every colour, blinking characters, a
// character in the last cell, and an open entry whose cursor blinks.
#include "facility.h"

namespace probe {

// Draws the screen, then takes entries one after another until the program ends.
void entry_under_blinking_text(screen::Facility& io);

}  // namespace probe
