#pragma once
// Fuzz bytes as keyboard actions: every byte but 0 is that character key; 0 escapes
// the byte after it, which is a scan code (a special key), or 0xF0 for the Pause key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "keys.h"

namespace fuzz {

inline constexpr std::uint8_t kEscape = 0x00;
inline constexpr std::uint8_t kPauseCode = 0xF0;

struct KeyAction {
    bool pause = false;
    screen::Key key;
};

// Reads the next action from the bytes, or nothing at their end.
class KeyScript {
public:
    explicit KeyScript(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<KeyAction> next() {
        if (position_ >= bytes_.size())
            return std::nullopt;
        const std::uint8_t byte = bytes_[position_++];
        if (byte != kEscape)
            return KeyAction{false, screen::Key::character(byte)};
        if (position_ >= bytes_.size())
            return std::nullopt;
        const std::uint8_t code = bytes_[position_++];
        if (code == kPauseCode)
            return KeyAction{true, {}};
        return KeyAction{false, screen::Key::special(code)};
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace fuzz
