#pragma once
// Starting a whole session of the program on the headless host, and the picture of the
// whole text screen that a session test expects.
#include <string>
#include <string_view>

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

// The text screen as screen_text::shown() gives it, from a raw string literal whose rows
// start on the line after its opening quote: one line per row, without trailing blanks,
// up to the last row that shows anything. The literal writes the degree sign of code
// page 437 as "°".
inline std::string picture(std::string_view rows) {
    constexpr std::string_view kDegreeSign = "\xC2\xB0";  // "°" in UTF-8
    if (rows.starts_with('\n'))
        rows.remove_prefix(1);
    std::string bytes;
    while (!rows.empty()) {
        if (rows.starts_with(kDegreeSign)) {
            bytes.push_back('\xF8');
            rows.remove_prefix(kDegreeSign.size());
        } else {
            bytes.push_back(rows.front());
            rows.remove_prefix(1);
        }
    }
    return bytes;
}

}  // namespace session
