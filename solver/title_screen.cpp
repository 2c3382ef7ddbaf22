// Restart: the graphics title screen, drawn afresh on every pass, and the blinking
// wait for the one key that leads on to the text screen.
#include <optional>
#include <string>
#include <string_view>

#include "solver.h"
#include "title_texts.h"

namespace solver {

namespace {

using colour::kBlue;
using colour::kBrown;
using colour::kDarkGrey;
using colour::kGreen;
using colour::kLightCyan;
using colour::kLightGreen;
using colour::kLightGrey;
using colour::kLightMagenta;
using colour::kRed;
using colour::kWhite;
using colour::kYellow;

constexpr std::string_view kNoticeBlanks = "                                ";
static_assert(kNoticeBlanks.size() == title_texts::kNotice.size());

}  // namespace

Section Program::restart() {
    using screen::round_to_integer;

    // A whole-pixel or whole-cell position from the layout origin: the offset is
    // added in single precision, as the origin is held.
    const auto from_origin_x = [this](float offset) {
        return round_to_integer(s_.origin_x + offset);
    };
    const auto from_origin_y = [this](float offset) {
        return round_to_integer(s_.origin_y + offset);
    };
    // A solid rectangle one pixel larger on every side than its corners.
    const auto emblem_rectangle = [&](float x1, float y1, float x2, float y2, int colour) {
        io_.set_viewport(from_origin_x(x1), from_origin_y(y1), from_origin_x(x2), from_origin_y(y2),
                         colour, colour);
    };
    const auto cursor_from_origin = [&](float row_offset, float column_offset) {
        io_.move_cursor(from_origin_y(row_offset), from_origin_x(column_offset));
    };
    // One print item without a line end; the line stays open for the next item.
    const auto print_open = [this](std::string_view text) {
        io_.wrap_if_not_fitting(text);
        io_.print_text(text, false);
    };

    io_.set_screen_mode(screen::kGraphicsMode);
    io_.boundary(22);
    io_.clear_screen();
    io_.boundary(23);

    // Three nested frame outlines; the interiors stay black.
    io_.set_viewport(50, 60, 600, 340, std::nullopt, kLightGreen);
    io_.boundary(24);
    io_.set_viewport(55, 65, 595, 335, std::nullopt, kYellow);
    io_.boundary(25);
    io_.set_viewport(60, 70, 590, 330, std::nullopt, kLightMagenta);
    io_.boundary(26);
    io_.draw_line(60, 100, 590, 100, kLightMagenta);
    io_.boundary(27);

    // The left emblem: a grey panel, a blue field, a yellow upright and crossbar.
    s_.origin_x = 120;
    io_.boundary(28);
    s_.origin_y = 27;
    io_.boundary(28);
    emblem_rectangle(-5, 0, 169, 26, kDarkGrey);
    io_.boundary(29);
    emblem_rectangle(0, 3, 35, 23, kBlue);
    io_.boundary(30);
    emblem_rectangle(12, 3, 14, 23, kYellow);
    io_.boundary(31);
    emblem_rectangle(0, 12, 35, 14, kYellow);
    io_.boundary(32);

    // The right emblem: the same on a smaller panel with a red field.
    s_.origin_x = 400;
    io_.boundary(33);
    s_.origin_y = 27;
    io_.boundary(33);
    emblem_rectangle(-5, 0, 92, 26, kDarkGrey);
    io_.boundary(34);
    emblem_rectangle(0, 4, 25, 23, kRed);
    io_.boundary(35);
    emblem_rectangle(10, 3, 11, 23, kYellow);
    io_.boundary(36);
    emblem_rectangle(0, 13, 25, 14, kYellow);
    io_.boundary(37);

    // The text block: the origin is now a text column and row.
    s_.origin_x = 10;
    io_.boundary(38);
    s_.origin_y = 6;
    io_.boundary(38);

    io_.set_text_colour(kWhite);
    io_.boundary(39);
    cursor_from_origin(0, 0);
    io_.boundary(39);
    print_line("THIS PROGRAM SOLVES A TRIANGLE'S REMAINING SIDE(S) AND ANGLE(S)");
    io_.boundary(39);

    io_.set_text_colour(kYellow);
    io_.boundary(40);
    cursor_from_origin(2, 0);
    io_.boundary(40);
    print_open("There are 3 situations: Only the 3 sides");
    io_.boundary(40);
    io_.set_text_colour(kBrown);
    io_.boundary(40);
    print_open(" or ");
    io_.boundary(40);
    io_.set_text_colour(kYellow);
    io_.boundary(40);
    print_line("2 sides and 1 angle");
    io_.boundary(40);

    io_.set_text_colour(kBrown);
    io_.boundary(41);
    cursor_from_origin(3, 0);
    io_.boundary(41);
    print_open("or ");
    io_.boundary(41);
    io_.set_text_colour(kYellow);
    io_.boundary(41);
    print_line("1 side and 2 angles. Everything else is unsolveable...");
    io_.boundary(41);

    io_.set_text_colour(kLightCyan);
    io_.boundary(42);
    cursor_from_origin(5, 10);
    io_.boundary(42);
    print_line(title_texts::kAuthorLine);
    io_.boundary(42);

    io_.set_text_colour(kLightGrey);
    io_.boundary(43);
    cursor_from_origin(7, 0);
    io_.boundary(43);
    print_line("In the ZIP bundle, you'll find the EXE file together with");
    io_.boundary(43);
    cursor_from_origin(8, 0);
    io_.boundary(44);
    print_line("a detached GPG signature file. ");
    io_.boundary(44);

    io_.set_text_colour(kGreen);
    io_.boundary(45);
    cursor_from_origin(10, 0);
    io_.boundary(45);
    print_line(title_texts::kFingerprintHeading);
    io_.boundary(45);
    io_.set_text_colour(kLightGreen);
    io_.boundary(46);
    cursor_from_origin(11, 6);
    io_.boundary(46);
    print_line(title_texts::kFingerprint);
    io_.boundary(46);

    io_.set_text_colour(kDarkGrey);
    io_.boundary(47);
    cursor_from_origin(13, 0);
    io_.boundary(47);
    print_line("To verify my ownership for the EXE file, you may download");
    io_.boundary(47);
    cursor_from_origin(14, 0);
    io_.boundary(48);
    print_open("my public key from ");
    io_.boundary(48);
    io_.set_text_colour(kLightGrey);
    io_.boundary(48);
    print_line(title_texts::kKeyServer);
    io_.boundary(48);

    // The captions sit in their grey panels, each on a black strip of its cells.
    io_.set_text_colour(kYellow);
    io_.boundary(49);
    io_.move_cursor(3, 22);
    io_.boundary(49);
    print_line(title_texts::kLeftCaption);
    io_.boundary(49);
    io_.move_cursor(3, 56);
    io_.boundary(50);
    print_line(title_texts::kRightCaption);
    io_.boundary(50);

    io_.set_text_colour(kLightGrey);
    io_.boundary(51);
    io_.move_cursor(26, 28);
    io_.boundary(51);
    print_line("Press any key to continue...");
    io_.boundary(51);
    io_.set_text_colour(kDarkGrey);
    io_.boundary(52);
    io_.move_cursor(27, 18);
    io_.boundary(52);
    print_line("(Who is Annie Key and why should I press her?)");
    io_.boundary(52);

    io_.set_text_colour(kRed);
    io_.boundary(53);

    // The notice blinks until a key arrives; the key is looked for only between
    // cycles, so a key typed meanwhile waits for the end of the blank phase.
    for (;;) {
        const bool key_arrived = !io_.poll_key().empty();
        io_.boundary(54);
        if (key_arrived)
            break;
        cursor_from_origin(8, 31);
        io_.boundary(55);
        print_line(title_texts::kNotice);
        io_.boundary(55);
        wait_seconds(1.0f);
        io_.boundary(56);
        cursor_from_origin(8, 31);
        io_.boundary(57);
        print_line(kNoticeBlanks);
        io_.boundary(57);
        wait_seconds(0.1f);
        io_.boundary(58);
        io_.boundary(59);
    }

    io_.set_screen_mode(screen::kTextMode);
    io_.boundary(60);
    return Section::TryAgain;
}

}  // namespace solver
