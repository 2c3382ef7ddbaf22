// The window's own decisions that need no display: keys, characters, presentations,
// the error report and the critical-error box it draws, and the video drivers it takes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animation.h"
#include "frame_render.h"
#include "key_mapping.h"
#include "palette.h"
#include "presentation.h"
#include "report_box.h"
#include "screen_reader.h"
#include "video_driver.h"

namespace {

using app::KeyAction;

// A key as SDL reports it.
template <typename Case>
SDL_Keysym keysym_of(const Case& c) {
    // Both tables of key cases pass through here, since the template needs only fields named code,
    // scancode and modifiers. The braces zero the rest of the structure, so no case depends on
    // leftover memory.
    SDL_Keysym keysym{};
    keysym.sym = c.code;
    keysym.scancode = c.scancode;
    keysym.mod = c.modifiers;
    return keysym;
}

TEST(KeyboardText, BecomesCodePage437AndDropsWhatItLacks) {
    // UTF-8 goes in and one byte per character comes out: é (C3 A9) becomes 82, the degree sign
    // (C2 B0) F8, ß E1 and ½ AB, while a plain ASCII letter keeps its value.
    EXPECT_EQ(app::cp437_from_utf8("a\xC3\xA9\xC2\xB0\xC3\x9F\xC2\xBD"), "a\x82\xF8\xE1\xAB");
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x82\xAC"), "");      // the euro sign
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x8C\x82"), "\x7F");  // the house of byte 127
    EXPECT_EQ(app::cp437_from_utf8("\xE2\x96\x88\xE2\x95\xAC"), "\xDB\xCE");
    // Byte 7F can come out, as the house above, but going in it is a control character and is
    // dropped like carriage return and escape.
    EXPECT_EQ(app::cp437_from_utf8("\r\x1B\x7F"), "");              // control characters
    EXPECT_EQ(app::cp437_from_utf8("x\xC3"), "x");                  // cut short
    // A damaged or unmapped sequence costs only itself: decoding picks up again at the y, and the
    // four bytes of the emoji leave nothing rather than four odd characters.
    EXPECT_EQ(app::cp437_from_utf8("\xA9y\xF0\x9F\x98\x80"), "y");  // stray byte, emoji
}

// One key press and what it must mean. In a row whose action is Key, exactly one of byte and scan
// is not zero: byte for keys with a character code, scan for those without, such as arrows and
// function keys.
struct KeyCase {
    const char* name;
    SDL_Keycode code;
    SDL_Scancode scancode;
    Uint16 modifiers;
    // True for the automatic repeat of a held key. Backspace and Left go on delivering keys then,
    // but a held Alt+Enter must do nothing, or the presentation would keep changing.
    bool repeat;
    KeyAction action;
    std::uint8_t byte;
    std::uint8_t scan;
};

TEST(KeyPresses, MeanWhatAPcKeyboardMeans) {
    // The scan codes of F1 to F10 run on from 59, so F4 is 59 + 3 = 62 and F10 is 68, but F12
    // leaves that run with 134. Ctrl with a letter gives the letter's place in the alphabet, G
    // being 7 and Z 26, and Ctrl+] gives 93 - 64 = 29. Ctrl+Enter gives 10 where Enter alone gives
    // 13. Modifiers can also change the action: F4 is a key, Alt+F4 a stop.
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
        const app::KeyDecision decision = app::decide_key(keysym_of(c), c.repeat);
        EXPECT_EQ(decision.action, c.action);
        // The key's bytes are compared only when a key is delivered; in rows with another action
        // the two zeros are fillers and check nothing.
        if (c.action == KeyAction::Key) {
            EXPECT_EQ(decision.key.byte, c.byte);
            EXPECT_EQ(decision.key.scan_code, c.scan);
        }
    }
}

TEST(Presentations, AltEnterStepsThroughAllAndBack) {
    using app::Presentation;
    Presentation p = Presentation::StretchedSharp;
    // Five steps from StretchedSharp, the last one leading back to it, so the cycle is shown to be
    // closed and to pass through each of these once.
    const Presentation order[] = {Presentation::StretchedSmooth, Presentation::ScaledSharp,
                                  Presentation::ScaledSmooth, Presentation::Windowed,
                                  Presentation::StretchedSharp};
    for (const Presentation expected : order) {
        // The result is the input of the next step, so one wrong step also throws off those after
        // it.
        p = app::next_presentation(p);
        EXPECT_EQ(p, expected);
    }
}

TEST(Presentations, OneScaleIsCentredAndStretchingFillsTheScreen) {
    using app::Box;
    using app::Presentation;
    // The scale is the smaller of the two ratios: 1280 / 640 = 2 against 1024 / 480 = 2.13. The
    // picture becomes 1280 x 960, and (1024 - 960) / 2 = 32 rows stay free above it.
    EXPECT_EQ(app::picture_box(Presentation::ScaledSharp, 1280, 1024, 640, 480),
              (Box{0, 32, 1280, 960}));
    // Here the height sets the limit: 1080 / 400 = 2.7 is less than 1920 / 640 = 3, so the width
    // is 640 * 2.7 = 1728 and the left bar (1920 - 1728) / 2 = 96.
    EXPECT_EQ(app::picture_box(Presentation::ScaledSmooth, 1920, 1080, 640, 400),
              (Box{96, 0, 1728, 1080}));
    EXPECT_EQ(app::picture_box(Presentation::ScaledSharp, 640, 400, 640, 400),
              (Box{0, 0, 640, 400}));
    // Stretched and windowed presentations give no box at all, rather than one of full size, so a
    // caller must look for the empty result before using it.
    EXPECT_FALSE(app::picture_box(Presentation::StretchedSharp, 1920, 1080, 640, 400));
    EXPECT_FALSE(app::picture_box(Presentation::Windowed, 640, 480, 640, 480));
}

}  // namespace

namespace {

// The expected times fit a cursor that toggles every 229 ms counted from the last change, and
// cells that toggle every 458 ms counted from time zero. At 1300 with a change at 1000 the cursor
// is 300 ms on, in its second, hidden stretch, and turns at 458, hence 158. The cells are then in
// their third, visible stretch and turn at 1374, hence 74. A change therefore restarts the
// cursor's rhythm but leaves that of the cells alone.
TEST(Animation, CursorBlinksAsLongAsItIsShownAndCellsBlinkOnTheirOwnPace) {
    struct Case {
        std::int64_t elapsed, changed;
        bool cells, cursor;
        // Whatever does not blink counts as visible: the rows without blinking cells expect
        // blink_visible, and those without a cursor expect cursor_visible.
        bool blink_visible, cursor_visible;
        // Milliseconds until the picture next differs, or -1 when neither cells nor cursor blink
        // and there is nothing to wait for.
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

namespace {

TEST(Presentations, AWindowPointFallsOnThePicturePixelShownThere) {
    using app::Point;
    using app::Presentation;
    struct Case {
        Presentation presentation;
        int output_width, output_height, picture_height;
        Point at;
        // Empty when the point lies on a bar or outside the picture.
        std::optional<Point> expected;
    };
    // Points are scaled down and the fraction dropped: x 1919 of 1920 gives 1919 * 640 / 1920 =
    // 639.67, so pixel 639. With bars the offset comes off first: y 991 gives (991 - 32) / 2 =
    // 479.5, so row 479. The far edge is outside: 992 is 32 + 960, the first row of the lower bar,
    // and x 640 in a window 640 wide has no pixel.
    const Case cases[] = {
        {Presentation::StretchedSharp, 1920, 1080, 400, {0, 0}, Point{0, 0}},
        {Presentation::StretchedSharp, 1920, 1080, 400, {1919, 1079}, Point{639, 399}},
        {Presentation::StretchedSmooth, 1366, 768, 400, {683, 384}, Point{320, 200}},
        {Presentation::Windowed, 640, 480, 480, {17, 400}, Point{17, 400}},
        // One scale on 1280 x 1024: the picture lies between bars 32 pixels high.
        {Presentation::ScaledSharp, 1280, 1024, 480, {640, 31}, std::nullopt},
        {Presentation::ScaledSharp, 1280, 1024, 480, {640, 32}, Point{320, 0}},
        {Presentation::ScaledSmooth, 1280, 1024, 480, {1279, 991}, Point{639, 479}},
        {Presentation::ScaledSmooth, 1280, 1024, 480, {0, 992}, std::nullopt},
        {Presentation::Windowed, 640, 400, 400, {-1, 10}, std::nullopt},
        {Presentation::Windowed, 640, 400, 400, {640, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(app::picture_point(c.presentation, c.output_width, c.output_height, 640,
                                     c.picture_height, c.at),
                  c.expected);
    }
}

// ---- The error report drawn in the window ----

const app::ReportBox kReport{"Unhandled Error #5 - triangle",
                             "Line: 609 (in main module)\nIllegal function call\nContinue?"};

// A text screen of '#' in yellow on blue, as the picture behind the report.
std::vector<std::uint32_t> picture_behind(int mode) {
    // Each cell holds the same visible character, so anything the box paints, its blanks included,
    // stands out from the picture behind it.
    screen::ScreenState state = screen::ScreenState::fresh(mode);
    for (screen::Cell& cell : state.cells)
        cell = {'#', screen::text_attribute(14, 1)};
    // Graphics mode has a layer of pixels besides the cells; it gets colour 1, the same blue as
    // the background of the cells.
    if (mode == screen::kGraphicsMode)
        std::fill(state.pixels.begin(), state.pixels.end(), 1);
    return screen::render_frame(state, {});
}

// The picture read back as a person reads it: characters and colours by cell.
e2e::ReadScreen read_back(const std::vector<std::uint32_t>& frame, int rows) {
    // The painted frame holds RGB values, while the cell reader works on palette numbers, so each
    // pixel is turned back into its place in the palette first.
    std::vector<int> logical;
    logical.reserve(frame.size());
    for (const std::uint32_t rgb : frame) {
        const auto* found = std::find(screen::kPaletteRgb.begin(), screen::kPaletteRgb.end(), rgb);
        // A colour outside the palette becomes -1 instead of the nearest entry, so a wrongly mixed
        // shade cannot pass for a right one.
        logical.push_back(found == screen::kPaletteRgb.end()
                              ? -1
                              : static_cast<int>(found - screen::kPaletteRgb.begin()));
    }
    return e2e::read_cells(logical, rows);
}

// The count must not be negative: it would turn into a huge unsigned length and the string
// constructor would throw.
std::string repeated(int count, char byte) { return std::string(count, byte); }

// The title sets the width here: 29 characters plus two corners, two strokes and two blanks make
// 35. Three message lines plus six rows of frame, blanks, rule and buttons make 9. Centring rounds
// down, so (80 - 35) / 2 leaves 22 columns on the left and 23 on the right, and (25 - 9) / 2
// leaves 8 rows above.
TEST(ReportBox, IsATextDialogInTheMiddleOfThePicture) {
    std::vector<std::uint32_t> frame = picture_behind(screen::kTextMode);
    // The box is painted into the frame itself, so the copy has to be taken before that for the
    // pixel comparison at the end.
    const std::vector<std::uint32_t> before = frame;
    app::paint_report_box(frame, 400, kReport);
    const e2e::ReadScreen read = read_back(frame, 25);

    const std::string rule = repeated(33, '\xC4');
    const std::string expected[] = {
        "\xDA\xC4 Unhandled Error #5 - triangle \xC4\xBF",
        "\xB3" + repeated(33, ' ') + "\xB3",
        "\xB3  Line: 609 (in main module)     \xB3",
        "\xB3  Illegal function call          \xB3",
        "\xB3  Continue?                      \xB3",
        "\xB3" + repeated(33, ' ') + "\xB3",
        "\xC3" + rule + "\xB4",
        "\xB3        < Yes >   < No >         \xB3",
        "\xC0" + rule + "\xD9",
    };
    // Rows 9 to 17, columns 23 to 57; the rest of each row is the picture behind.
    for (int i = 0; i < 9; ++i) {
        // Rows and columns of the read screen count from 1, while the positions in a row's text
        // count from 0: column 23 is position 22.
        const int row = 9 + i;
        SCOPED_TRACE(row);
        const std::string text = read.row_text(row);
        EXPECT_EQ(text.substr(22, 35), expected[i]);
        // What lies left and right of the box is 22 + 23 = 45 columns, all still showing the
        // character behind.
        EXPECT_EQ(text.substr(0, 22) + text.substr(57), repeated(45, '#'));
    }
    // Black on light grey; the brackets of Yes, the answer of Enter, in white.
    for (const int row : {9, 11, 16}) {
        for (int column = 23; column <= 57; ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            const e2e::ReadCell& cell = read.cell(row, column);
            EXPECT_EQ(cell.background, 7);
            // In the button row the left border is column 23 and eight blanks follow, so the
            // brackets of Yes stand at 32 and 38. Those of No stay black.
            const bool white = row == 16 && (column == 32 || column == 38);
            // A blank has no strokes from which a foreground colour could be read, so -1 is
            // expected for it.
            EXPECT_EQ(cell.foreground, cell.code == ' ' ? -1 : white ? 15 : 0);
        }
    }

    // Not a pixel outside the box's cells changes: the picture behind stays.
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The box in pixels, with cells 8 wide and 16 high: y from 128 up to but not including
            // 272, x from 176 up to but not including 456.
            if (y < 8 * 16 || y >= 17 * 16 || x < 22 * 8 || x >= 57 * 8) {
                // An assertion that ends the test at the first wrong pixel; a box in the wrong
                // place would otherwise report thousands of them.
                ASSERT_EQ(frame[y * 640 + x], before[y * 640 + x]) << x << "," << y;
            }
        }
    }
}

TEST(ReportBox, CutsWhatDoesNotFitTheScreen) {
    // A program name longer than a row: the title is cut, the box fills the row.
    const app::ReportBox long_title{"Unhandled Error #5 - " + repeated(100, 'p'), kReport.message};
    std::vector<std::uint32_t> graphics = picture_behind(screen::kGraphicsMode);
    app::paint_report_box(graphics, 480, long_title);
    const e2e::ReadScreen on_graphics = read_back(graphics, 30);
    // A full row of 80 less the six characters around the title leaves 74. The fixed words take 21
    // of them, so 53 letters of the long name remain.
    EXPECT_EQ(on_graphics.row_text(11),
              "\xDA\xC4 Unhandled Error #5 - " + repeated(53, 'p') + " \xC4\xBF");
    EXPECT_EQ(on_graphics.row_text(19), "\xC0" + repeated(78, '\xC4') + "\xD9");

    // More lines than rows: the first ones, the buttons and the frame on the whole screen.
    std::string many_lines = "line 1";
    for (int line = 2; line <= 40; ++line)
        many_lines += "\nline " + std::to_string(line);
    std::vector<std::uint32_t> text = picture_behind(screen::kTextMode);
    app::paint_report_box(text, 400, {"Many", many_lines});
    const e2e::ReadScreen on_text = read_back(text, 25);
    const std::string strokes = repeated(7, '\xC4');
    // Neither title nor message is wide enough to set the width here. The two buttons with the gap
    // between them take 16 columns, margins make it 20 and the frame 22, so the box starts after
    // (80 - 22) / 2 = 29 columns.
    EXPECT_EQ(on_text.row_text(1).substr(29, 22), "\xDA" + strokes + " Many " + strokes + "\xBF");
    EXPECT_EQ(on_text.row_text(3).substr(29, 22), "\xB3  line 1" + repeated(12, ' ') + "\xB3");
    EXPECT_EQ(on_text.row_text(21).substr(29, 22), "\xB3  line 19" + repeated(11, ' ') + "\xB3");
    EXPECT_EQ(on_text.row_text(24).substr(29, 22), "\xB3  < Yes >   < No >  \xB3");
    EXPECT_EQ(on_text.row_text(25).substr(29, 22), "\xC0" + repeated(20, '\xC4') + "\xD9");
}

TEST(ReportBox, ButtonsAnswerWhereTheyAreDrawn) {
    // Yes covers columns 32 to 38 of row 16, No columns 42 to 47 (pixels from 0).
    struct Case {
        int x, y;
        // True for Yes, false for No, empty for neither. An optional that holds false still counts
        // as true in a condition, so the value itself has to be compared.
        std::optional<bool> answer;
    };
    // Each button reaches from its opening to its closing bracket and only over its own row: Yes
    // takes x 248 to 303 and y 240 to 255, No x 328 to 375. The points sit on both sides of these
    // edges, in the gap between the buttons and outside the picture.
    const Case cases[] = {
        {31 * 8, 15 * 16, true},
        {38 * 8 - 1, 16 * 16 - 1, true},
        {31 * 8 - 1, 15 * 16 + 8, {}},
        {38 * 8, 15 * 16 + 8, {}},
        {40 * 8, 15 * 16 + 8, {}},
        {41 * 8, 15 * 16 + 8, false},
        {47 * 8 - 1, 15 * 16 + 8, false},
        {47 * 8, 15 * 16 + 8, {}},
        {34 * 8, 15 * 16 - 1, {}},
        {34 * 8, 16 * 16, {}},
        {-5, -5, {}},
        {700, 250, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The picture height is passed because the box is centred by it, so the place of the
        // buttons must follow the same layout as the painting.
        EXPECT_EQ(app::report_button_at(c.x, c.y, 400, kReport), c.answer);
    }
    // On the graphics screen the box stands two rows lower.
    EXPECT_EQ(app::report_button_at(34 * 8, 17 * 16, 480, kReport), std::optional<bool>(true));
    // The point that hits Yes on the text screen falls on the blank row above the rule here.
    EXPECT_EQ(app::report_button_at(34 * 8, 15 * 16, 480, kReport), std::nullopt);
}

// A key pressed while a report is open, and the answer it gives (none: it does nothing).
struct ReportKeyCase {
    const char* name;
    SDL_Keycode code;
    SDL_Scancode scancode;
    Uint16 modifiers;
    bool repeat;
    // True is the answer of Yes, or of OK where that is the only button.
    std::optional<bool> answer;
};

TEST(ReportKeys, EnterOrYIsYesEscNOrAStopKeyIsNo) {
    // Letters count with or without Shift and Caps Lock, but not with Ctrl. The keys that stop the
    // program elsewhere answer No here. A repeat answers nothing, so an Enter still held down when
    // the box opens does not close it.
    const ReportKeyCase cases[] = {
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, false, true},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, false, true},
        {"y", SDLK_y, SDL_SCANCODE_Y, 0, false, true},
        {"Y", SDLK_y, SDL_SCANCODE_Y, KMOD_LSHIFT, false, true},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, false, false},
        {"n", SDLK_n, SDL_SCANCODE_N, 0, false, false},
        {"N with Caps Lock", SDLK_n, SDL_SCANCODE_N, KMOD_CAPS, false, false},
        {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, false, false},
        {"Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, false, false},
        {"held Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, true, std::nullopt},
        {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, false, std::nullopt},
        {"Ctrl+N", SDLK_n, SDL_SCANCODE_N, KMOD_RCTRL, false, std::nullopt},
        {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, false, std::nullopt},
        {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, false, std::nullopt},
        {"t", SDLK_t, SDL_SCANCODE_T, 0, false, std::nullopt},
    };
    for (const ReportKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a third argument the keys are judged for a box with Yes and No.
        EXPECT_EQ(app::decide_report_key(keysym_of(c), c.repeat), c.answer);
    }
}

// ---- The critical-error box: the same dialog with OK alone ----

const app::ReportBox kCritical{"Critical Error #7", "Out of memory", app::ReportButtons::Ok};

TEST(CriticalErrorBox, IsTheDialogWithOkAlone) {
    std::vector<std::uint32_t> frame = picture_behind(screen::kTextMode);
    app::paint_report_box(frame, 400, kCritical);
    const e2e::ReadScreen read = read_back(frame, 25);
    // 17 columns of text between the margins: the box is 23 wide, rows 10 to 16.
    const std::string rule = repeated(21, '\xC4');
    // One message line plus the six fixed rows makes seven. The button is 6 wide in an inner width
    // of 21, and of the 15 blanks left the odd one goes to the right: 7 before, 8 after.
    const std::string expected[] = {
        "\xDA\xC4 Critical Error #7 \xC4\xBF",
        "\xB3" + repeated(21, ' ') + "\xB3",
        "\xB3  Out of memory      \xB3",
        "\xB3" + repeated(21, ' ') + "\xB3",
        "\xC3" + rule + "\xB4",
        "\xB3       < OK >        \xB3",
        "\xC0" + rule + "\xD9",
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(10 + i);
        EXPECT_EQ(read.row_text(10 + i).substr(28, 23), expected[i]);
    }
    // The brackets of OK, the answer of Enter, in white.
    EXPECT_EQ(read.cell(15, 37).foreground, 15);
    EXPECT_EQ(read.cell(15, 42).foreground, 15);
    // The letter O itself stays black; only the brackets are picked out.
    EXPECT_EQ(read.cell(15, 39).foreground, 0);
}

TEST(CriticalErrorBox, OkAnswersWhereItIsDrawnAndNothingElseDoes) {
    // OK covers columns 37 to 42 of row 15 (pixels from 0).
    struct Case {
        int x, y;
        std::optional<bool> answer;
    };
    // OK takes x 288 to 335 and y 224 to 239. A click beside it, even inside the box, gives no
    // answer.
    const Case cases[] = {
        {36 * 8, 14 * 16, true},   {42 * 8 - 1, 15 * 16 - 1, true}, {36 * 8 - 1, 14 * 16 + 8, {}},
        {42 * 8, 14 * 16 + 8, {}}, {39 * 8, 14 * 16 - 1, {}},       {39 * 8, 15 * 16, {}},
        {44 * 8, 14 * 16 + 8, {}},  // where No would be beside Yes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(app::report_button_at(c.x, c.y, 400, kCritical), c.answer);
    }
}

TEST(CriticalErrorBox, EnterEscAndTheStopKeysAreOkAndTheLettersNothing) {
    // With one button there is no refusal to give, so Esc and the stop keys yield true here, while
    // the same keys yield false for Yes and No. The letters y and n lose their meaning.
    const ReportKeyCase cases[] = {
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, false, true},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, false, true},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, false, true},
        {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, false, true},
        {"Alt+F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT, false, true},
        {"y", SDLK_y, SDL_SCANCODE_Y, 0, false, std::nullopt},
        {"n", SDLK_n, SDL_SCANCODE_N, 0, false, std::nullopt},
        {"held Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, true, std::nullopt},
        {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, false, std::nullopt},
        {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, false, std::nullopt},
    };
    for (const ReportKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::decide_report_key(keysym_of(c), c.repeat, app::ReportButtons::Ok), c.answer);
    }
}

// ---- The video drivers that SDL_VIDEODRIVER asks for ----

TEST(VideoDrivers, ThoseThatShowNoWindowAndThoseSdlLacksAreNamed) {
    const std::vector<std::string> available = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
    struct Case {
        const char* requested;
        std::optional<std::string> refusal;
    };
    // Names are compared without regard to case, but a refusal repeats them as they were typed.
    // One usable name in the list is enough to accept it. If none is usable, an unknown name
    // decides the message, even beside dummy; otherwise the names that show no window are all
    // listed. The drivers offered as available leave out offscreen and dummy, since asking for
    // those would be refused too.
    const Case cases[] = {
        {"x11", std::nullopt},
        {"X11", std::nullopt},
        {"kmsdrm", std::nullopt},
        {"dummy,x11", std::nullopt},  // SDL goes on to the next one that opens
        {"dummy", "the video driver 'dummy' shows no window"},
        {"OffScreen", "the video driver 'OffScreen' shows no window"},
        {"offscreen,dummy", "the video driver 'offscreen', 'dummy' shows no window"},
        {"nosuch",
         "SDL_VIDEODRIVER asks for 'nosuch', a video driver this SDL does not have (it has x11, "
         "wayland, KMSDRM)"},
        {"nosuch,dummy",
         "SDL_VIDEODRIVER asks for 'nosuch', a video driver this SDL does not have (it has x11, "
         "wayland, KMSDRM)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(app::unusable_driver_request(c.requested, available), c.refusal);
    }
    // This one judges a single driver name, not a list separated by commas.
    EXPECT_TRUE(app::shows_no_window("dummy"));
    EXPECT_TRUE(app::shows_no_window("offscreen"));
    EXPECT_FALSE(app::shows_no_window("x11"));
}

}  // namespace
