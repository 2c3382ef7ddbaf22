// The key poll and the line input: an entry is edited on the screen key by key, and
// every change is validated at once, so a refused byte never stays and the target
// always holds the value of the text on the screen.
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "entry_grammar.h"
#include "facility.h"

namespace screen {

std::string Facility::poll_key() {
    if (error_pending())
        return "";
    if (auto key = take_key())
        return key->text();
    host_.waiting_for_key();
    return "";
}

namespace {

// Stores the value of a valid entry text into the target; false when the text is refused.
bool store_entry_value(std::string_view text, double& target) {
    const auto field = single_field(text);
    if (!field)
        return false;
    const auto value = numeric_field_value(*field);
    if (!value)
        return false;
    target = *value;
    return true;
}

bool store_entry_value(std::string_view text, std::string& target) {
    const auto field = single_field(text);
    if (!field)
        return false;
    target.assign(*field);
    return true;
}

}  // namespace

template <typename Target>
void Facility::read_input_line_impl(Target& target) {
    if (error_pending())
        return;

    ScreenState saved;
    try {
        edit_screen([&](ScreenState& s) {
            saved = s;
            s.cursor_visible = true;
        });
    } catch (const std::bad_alloc&) {
        host_.show_critical_error("Critical Error #16", "Out of memory");
        request_stop();
        stop_program_thread();
    }
    const bool cursor_was_visible = saved.cursor_visible;

    std::string text;
    target = Target{};
    store_entry_value(text, target);

    // The saved screen comes back and the text is printed again from there, wrapping
    // and scrolling as it did when typed.
    const auto redraw = [&] {
        edit_screen([&](ScreenState& s) {
            s = saved;
            s.cursor_visible = true;
        });
        print_text(text, false);
    };
    const auto type_byte = [&](std::uint8_t byte) {
        text.push_back(static_cast<char>(byte));
        print_text(std::string_view(&text.back(), 1), false);
        if (!store_entry_value(text, target)) {
            text.pop_back();
            store_entry_value(text, target);
            redraw();
        }
    };

    for (;;) {
        std::optional<Key> key;
        while (!key) {
            if (ending())
                return;  // the window is closing: no line end
            if (keys_waiting() == 0)
                host_.waiting_for_key();
            host_.sleep_ms(10);
            if (ending())
                return;
            key = take_key();
            if (key && key->is_special())
                key.reset();  // cursor and function keys do nothing
        }

        const std::uint8_t byte = key->byte;
        switch (byte) {
            case control::kEnter:
                print_text("", true);
                edit_screen([&](ScreenState& s) { s.cursor_visible = cursor_was_visible; });
                return;
            case control::kBackspace:
                if (!text.empty()) {
                    text.pop_back();
                    store_entry_value(text, target);
                    redraw();
                }
                break;
            case control::kTab:
                for (std::size_t blanks = 8 - text.size() % 8; blanks > 0; --blanks)
                    type_byte(' ');
                break;
            case control::kBell:
                print_text("\a", false);
                break;
            // The codes that would move the cursor or clear the screen do nothing here.
            case control::kLineFeed:
            case control::kCursorHome:
            case control::kClearScreen:
            case control::kCursorRight:
            case control::kCursorLeft:
            case control::kCursorUp:
            case control::kCursorDown:
                break;
            default:
                type_byte(byte);
                break;
        }
    }
}

void Facility::read_input_line(double& target) { read_input_line_impl(target); }
void Facility::read_input_line(std::string& target) { read_input_line_impl(target); }

}  // namespace screen
