/*
 * Turns SDL key presses and UTF-8 text into code page 437 bytes, PC scan codes and actions of the
 * window. A key press is tried as a window key, then as a Ctrl combination, a control character
 * and a special key; what is left gives no action, because printable keys come as text and take
 * the UTF-8 path. The report's answers reuse the same decision to recognise the stop keys. Nothing
 * is kept between calls.
 */
#include "key_mapping.h"

#include <array>
#include <cstddef>

namespace app {

namespace {

// Unicode of the code page 437 bytes 128 to 255.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// One code point from the front of a UTF-8 text; advances past it. Returns none for
// a malformed sequence, after skipping its first byte.
std::optional<char32_t> next_code_point(std::string_view& text) {
    // The text must not be empty, which the loop in cp437_from_utf8 checks before each call. The
    // lead byte's high bits give the length and its low bits the start of the value. For E2 96 88
    // the length is 3 and the value goes 0x2, 0x96, 0x2588, which the table above turns into byte
    // 0xDB.
    const auto lead = static_cast<unsigned char>(text.front());
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        text.remove_prefix(1);
        return std::nullopt;
    }
    // A sequence cut off at the end of the text loses its lead byte alone; the bytes after it are
    // then looked at one by one. This test also keeps the loop below from reading past the end.
    if (static_cast<int>(text.size()) < length) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        // Skipping the lead byte alone saves a good character that follows a broken sequence: C3
        // 41 drops C3 and still yields the letter A on the next call.
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    return value;
}

std::optional<std::uint8_t> special_scan_code(SDL_Keycode code, bool num_lock) {
    // F1 to F10 have consecutive key codes and consecutive scan codes, so an offset is enough; F11
    // and F12 do not continue the PC's series and need cases of their own.
    if (code >= SDLK_F1 && code <= SDLK_F10)
        return static_cast<std::uint8_t>(screen::scan::kF1 + (code - SDLK_F1));
    switch (code) {
        case SDLK_F11:
            return screen::scan::kF11;
        case SDLK_F12:
            return screen::scan::kF12;
        case SDLK_HOME:
            return screen::scan::kHome;
        case SDLK_UP:
            return screen::scan::kUp;
        case SDLK_PAGEUP:
            return screen::scan::kPageUp;
        case SDLK_LEFT:
            return screen::scan::kLeft;
        case SDLK_RIGHT:
            return screen::scan::kRight;
        case SDLK_END:
            return screen::scan::kEnd;
        case SDLK_DOWN:
            return screen::scan::kDown;
        case SDLK_PAGEDOWN:
            return screen::scan::kPageDown;
        case SDLK_INSERT:
            return screen::scan::kInsert;
        case SDLK_DELETE:
            return screen::scan::kDelete;
        default:
            break;
    }
    // With Num Lock on, the keypad types digits (as text input); off, it moves.
    if (num_lock)
        return std::nullopt;
    switch (code) {
        case SDLK_KP_7:
            return screen::scan::kHome;
        case SDLK_KP_8:
            return screen::scan::kUp;
        case SDLK_KP_9:
            return screen::scan::kPageUp;
        case SDLK_KP_4:
            return screen::scan::kLeft;
        case SDLK_KP_6:
            return screen::scan::kRight;
        case SDLK_KP_1:
            return screen::scan::kEnd;
        case SDLK_KP_2:
            return screen::scan::kDown;
        case SDLK_KP_3:
            return screen::scan::kPageDown;
        case SDLK_KP_0:
            return screen::scan::kInsert;
        case SDLK_KP_PERIOD:
            return screen::scan::kDelete;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint8_t> control_byte(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return screen::control::kEnter;
        case SDLK_BACKSPACE:
            return screen::control::kBackspace;
        case SDLK_TAB:
            return screen::control::kTab;
        case SDLK_ESCAPE:
            return screen::control::kEscape;
        default:
            return std::nullopt;
    }
}

// Ctrl with a letter, [, \, ] or 6 types the PC's control byte (Ctrl+G the bell, Ctrl+K
// and the like the codes an entry ignores). X11 turns these into control characters,
// which SDL never sends as text, so none of them arrives twice.
std::optional<std::uint8_t> control_combination(SDL_Keycode code) {
    // SDL's letter key codes are the lower-case ASCII values, so Ctrl+A gives 1, Ctrl+G 7 and
    // Ctrl+Z 26.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<std::uint8_t>(code - SDLK_a + 1);
    switch (code) {
        case SDLK_LEFTBRACKET:
            return screen::control::kEscape;
        case SDLK_BACKSLASH:
            return screen::control::kCursorRight;
        case SDLK_RIGHTBRACKET:
            return screen::control::kCursorLeft;
        case SDLK_6:
            return screen::control::kCursorUp;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return screen::control::kLineFeed;  // Ctrl+Enter is a line feed on a PC
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point) {
    if (code_point >= 0x20 && code_point < 0x7F)
        return static_cast<std::uint8_t>(code_point);
    if (code_point == 0x2302)  // the house glyph of byte 127
        return 127;
    // The position in the table is the byte less 0x80: U+00E9 stands at index 2 and becomes 0x82.
    // ASCII has been settled above, so the search runs for the other characters alone.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == code_point)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::string cp437_from_utf8(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty())
        if (const auto code_point = next_code_point(utf8))
            if (const auto byte = cp437_from_unicode(*code_point))
                bytes.push_back(static_cast<char>(*byte));
    return bytes;
}

// The order of the tests matters, since one key can match several: Enter is a window key with Alt,
// a line feed with Ctrl and a plain Enter otherwise.
KeyDecision decide_key(const SDL_Keysym& keysym, bool repeat) {
    const bool ctrl = keysym.mod & KMOD_CTRL;
    const bool alt = keysym.mod & KMOD_ALT;
    const SDL_Keycode code = keysym.sym;
    const SDL_Scancode scancode = keysym.scancode;

    // Pause, Num Lock and Scroll Lock are known by their scancode, the place on the keyboard,
    // whatever key code they carry; the Alt combinations go by key code.
    const bool pause_key = scancode == SDL_SCANCODE_PAUSE;
    const bool window_key =
        pause_key || scancode == SDL_SCANCODE_NUMLOCKCLEAR || scancode == SDL_SCANCODE_SCROLLLOCK ||
        (alt && (code == SDLK_F4 || code == SDLK_RETURN || code == SDLK_KP_ENTER));
    if (window_key) {
        // A repeat ends here with no action instead of falling through, where a held Alt+Enter
        // would otherwise type an Enter.
        if (repeat)
            return {};
        if (pause_key)
            return {ctrl ? KeyAction::Stop : KeyAction::Pause, {}};
        if (scancode == SDL_SCANCODE_NUMLOCKCLEAR)
            return {ctrl ? KeyAction::Pause : KeyAction::None, {}};
        if (scancode == SDL_SCANCODE_SCROLLLOCK)
            return {ctrl ? KeyAction::Stop : KeyAction::None, {}};
        if (code == SDLK_F4)
            return {KeyAction::Stop, {}};
        return {KeyAction::NextPresentation, {}};
    }
    // AltGr can arrive as Ctrl with Alt or as the mode modifier. Both are kept out, so that a
    // bracket or backslash typed with AltGr comes as text and not as a control byte.
    if (ctrl && !alt && !(keysym.mod & KMOD_MODE))
        if (const auto byte = control_combination(code))
            return {KeyAction::Key, screen::Key::character(*byte)};
    // This comes after the Ctrl combinations so that Ctrl+Enter stays a line feed. Ctrl+Backspace
    // or Ctrl+Tab has no combination of its own and gets the plain byte here.
    if (const auto byte = control_byte(code))
        return {KeyAction::Key, screen::Key::character(*byte)};
    if (const auto scan = special_scan_code(code, keysym.mod & KMOD_NUM))
        return {KeyAction::Key, screen::Key::special(*scan)};
    return {};
}

std::optional<bool> decide_report_key(const SDL_Keysym& keysym, bool repeat,
                                      ReportButtons buttons) {
    const bool ok_alone = buttons == ReportButtons::Ok;
    if (repeat)
        return std::nullopt;
    // The stop keys are tested before the modifiers, because Ctrl+Break and Alt+F4 would be turned
    // away below. The result is true with OK alone and false, meaning No, with Yes and No.
    if (decide_key(keysym, repeat).action == KeyAction::Stop)
        return ok_alone;
    // Alt+Enter, Ctrl+N and the like are not the plain keys a person answers with.
    if (keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))
        return std::nullopt;
    if (ok_alone) {
        if (keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER || keysym.sym == SDLK_ESCAPE)
            return true;
        return std::nullopt;
    }
    // The key code ignores Shift and Caps Lock, so y and Y answer alike, and it follows the
    // keyboard layout.
    switch (keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_y:
            return true;
        case SDLK_ESCAPE:
        case SDLK_n:
            return false;
        default:
            return std::nullopt;
    }
}

}  // namespace app
