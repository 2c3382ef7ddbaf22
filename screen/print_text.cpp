// Printing a text at the cursor: drawn bytes, the control codes, the wrap at the last
// column and the line end. The caller holds the screen lock.
#include <mutex>

#include "facility.h"

namespace screen {
namespace {

constexpr int kBellPauseMs = 250;

// Releases a held mutex for a scope and takes it back, also when unwinding.
class Unlocked {
public:
    explicit Unlocked(std::mutex& mutex) : mutex_(mutex) { mutex_.unlock(); }
    ~Unlocked() { mutex_.lock(); }
    Unlocked(const Unlocked&) = delete;
    Unlocked& operator=(const Unlocked&) = delete;

private:
    std::mutex& mutex_;
};

bool in_view(const ScreenState& s) { return s.row >= s.view_top && s.row <= s.view_bottom; }

// The cursor codes 11 and 28-31: they move the cursor and never scroll.
void move_for_code(ScreenState& s, std::uint8_t code) {
    switch (code) {
        case 11:
            s.row = s.view_top;
            s.column = 1;
            break;
        case 28:
            if (s.column < kColumns) {
                ++s.column;
            } else if (s.row < s.view_bottom) {
                ++s.row;
                s.column = 1;
            }
            break;
        case 29:
            if (s.column > 1) {
                --s.column;
            } else if (s.row > s.view_top && s.row <= s.view_bottom) {
                --s.row;
                s.column = kColumns;
            }
            break;
        case 30:
            if (in_view(s) && s.row > s.view_top)
                --s.row;
            break;
        case 31:
            if (in_view(s) && s.row < s.view_bottom)
                ++s.row;
            break;
        default:
            break;
    }
}

}  // namespace

void Facility::print_locked(std::string_view text, bool line_end) {
    if (text.empty() && !line_end)
        return;
    ScreenState& s = screen_;
    if (s.pending_wrap) {
        // An empty text with a line end just takes the one line break at the end.
        s.pending_wrap = false;
        if (!text.empty())
            line_break_locked();
    }

    // Whether the last thing done was the break of a row that filled up; the line end
    // then adds no second break.
    bool broke_full_row = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        const bool more_follow = i + 1 < text.size();
        broke_full_row = false;

        // Paints a blank or a glyph and moves on, wrapping after the last column.
        auto draw = [&](std::uint8_t code) {
            draw_byte_locked(code);
            if (++s.column <= kColumns)
                return;
            if (more_follow || line_end) {
                line_break_locked();
                broke_full_row = true;
            } else {
                s.column = kColumns;
                s.pending_wrap = true;
            }
        };

        switch (byte) {
            case 7: {
                // Show what is printed so far, and let the presenter read the screen
                // during the pause.
                changed_locked();
                Unlocked unlocked(screen_mutex_);
                host_.sleep_ms(kBellPauseMs);
                break;
            }
            case 9: {
                // Blanks through the next column that is a multiple of 8; the last
                // column is one, so a tab never runs past it.
                int column = 0;
                do {
                    column = s.column;
                    draw(' ');
                } while (column % 8 != 0);
                break;
            }
            case 10:
            case 13:
                line_break_locked();
                break;
            case 12:
                clear_screen_locked();
                break;
            case 11:
            case 28:
            case 29:
            case 30:
            case 31:
                move_for_code(s, byte);
                break;
            default:
                draw(byte);
                break;
        }
    }
    if (line_end && !broke_full_row)
        line_break_locked();
}

}  // namespace screen
