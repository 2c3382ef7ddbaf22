#pragma once
// The pace of the text cursor and of blinking characters, as a VGA card shows them at
// 70 frames a second: the cursor changes every 16 frames, blinking characters every 32.
#include <cstdint>

#include "frame_render.h"

namespace app {

inline constexpr std::int64_t kCursorHalfPeriodMs = 229;
inline constexpr std::int64_t kBlinkHalfPeriodMs = 2 * kCursorHalfPeriodMs;

inline screen::FramePhase phase_at(std::int64_t elapsed_ms) {
    return {.blink_visible = (elapsed_ms / kBlinkHalfPeriodMs) % 2 == 0,
            .cursor_visible = (elapsed_ms / kCursorHalfPeriodMs) % 2 == 0};
}

// Milliseconds from elapsed_ms to the next change of either phase (at least 1).
inline int ms_to_next_phase(std::int64_t elapsed_ms) {
    return static_cast<int>(kCursorHalfPeriodMs - elapsed_ms % kCursorHalfPeriodMs);
}

}  // namespace app
