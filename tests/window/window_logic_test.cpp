// The window's own decisions that need no display: keys, characters, presentations.
#include <gtest/gtest.h>

#include "animation.h"
#include "key_mapping.h"
#include "presentation.h"

namespace {

using app::KeyAction;

TEST(KeyboardText, BecomesCodePage437AndDropsWhatItLacks) {
    EXPECT_EQ(app::cp437_from_utf8("a\xC3\xA9\xC2\xB0\xC3\x9F\xC2\xBD"), "a\x82\xF8\xE1\xAB");
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x82\xAC"), "");      // the euro sign
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x8C\x82"), "\x7F");  // the house of byte 127
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x96\x88\xE2\x95\xAC"), "\xDB\xCE");
    EXPECT_EQ(app::cp437_from_utf8("\r\x1B\x7F"), "");              // control characters
    EXPECT_EQ(app::cp437_from_utf8("x\xC3"), "x");                  // cut short
    EXPECT_EQ(app::cp437_from_utf8("\xA9y\xF0\x9F\x98\x80"), "y");  // stray byte, emoji
}

struct KeyCase {
    const char* name;
    SDL_Keycode code;
    SDL_Scancode scancode;
    Uint16 modifiers;
    bool repeat;
    KeyAction action;
    std::uint8_t byte;
    std::uint8_t scan;
};

TEST(KeyPresses, MeanWhatAPcKeyboardMeans) {
    const KeyCase cases[] = {
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, false, KeyAction::Key, 13, 0},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, false, KeyAction::Key, 13, 0},
        {"held Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, true, KeyAction::Key, 8, 0},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, false, KeyAction::Key, 9, 0},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, false, KeyAction::Key, 27, 0},
        {"a letter comes as text", SDLK_a, SDL_SCANCODE_A, 0, false, KeyAction::None, 0, 0},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, false, KeyAction::Key, 0, 59},
        {"F4", SDLK_F4, SDL_SCANCODE_F4, 0, false, KeyAction::Key, 0, 62},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, false, KeyAction::Key, 0, 68},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, false, KeyAction::Key, 0, 134},
        {"held Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, true, KeyAction::Key, 0, 75},
        {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, false, KeyAction::Key, 0, 83},
        {"keypad 8, Num Lock off", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, false, KeyAction::Key, 0, 72},
        {"keypad 8, Num Lock on", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, false, KeyAction::None, 0,
         0},
        {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, false, KeyAction::Pause, 0, 0},
        {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, false, KeyAction::Stop, 0, 0},
        {"Ctrl+Num Lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, KMOD_RCTRL, false,
         KeyAction::Pause, 0, 0},
        {"Num Lock", SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0, false, KeyAction::None, 0, 0},
        {"Ctrl+Scroll Lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_LCTRL, false,
         KeyAction::Stop, 0, 0},
        {"Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, false, KeyAction::Stop, 0, 0},
        {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT, false,
         KeyAction::NextPresentation, 0, 0},
        {"held Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, true, KeyAction::None, 0,
         0},
        {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, false, KeyAction::Key, 1, 0},
        {"Ctrl+G, the bell", SDLK_g, SDL_SCANCODE_G, KMOD_RCTRL, false, KeyAction::Key, 7, 0},
        {"Ctrl+Shift+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, false, KeyAction::Key,
         26, 0},
        {"Ctrl+]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_LCTRL, false, KeyAction::Key,
         29, 0},
        {"Ctrl+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL, false, KeyAction::Key, 10, 0},
        {"Ctrl+Alt+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL | KMOD_LALT, false, KeyAction::None, 0,
         0},
        {"Ctrl+5 is no control byte", SDLK_5, SDL_SCANCODE_5, KMOD_LCTRL, false, KeyAction::None, 0,
         0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Keysym keysym{};
        keysym.sym = c.code;
        keysym.scancode = c.scancode;
        keysym.mod = c.modifiers;
        const app::KeyDecision decision = app::decide_key(keysym, c.repeat);
        EXPECT_EQ(decision.action, c.action);
        if (c.action == KeyAction::Key) {
            EXPECT_EQ(decision.key.byte, c.byte);
            EXPECT_EQ(decision.key.scan_code, c.scan);
        }
    }
}

TEST(Presentations, AltEnterStepsThroughAllAndBack) {
    using app::Presentation;
    Presentation p = Presentation::StretchedSharp;
    const Presentation order[] = {Presentation::StretchedSmooth, Presentation::ScaledSharp,
                                  Presentation::ScaledSmooth, Presentation::Windowed,
                                  Presentation::StretchedSharp};
    for (const Presentation expected : order) {
        p = app::next_presentation(p);
        EXPECT_EQ(p, expected);
    }
}

TEST(Presentations, OneScaleIsCentredAndStretchingFillsTheScreen) {
    using app::Box;
    using app::Presentation;
    EXPECT_EQ(app::picture_box(Presentation::ScaledSharp, 1280, 1024, 640, 480),
              (Box{0, 32, 1280, 960}));
    EXPECT_EQ(app::picture_box(Presentation::ScaledSmooth, 1920, 1080, 640, 400),
              (Box{96, 0, 1728, 1080}));
    EXPECT_EQ(app::picture_box(Presentation::ScaledSharp, 640, 400, 640, 400),
              (Box{0, 0, 640, 400}));
    EXPECT_FALSE(app::picture_box(Presentation::StretchedSharp, 1920, 1080, 640, 400));
    EXPECT_FALSE(app::picture_box(Presentation::Windowed, 640, 480, 640, 480));
}

}  // namespace

namespace {

TEST(Animation, CursorBlinksAsLongAsItIsShownAndCellsBlinkOnTheirOwnPace) {
    struct Case {
        std::int64_t elapsed, changed;
        bool cells, cursor;
        bool blink_visible, cursor_visible;
        int next;
    };
    const Case cases[] = {
        {1000, 1000, false, true, true, true, 229},     // a change shows the cursor
        {1300, 1000, false, true, true, false, 158},    // then it blinks
        {11'000, 1000, false, true, true, false, 76},   // and goes on blinking
        {601'000, 1000, false, true, true, true, 209},  // ten minutes later too
        {50'000, 1000, false, false, true, true, -1},   // nothing moves
        {500, 0, true, false, false, true, 416},        // blinking cells, off phase
        {50'000, 1000, true, true, false, false, 6},    // both, long after the change
        {1300, 1000, true, true, true, false, 74},      // the sooner of both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const app::Animation a = app::animation_at(c.elapsed, c.changed, c.cells, c.cursor);
        EXPECT_EQ(a.phase.blink_visible, c.blink_visible);
        EXPECT_EQ(a.phase.cursor_visible, c.cursor_visible);
        EXPECT_EQ(a.ms_to_next_change, c.next);
    }
}

}  // namespace
