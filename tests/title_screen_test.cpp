// The title screen: its picture, its texts and the blinking wait for one key.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font.h"
#include "glyph_match.h"
#include "headless_host.h"
#include "solver.h"
#include "title_texts.h"

namespace {

using screen::ScreenState;
namespace texts = solver::title_texts;

// What one pass of the title screen left behind.
struct TitleRun {
    std::optional<ScreenState> picture;  // when the wait first found no key
    ScreenState after;                   // when the section returned
    solver::Section next = solver::Section::Restart;
    std::int64_t returned_at_ms = -1;
    std::size_t keys_left = 0;
    std::string next_key;  // the oldest key left, as a poll gives it
    float origin_x = 0, origin_y = 0;
};

// Runs the title screen once on `host`, whose script supplies the keys.
TitleRun run_title(headless::HeadlessHost& host) {
    TitleRun run;
    host.on_wait([&run](headless::HeadlessHost& h) {
        if (!run.picture && h.screen().mode == 12)
            run.picture = h.screen();
    });
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        run.next = program.restart();
        run.returned_at_ms = host.elapsed_ms();
        run.after = io.snapshot();
        run.origin_x = program.state().origin_x;
        run.origin_y = program.state().origin_y;
        run.keys_left = io.keys_waiting();
        run.next_key = io.poll_key();
    });
    return run;
}

TitleRun title_with_key(std::string_view key) {
    headless::HeadlessHost host;
    host.type(key);
    return run_title(host);
}

// Compares the pixels of text cells with the glyphs of `text`, in `colour` on black.
testing::AssertionResult shows_text(const ScreenState& s, int row, int column,
                                    std::string_view text, int colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int at = column + static_cast<int>(i);
        const auto wrong = glyphs::glyph_mismatch(s.pixels, row, at,
                                                  static_cast<std::uint8_t>(text[i]), colour, 0);
        if (wrong)
            return testing::AssertionFailure()
                   << "'" << text[i] << "' at row " << row << ", column " << at << ": pixel ("
                   << 8 * (at - 1) + wrong->x << "," << 16 * (row - 1) + wrong->y << ") is "
                   << wrong->seen << ", not " << wrong->wanted;
    }
    return testing::AssertionSuccess();
}

struct Box {
    int x1, y1, x2, y2;
};

const std::string kBlanks(32, ' ');

bool cell_shows_colour(const ScreenState& s, int row, int column, int colour) {
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
        for (int x = 8 * (column - 1); x < 8 * column; ++x)
            if (s.pixel(x, y) == colour)
                return true;
    return false;
}

// The first and the last of the columns from..to of a row whose cells show a pixel of
// `colour`; {0, 0} when none does.
std::pair<int, int> ink_columns(const ScreenState& s, int row, int from, int to, int colour) {
    std::pair<int, int> found{0, 0};
    for (int column = from; column <= to; ++column)
        if (cell_shows_colour(s, row, column, colour))
            found = {found.first ? found.first : column, column};
    return found;
}

// Each replaceable text as the title screen shows it while the notice is on: its ink runs
// from the first to the last column of its place (each text begins and ends with a
// visible character), measured on the picture rather than taken from the text.
TEST(TitleTexts, FillTheColumnsOfTheirPlacesAndTheFingerprintKeepsItsForm) {
    headless::HeadlessHost host;
    host.type("k");
    std::optional<ScreenState> shown, blank;
    host.at(500, [&](headless::HeadlessHost& h) { shown = h.screen(); });
    host.at(1070, [&](headless::HeadlessHost& h) { blank = h.screen(); });
    run_title(host);
    ASSERT_TRUE(shown && blank);
    // The part of a row searched lies inside the inner frame outline (columns 9 to 73),
    // or beside the emblem that a caption shares its row with.
    const struct {
        const char* text;
        int row, colour, from, to;
        std::pair<int, int> columns;
    } cases[] = {
        {"author line", 11, 11, 9, 73, {20, 61}},  {"fingerprint heading", 16, 2, 9, 73, {10, 69}},
        {"fingerprint", 17, 10, 9, 73, {16, 64}},  {"key server", 20, 7, 9, 73, {29, 52}},
        {"left caption", 3, 14, 21, 49, {22, 35}}, {"right caption", 3, 14, 55, 80, {56, 61}},
        {"notice", 14, 4, 9, 73, {41, 72}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ink_columns(*shown, c.row, c.from, c.to, c.colour), c.columns) << c.text;
    EXPECT_EQ(ink_columns(*blank, 14, 9, 73, 4), std::pair(0, 0)) << "the blanks cover the notice";

    for (std::size_t i = 0; i < texts::kFingerprint.size(); ++i) {
        const char ch = texts::kFingerprint[i];
        if (i % 5 == 4)
            EXPECT_EQ(ch, ' ') << i;
        else
            EXPECT_TRUE(std::isdigit(ch) || (ch >= 'A' && ch <= 'F')) << i;
    }
    EXPECT_NE(texts::kFingerprintHeading.find("@example.org"), std::string_view::npos);
    EXPECT_NE(texts::kAuthorLine.find("@example.org"), std::string_view::npos);
}

TEST(TitleScreen, DrawsTheThreeFrameOutlinesAndTheRule) {
    const TitleRun run = title_with_key("k");
    ASSERT_TRUE(run.picture);
    const ScreenState& s = *run.picture;
    const struct {
        Box outline;
        int colour;
    } frames[] = {{{49, 59, 601, 341}, 10}, {{54, 64, 596, 336}, 14}, {{59, 69, 591, 331}, 13}};
    for (const auto& [b, colour] : frames) {
        for (int x = b.x1; x <= b.x2; ++x) {
            EXPECT_EQ(s.pixel(x, b.y1), colour) << x;
            EXPECT_EQ(s.pixel(x, b.y2), colour) << x;
            EXPECT_EQ(s.pixel(x, b.y1 - 1), 0) << x;  // the gaps between frames stay black
            EXPECT_EQ(s.pixel(x, b.y2 + 1), 0) << x;
        }
        for (int y = b.y1; y <= b.y2; ++y) {
            EXPECT_EQ(s.pixel(b.x1, y), colour) << y;
            EXPECT_EQ(s.pixel(b.x2, y), colour) << y;
            EXPECT_EQ(s.pixel(b.x1 - 1, y), 0) << y;
            EXPECT_EQ(s.pixel(b.x2 + 1, y), 0) << y;
        }
    }
    // The rule runs whole from the inner outline's left side to its right side.
    for (int x = 60; x <= 590; ++x) {
        EXPECT_EQ(s.pixel(x, 100), 13) << x;
        EXPECT_EQ(s.pixel(x, 99), 0) << x;
        EXPECT_EQ(s.pixel(x, 101), 0) << x;
    }
    EXPECT_EQ(s.viewport, (screen::Viewport{400, 40, 425, 41}));
}

TEST(TitleScreen, PaintsTheEmblemsOnePixelLargerAndTheCaptionsOnBlackStrips) {
    const TitleRun run = title_with_key("k");
    ASSERT_TRUE(run.picture);
    const ScreenState& s = *run.picture;

    // Everything above the outer frame is the two emblems with their captions.
    ScreenState model = ScreenState::fresh(12);
    const struct {
        Box painted;
        int colour;
    } rectangles[] = {
        {{114, 26, 290, 54}, 8},  {{119, 29, 156, 51}, 1},  {{131, 29, 135, 51}, 14},
        {{119, 38, 156, 42}, 14}, {{394, 26, 493, 54}, 8},  {{399, 30, 426, 51}, 4},
        {{409, 29, 412, 51}, 14}, {{399, 39, 426, 42}, 14},
    };
    for (const auto& [b, colour] : rectangles)
        for (int y = b.y1; y <= b.y2; ++y)
            for (int x = b.x1; x <= b.x2; ++x)
                model.pixel(x, y) = static_cast<std::uint8_t>(colour);
    for (const auto& [column, caption] :
         {std::pair{22, texts::kLeftCaption}, std::pair{56, texts::kRightCaption}})
        for (std::size_t i = 0; i < caption.size(); ++i)
            for (int gy = 0; gy < 16; ++gy)
                for (int gx = 0; gx < 8; ++gx)
                    model.pixel(8 * (column - 1 + static_cast<int>(i)) + gx, 32 + gy) =
                        (screen::glyph_row(static_cast<std::uint8_t>(caption[i]), gy) &
                         (0x80 >> gx))
                            ? 14
                            : 0;
    for (int y = 0; y < 59; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(s.pixel(x, y), model.pixel(x, y)) << "pixel (" << x << "," << y << ")";

    // The points named in the layout, stated plainly.
    EXPECT_EQ(s.pixel(113, 26), 0);
    EXPECT_EQ(s.pixel(114, 26), 8);
    EXPECT_EQ(s.pixel(290, 54), 8);
    EXPECT_EQ(s.pixel(291, 54), 0);
    for (int x = 409; x <= 412; ++x)
        EXPECT_EQ(s.pixel(x, 29), 14) << "the right upright's row above the red field";
    EXPECT_EQ(s.pixel(408, 29), 8);
    EXPECT_EQ(s.pixel(410, 30), 14);
    EXPECT_EQ(s.pixel(399, 31), 4);
    for (const auto& strip : {Box{168, 32, 279, 47}, Box{440, 32, 487, 47}}) {
        for (int y = strip.y1; y <= strip.y2; ++y) {
            EXPECT_EQ(s.pixel(strip.x1 - 1, y), 8);
            EXPECT_EQ(s.pixel(strip.x2 + 1, y), 8);
        }
    }
}

TEST(TitleScreen, PrintsEveryTextAtItsPlaceInItsColour) {
    const TitleRun run = title_with_key("k");
    ASSERT_TRUE(run.picture);
    const struct {
        int row, column, colour;
        std::string_view text;
    } cases[] = {
        {6, 10, 15, "THIS PROGRAM SOLVES A TRIANGLE'S REMAINING SIDE(S) AND ANGLE(S)"},
        {8, 10, 14, "There are 3 situations: Only the 3 sides"},
        {8, 50, 6, " or "},
        {8, 54, 14, "2 sides and 1 angle"},
        {9, 10, 6, "or "},
        {9, 13, 14, "1 side and 2 angles. Everything else is unsolveable..."},
        {11, 20, 11, texts::kAuthorLine},
        {13, 10, 7, "In the ZIP bundle, you'll find the EXE file together with"},
        {14, 10, 7, "a detached GPG signature file. "},
        {16, 10, 2, texts::kFingerprintHeading},
        {17, 16, 10, texts::kFingerprint},
        {19, 10, 8, "To verify my ownership for the EXE file, you may download"},
        {20, 10, 8, "my public key from "},
        {20, 29, 7, texts::kKeyServer},
        {3, 22, 14, texts::kLeftCaption},
        {3, 56, 14, texts::kRightCaption},
        {26, 28, 7, "Press any key to continue..."},
        {27, 18, 8, "(Who is Annie Key and why should I press her?)"},
        // Before the first cycle the notice's place is still black.
        {14, 41, 0, kBlanks},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(shows_text(*run.picture, c.row, c.column, c.text, c.colour)) << c.text;
    EXPECT_EQ(run.picture->foreground, 4);
    EXPECT_EQ(run.picture->row, 28);  // the last line end left the cursor below the quip
}

TEST(TitleScreen, EndsOnAFreshTextScreenAtTryAgainWithTheTextOrigin) {
    const TitleRun run = title_with_key("k");
    EXPECT_EQ(run.next, solver::Section::TryAgain);
    const ScreenState& s = run.after;
    EXPECT_EQ(s.mode, 0);
    EXPECT_EQ(s.foreground, 7);
    EXPECT_EQ(s.background, 0);
    EXPECT_EQ(s.row, 1);
    EXPECT_EQ(s.column, 1);
    EXPECT_FALSE(s.viewport);
    EXPECT_EQ(s.cells, ScreenState::fresh(0).cells);
    EXPECT_EQ(run.origin_x, 10.0f);
    EXPECT_EQ(run.origin_y, 6.0f);
}

TEST(TitleScreen, AKeyAlreadyWaitingEndsItBeforeTheNoticeShows) {
    headless::HeadlessHost host;
    host.type_ahead("k");
    const TitleRun run = run_title(host);
    EXPECT_FALSE(run.picture) << "the wait never found the buffer empty";
    EXPECT_LT(run.returned_at_ms, 50) << "no notice, so no one-second wait";
    EXPECT_EQ(run.after.mode, 0);
    EXPECT_EQ(run.keys_left, 0u);
}

// The virtual timer starts at noon, 27.5 ms into one of its 54.9 ms steps; a cycle that
// begins then shows the notice until about 1017 ms and the blanks until about 1127 ms.
TEST(TitleScreen, AKeyPressedDuringACycleTakesEffectAfterTheBlankPhase) {
    headless::HeadlessHost host;
    host.type("k");  // typed as soon as the first poll has found nothing
    std::optional<ScreenState> notice_phase, blank_phase;
    host.at(500, [&](headless::HeadlessHost& h) { notice_phase = h.screen(); });
    host.at(1070, [&](headless::HeadlessHost& h) { blank_phase = h.screen(); });
    const TitleRun run = run_title(host);

    ASSERT_TRUE(notice_phase && blank_phase);
    EXPECT_TRUE(shows_text(*notice_phase, 14, 41, texts::kNotice, 4));
    EXPECT_TRUE(shows_text(*notice_phase, 14, 10, "a detached GPG signature file. ", 7));
    EXPECT_EQ(blank_phase->mode, 12) << "the key must wait for the end of the cycle";
    EXPECT_TRUE(shows_text(*blank_phase, 14, 41, kBlanks, 0));
    EXPECT_GT(run.returned_at_ms, 1100);
    EXPECT_LT(run.returned_at_ms, 1200) << "one cycle only";
    EXPECT_EQ(run.after.mode, 0);
}

TEST(TitleScreen, TakesExactlyOneKeyOfAnyKind) {
    const struct {
        const char* name;
        std::function<void(headless::HeadlessHost&)> keys;
        std::size_t keys_left;
        std::string next_key;
    } cases[] = {
        {"a function key", [](auto& h) { h.type_special(screen::scan::kF1); }, 0, ""},
        {"an arrow key", [](auto& h) { h.type_special(screen::scan::kUp); }, 0, ""},
        {"typed ahead", [](auto& h) { h.type_ahead("x5\r"); }, 2, "5"},
        {"typed during the notice",
         [](auto& h) {
             h.type("x");
             h.at(400,
                  [](auto& later) { later.facility().key_pressed(screen::Key::character('7')); });
         },
         1, "7"},
    };
    for (const auto& c : cases) {
        headless::HeadlessHost host;
        c.keys(host);
        const TitleRun run = run_title(host);
        EXPECT_EQ(run.next, solver::Section::TryAgain) << c.name;
        EXPECT_EQ(run.after.mode, 0) << c.name;
        EXPECT_EQ(run.keys_left, c.keys_left) << c.name;
        EXPECT_EQ(run.next_key, c.next_key) << c.name;
    }
}

TEST(TitleScreen, TheKeysAfterTheFirstReachTheFirstEntry) {
    headless::HeadlessHost host;
    host.type_ahead("x12\r");
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.restart();
        double side = -1;
        io.read_input_line(side);
        EXPECT_EQ(side, 12.0);
    });
}

TEST(TitleScreen, EndsAtACloseRequestDuringTheWait) {
    headless::HeadlessHost host;
    host.type("k");
    host.at(300, [](headless::HeadlessHost& h) { h.facility().request_stop(); });
    bool returned = false;
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.restart();
        returned = true;
    });
    EXPECT_FALSE(returned);
    EXPECT_TRUE(host.facility().program_stopped());
    EXPECT_LT(host.elapsed_ms(), 400);
}

TEST(TitleScreen, RestartRedrawsAnIdenticalPicture) {
    headless::HeadlessHost host;
    host.type("a").type("b");
    std::vector<ScreenState> pictures;
    host.on_wait([&](headless::HeadlessHost& h) {
        if (h.screen().mode == 12)
            pictures.push_back(h.screen());
    });
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        program.restart();
        // Something on the text screen between the passes, as an entry cycle leaves it.
        io.set_text_colour(12, 1);
        io.print_text("left over from the entries", true);
        program.restart();
    });
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
    EXPECT_EQ(pictures[0].viewport, pictures[1].viewport);
    EXPECT_EQ(pictures[0].foreground, pictures[1].foreground);
}

TEST(TitleScreen, TheRestartAnswerRedrawsItInTheWholeProgram) {
    headless::HeadlessHost host;
    host.type("k");
    for (int field = 0; field < 6; ++field)
        host.enter("");  // no sides at all: refused, on to the prompt
    host.enter("r").type("k");
    std::vector<ScreenState> pictures;
    host.on_wait([&](headless::HeadlessHost& h) {
        if (h.screen().mode == 12)
            pictures.push_back(h.screen());
    });
    EXPECT_EQ(host.run(), 0);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[0].pixels == pictures[1].pixels);
    EXPECT_TRUE(host.script_finished());
}

}  // namespace
