#pragma once
// The pace of the text cursor and of blinking characters, as a VGA card shows them at
// 70 frames a second: the cursor changes every 16 frames, blinking characters every 32.
// The cursor starts each blink visible when the screen changes, so typing shows it.
#include <cstdint>

#include "frame_render.h"

namespace app {

inline constexpr std::int64_t kCursorHalfPeriodMs = 229;
inline constexpr std::int64_t kBlinkHalfPeriodMs = 2 * kCursorHalfPeriodMs;

struct Animation {
    screen::FramePhase phase;
    int ms_to_next_change = -1;  // -1: the picture stays as it is
};

// The phase at elapsed_ms, for a screen that last changed at changed_ms.
inline Animation animation_at(std::int64_t elapsed_ms, std::int64_t changed_ms,
                              bool has_blinking_cells, bool cursor_shown) {
    Animation animation;
    std::int64_t next = -1;
    const auto sooner = [&](std::int64_t ms) { next = next < 0 ? ms : (ms < next ? ms : next); };
    if (has_blinking_cells) {
        animation.phase.blink_visible = (elapsed_ms / kBlinkHalfPeriodMs) % 2 == 0;
        sooner(kBlinkHalfPeriodMs - elapsed_ms % kBlinkHalfPeriodMs);
    }
    if (cursor_shown) {
        const std::int64_t since_change = elapsed_ms - changed_ms;
        animation.phase.cursor_visible = (since_change / kCursorHalfPeriodMs) % 2 == 0;
        sooner(kCursorHalfPeriodMs - since_change % kCursorHalfPeriodMs);
    }
    animation.ms_to_next_change = static_cast<int>(next);
    return animation;
}

}  // namespace app
