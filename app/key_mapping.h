#pragma once
// From SDL's keyboard events to what the facility receives: code page 437 characters,
// PC special keys, and the keys the window itself acts on.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keys.h"
#include "report_box.h"

namespace app {

// The code page 437 byte of a Unicode character, or none when the code page has no
// such character (control characters included).
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point);

// The code page 437 bytes of a UTF-8 text from the keyboard; characters the code page
// lacks, and malformed sequences, are left out.
std::string cp437_from_utf8(std::string_view utf8);

enum class KeyAction {
    None,              // not a key of its own (printable keys come as text input)
    Key,               // a key for the facility
    Pause,             // Pause, Ctrl+Num Lock
    Stop,              // Ctrl+Break, Ctrl+Scroll Lock, Alt+F4
    NextPresentation,  // Alt+Enter
};

struct KeyDecision {
    KeyAction action = KeyAction::None;
    screen::Key key{};
};

// What a key press means. Repeats of the window's own keys are ignored, so holding
// Alt+Enter steps the presentation once; held ordinary keys repeat as on a PC.
KeyDecision decide_key(const SDL_Keysym& keysym, bool repeat);

// The answer a key press gives the report that the window shows. With Yes and No: Enter
// or Y is Yes; Esc, N and the stop keys are No. With OK alone: Enter, Esc and the stop
// keys are OK (true). None for any other key and for repeats (a key held since before
// the report opened answers nothing).
std::optional<bool> decide_report_key(const SDL_Keysym& keysym, bool repeat,
                                      ReportButtons buttons = ReportButtons::YesNo);

}  // namespace app
