#pragma once
// Keys as the program receives them: a code page 437 byte, or a special key
// (byte 0 followed by its PC scan code).
#include <cstdint>
#include <string>

namespace screen {

struct Key {
    std::uint8_t byte = 0;       // the character byte; 0 for a special key
    std::uint8_t scan_code = 0;  // only for a special key

    static Key character(std::uint8_t byte) { return Key{byte, 0}; }
    static Key special(std::uint8_t scan_code) { return Key{0, scan_code}; }
    bool is_special() const { return byte == 0; }
    // One byte for a character key, two (0 and the scan code) for a special key.
    std::string text() const {
        return is_special() ? std::string{'\0', static_cast<char>(scan_code)}
                            : std::string(1, static_cast<char>(byte));
    }
};

// The control bytes that the keyboard types and that printing acts on.
namespace control {
inline constexpr std::uint8_t kBell = 7;          // Ctrl+G
inline constexpr std::uint8_t kBackspace = 8;     // Backspace, Ctrl+H
inline constexpr std::uint8_t kTab = 9;           // Tab, Ctrl+I
inline constexpr std::uint8_t kLineFeed = 10;     // Ctrl+Enter, Ctrl+J
inline constexpr std::uint8_t kCursorHome = 11;   // Ctrl+K: to the top row of the view
inline constexpr std::uint8_t kClearScreen = 12;  // Ctrl+L
inline constexpr std::uint8_t kEnter = 13;        // Enter, Ctrl+M
inline constexpr std::uint8_t kEscape = 27;       // Esc, Ctrl+[
// The other cursor codes; Ctrl+\, Ctrl+] and Ctrl+6 type the first three.
inline constexpr std::uint8_t kCursorRight = 28;
inline constexpr std::uint8_t kCursorLeft = 29;
inline constexpr std::uint8_t kCursorUp = 30;
inline constexpr std::uint8_t kCursorDown = 31;
}  // namespace control

// PC scan codes of the special keys.
namespace scan {
inline constexpr std::uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
}  // namespace scan

}  // namespace screen
