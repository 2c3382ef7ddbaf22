#pragma once
// Starting a whole session of the program on the headless host.
#include "headless_host.h"

namespace session {

// The key that ends the title screen. A special key, so that a title screen that takes
// no key leaves it to the first entry, which ignores special keys.
inline headless::HeadlessHost& pass_title_screen(headless::HeadlessHost& host) {
    return host.type_special(screen::scan::kF1);
}

// An entry of six empty fields: no sides, no angles, refused straight to Wrap-up.
inline headless::HeadlessHost& enter_nothing(headless::HeadlessHost& host) {
    for (int field = 0; field < 6; ++field)
        host.enter("");
    return host;
}

}  // namespace session
