// Line input under arbitrary keys. The input's first bytes choose the setting (which
// entries take a text and which a number, where the entry opens, its colours); the rest
// are keys (key_script.h). After every key the entry is checked against models written
// from the rules: the text that stays is the one the grammar allows, the target holds its
// value, and the screen is the saved screen with that text printed on it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "entry_model.h"
#include "fuzz_check.h"
#include "headless_host.h"
#include "key_script.h"
#include "print_model.h"

namespace {

struct Setting {
    std::uint8_t kinds = 0;  // bit i set: entry i (mod 8) takes a text
    int row = 1;
    int column = 1;
    int foreground = 7;
    int background = 0;
    bool error_before_first = false;
};

// The screen an entry opens on.
void prepare_screen(screen::Facility& io, const Setting& setting) {
    io.set_text_colour(7, 0);
    io.clear_screen();
    for (int row : {1, 12, 24, 25}) {
        io.move_cursor(row, 1);
        io.print_text(std::string(79, static_cast<char>('A' + row)), false);
    }
    io.set_text_colour(setting.foreground, setting.background);
    io.move_cursor(setting.row, setting.column);
}

bool same_screen(const screen::ScreenState& x, const screen::ScreenState& y) {
    return x.cells == y.cells && x.row == y.row && x.column == y.column &&
           x.pending_wrap == y.pending_wrap;
}

bool grammar_accepts(bool text_target, const std::string& text) {
    const auto field = screen::single_field(text);
    const auto model_field = fuzz::model_single_field(text);
    FUZZ_CHECK(field.has_value() == model_field.has_value() &&
                   (!field || std::string(*field) == *model_field),
               "single_field differs from the rules for [%s]", text.c_str());
    if (!field)
        return false;
    if (text_target)
        return true;
    const auto value = screen::numeric_field_value(*field);
    const auto model = fuzz::model_numeric_field(*field);
    if (model.verdict != fuzz::Verdict::Either)
        FUZZ_CHECK(value.has_value() == (model.verdict == fuzz::Verdict::Accepted),
                   "field [%s] is %s, the rules say %s", std::string(*field).c_str(),
                   value ? "accepted" : "refused", value ? "refused" : "accepted");
    if (value && model.verdict != fuzz::Verdict::Refused)
        FUZZ_CHECK(*value == model.value, "field [%s] has the value %.17g, expected %.17g",
                   std::string(*field).c_str(), *value, model.value);
    return value.has_value();
}

// The entry as the rules say it goes, key by key, with the screen it should show: the
// saved screen and what the entry printed on it since it opened or was last redrawn (the
// text, echoed bytes, and bells, which break the line after a full last column).
struct EntryModel {
    EntryModel(const Setting& setting, bool text_target, const screen::ScreenState& saved)
        : setting(setting),
          text_target(text_target),
          saved(saved),
          printed(saved, setting.foreground, setting.background) {}

    Setting setting;
    bool text_target;
    screen::ScreenState saved;
    std::string text;
    fuzz::PrintModel printed;

    void redraw() {
        printed = fuzz::PrintModel(saved, setting.foreground, setting.background);
        printed.print(text);
    }
    screen::ScreenState expected_screen(bool ended) {
        if (ended)
            printed.line_end();
        return printed.screen();
    }
    void append(char byte) {
        std::string candidate = text + byte;
        if (grammar_accepts(text_target, candidate)) {
            text = std::move(candidate);
            printed.print(std::string_view(&byte, 1));
        } else {
            redraw();
        }
    }
    // Returns true for Enter.
    bool apply(screen::Key key) {
        // Line feed and the codes that would print as a clear screen or a cursor move do
        // nothing in an entry; neither do special keys.
        constexpr std::string_view kIgnored = "\n\v\f\x1c\x1d\x1e\x1f";
        const char byte = static_cast<char>(key.byte);
        if (key.is_special() || kIgnored.find(byte) != std::string_view::npos)
            return false;
        if (byte == '\r')
            return true;
        if (byte == '\a') {
            printed.bell();
        } else if (byte == '\b') {
            if (!text.empty()) {
                text.pop_back();
                redraw();
            }
        } else if (byte == '\t') {
            // Blanks up to the next multiple of eight characters, each judged like a
            // typed one.
            for (std::size_t blanks = 8 - text.size() % 8; blanks > 0; --blanks)
                append(' ');
        } else {
            append(byte);
        }
        return false;
    }
};

struct Target {
    double number = -1;
    std::string text = "untouched";
};

// The target holds what the rules make of the entry text.
void check_target(const EntryModel& model, const Target& target) {
    const auto field = fuzz::model_single_field(model.text);
    FUZZ_CHECK(field.has_value(), "the entry text [%s] is not one field", model.text.c_str());
    if (model.text_target) {
        FUZZ_CHECK(target.text == *field, "text target [%s], entry text [%s]", target.text.c_str(),
                   model.text.c_str());
    } else {
        const auto value = fuzz::model_numeric_field(*field);
        FUZZ_CHECK(value.verdict != fuzz::Verdict::Refused && target.number == value.value,
                   "number target %.17g, entry text [%s]", target.number, model.text.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    Setting setting;
    setting.kinds = data[0];
    setting.row = 1 + data[1] % 25;
    setting.column = 1 + data[2] % 80;
    setting.foreground = data[3] & 31;
    setting.background = (data[3] >> 5) & 7;
    setting.error_before_first = (data[2] & 0x80) != 0;
    fuzz::KeyScript keys(std::span(data + 4, size - 4));

    headless::HeadlessHost host;
    host.answer_errors({true});
    std::optional<EntryModel> model;
    Target target;
    bool entry_open = false;
    bool awaiting_key = false;  // a key was typed and the entry has not yet handled it
    screen::Key last_key;
    screen::ScreenState saved;

    host.on_wait([&](headless::HeadlessHost& h) {
        if (!entry_open)
            return;
        if (awaiting_key) {
            awaiting_key = false;
            FUZZ_CHECK(!model->apply(last_key), "the entry went on after Enter");
        }
        check_target(*model, target);
        const auto now = h.screen();
        FUZZ_CHECK(now.cursor_visible, "the cursor is hidden during an entry");
        FUZZ_CHECK(same_screen(now, model->expected_screen(false)),
                   "the screen is not the saved one plus [%s]", model->text.c_str());
        while (const auto action = keys.next()) {
            if (action->pause)
                continue;  // pauses belong to the whole-program target
            last_key = action->key;
            awaiting_key = true;
            h.facility().key_pressed(last_key);
            return;
        }
    });

    host.run([&](screen::Facility& io) {
        for (int entry = 0;; ++entry) {
            prepare_screen(io, setting);
            saved = io.snapshot();
            model.emplace(setting, ((setting.kinds >> (entry % 8)) & 1) != 0, saved);
            target = Target{};
            if (entry == 0 && setting.error_before_first) {
                io.raise_error(screen::kErrorIllegalFunctionCall);
                io.read_input_line(target.number);
                io.read_input_line(target.text);
                FUZZ_CHECK(target.number == -1 && target.text == "untouched",
                           "an entry with an error pending changed its target");
                FUZZ_CHECK(same_screen(io.snapshot(), saved),
                           "an entry with an error pending changed the screen");
                io.boundary(1);  // the report, answered Yes
                FUZZ_CHECK(!io.error_pending(), "the error stayed after Yes");
            }
            entry_open = true;
            if (model->text_target)
                io.read_input_line(target.text);
            else
                io.read_input_line(target.number);
            entry_open = false;
            bool ended = false;
            if (awaiting_key) {
                awaiting_key = false;
                ended = model->apply(last_key);
            }
            check_target(*model, target);
            const auto after = io.snapshot();
            FUZZ_CHECK(same_screen(after, model->expected_screen(ended)),
                       "after the entry the screen is not the saved one plus [%s]%s",
                       model->text.c_str(), ended ? " and a line end" : "");
            FUZZ_CHECK(after.cursor_visible == saved.cursor_visible || !ended,
                       "the cursor's visibility was not restored");
            if (!ended) {
                FUZZ_CHECK(io.ending(), "an entry returned without Enter or a stop request");
                return;
            }
        }
    });
    return 0;
}
