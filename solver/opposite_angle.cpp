// Two sides and an angle opposite one of them: the second angle by the law of sines,
// the third from the angle sum, the third side by the law of sines again; or, when no
// triangle fits, the largest angle the two sides allow.
#include <algorithm>

#include "solver.h"
#include "triangle_letters.h"

namespace solver {

namespace {

using letters::kAngle;
using letters::kRadians;
using letters::kSide;

// By the given angle and the other given side (the side opposite the given angle is
// the given angle's own letter), with the statement numbers of the block's statements.
struct OppositeBlock {
    int given;
    int other_side;
    unsigned label, ratio, test, second_angle, third_angle, third_side, first_line, second_line,
        third_line, call;  // statement numbers
    int return_point;
};

constexpr OppositeBlock kBlocks[6] = {
    {0, 1, 410, 412, 413, 415, 417, 419, 421, 422, 423, 424, 6},
    {0, 2, 434, 436, 437, 439, 441, 443, 445, 446, 447, 448, 7},
    {1, 0, 461, 463, 464, 466, 468, 470, 472, 473, 474, 475, 8},
    {1, 2, 485, 487, 488, 490, 492, 494, 496, 497, 498, 499, 9},
    {2, 0, 511, 513, 514, 516, 518, 520, 522, 523, 524, 525, 10},
    {2, 1, 535, 537, 538, 540, 542, 544, 546, 547, 548, 549, 11},
};

}  // namespace

// No triangle fits: the refusal and the largest angle that the two given sides
// allow; the entry goes on at Wrap-up without a self-check.
void Program::angle_too_big() {
    io_.boundary(550);
    io_.set_text_colour(colour::kRed, colour::kBlack);
    io_.boundary(551);
    print_line("The entered angle is too big. Triangle is not solveable...");
    io_.boundary(552);
    // The side opposite the given angle is not the longer one here, so the quotient
    // never exceeds 1; for two equal sides the limit is 90, which no triangle reaches.
    s_.max_angle = cut_for_display(degrees_from(arc_sine(s_.limit_opposite / s_.limit_adjacent)),
                                   Rounding::TowardZero, s_.display_factor);
    io_.boundary(553);
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.boundary(554);
    // Already cut: shown as it is.
    print_value_line("Maximum allowed angle is:", screen::format_double(s_.max_angle), true);
    io_.boundary(555);
}

void Program::opposite_angle() {
    io_.boundary(391);

    // The block comes from the radian values and the given sides; known_angle is not
    // consulted.
    int chosen = 0;
    const bool a_given_angle = s_.rA != 0;
    io_.boundary(393);
    if (a_given_angle) {
        const bool b_missing = s_.b == 0;
        io_.boundary(394);
        chosen = b_missing ? 1 : 0;
    } else {
        const bool b_given_angle = s_.rB != 0;
        io_.boundary(396);
        const bool a_missing = s_.a == 0;
        if (b_given_angle) {
            io_.boundary(397);
            chosen = a_missing ? 3 : 2;
        } else {
            io_.boundary(399);
            chosen = a_missing ? 5 : 4;
        }
    }

    const OppositeBlock& block = kBlocks[chosen];
    const int given = block.given;
    const int other = block.other_side;
    const int third = letters::remaining(given, other);
    io_.boundary(block.label);

    s_.sine_ratio = (sine(s_.*kRadians[given]) * s_.*kSide[other]) / s_.*kSide[given];
    io_.boundary(block.ratio);
    // A ratio of exactly 1 still has its (right) second angle. A right or obtuse angle
    // must face the longer side; facing a side no longer than the other, it leaves the
    // third angle negative or zero, whatever the ratio.
    const double given_side = s_.*kSide[given];
    const bool too_big =
        s_.sine_ratio > 1 || (s_.*kAngle[given] >= 90 && given_side <= s_.*kSide[other]);
    if (too_big) {
        s_.limit_opposite = given_side;
        s_.limit_adjacent = s_.*kSide[other];
    }
    io_.boundary(block.test);
    if (too_big) {
        angle_too_big();
        return;
    }

    // The principal value: only the triangle with the acute second angle is reported.
    s_.*kRadians[other] = arc_sine(s_.sine_ratio);
    s_.*kAngle[other] = degrees_from(s_.*kRadians[other]);
    io_.boundary(block.second_angle);

    s_.*kRadians[third] =
        (kPi - s_.*kRadians[std::min(given, other)]) - s_.*kRadians[std::max(given, other)];
    s_.*kAngle[third] = degrees_from(s_.*kRadians[third]);
    io_.boundary(block.third_angle);

    s_.*kSide[third] = (s_.*kSide[given] / sine(s_.*kRadians[given])) * sine(s_.*kRadians[third]);
    io_.boundary(block.third_side);

    const int earlier = std::min(other, third);
    const int later = std::max(other, third);
    print_cut_value_line(letters::kAngleLabel[earlier], s_.*kAngle[earlier], true);
    io_.boundary(block.first_line);
    print_cut_value_line(letters::kAngleLabel[later], s_.*kAngle[later], true);
    io_.boundary(block.second_line);
    print_cut_value_line(letters::kSideLabel[third], s_.*kSide[third], false);
    io_.boundary(block.third_line);

    call_self_check(block.return_point, block.call);
}

}  // namespace solver
