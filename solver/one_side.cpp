// One side and two angles: the missing angle from the angle sum, then the two other
// sides by the law of sines.
#include "solver.h"
#include "triangle_letters.h"

namespace solver {

namespace {

using letters::kAngle;
using letters::kRadians;
using letters::kSide;

struct AngleBlock {
    int letter;
    double TriangleState::*shown;
    Rounding rounding;
    unsigned label, angle, copy, line;  // statement numbers
};

// Angle C is cut down, the other two toward zero.
constexpr AngleBlock kAngleBlocks[3] = {
    {0, &TriangleState::shown_A, Rounding::TowardZero, 264, 265, 266, 267},
    {1, &TriangleState::shown_B, Rounding::TowardZero, 270, 271, 272, 273},
    {2, &TriangleState::shown_C, Rounding::Down, 276, 277, 278, 279},
};

struct SideBlock {
    int computed_first, computed_second;
    unsigned label, sides;  // statement numbers
};

// By the given side: a, b or c.
constexpr SideBlock kSideBlocks[3] = {
    {1, 2, 291, 292},
    {0, 2, 295, 296},
    {1, 0, 299, 300},
};

// By side letter: the statements that test whether the side is the given one and that
// show it among the computed sides.
struct SideLetterStatements {
    unsigned given_test, line;
};

constexpr SideLetterStatements kSideLetterStatements[3] = {{287, 303}, {288, 304}, {289, 305}};

// The side opposite `letter` from the given side and the sines of the two angles.
double side_by_law_of_sines(const TriangleState& s, int letter, int given) {
    return (sine(s.*kRadians[letter]) * s.*kSide[given]) / sine(s.*kRadians[given]);
}

}  // namespace

void Program::one_side() {
    io_.boundary(254);
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.boundary(259);

    // The first missing angle is computed; with all three given, A is computed again
    // from B and C and replaces the typed value.
    int block = 0;
    const bool a_missing = s_.A == 0;
    io_.boundary(260);
    if (!a_missing) {
        const bool b_missing = s_.B == 0;
        io_.boundary(261);
        if (b_missing) {
            block = 1;
        } else {
            const bool c_missing = s_.C == 0;
            io_.boundary(262);
            block = c_missing ? 2 : 0;
        }
    }

    {
        const AngleBlock& angle = kAngleBlocks[block];
        const int first_other = angle.letter == 0 ? 1 : 0;
        const int second_other = angle.letter == 2 ? 1 : 2;
        io_.boundary(angle.label);
        double& degrees = s_.*kAngle[angle.letter];
        degrees = (180 - s_.*kAngle[first_other]) - s_.*kAngle[second_other];
        s_.*kRadians[angle.letter] = radians_from(degrees);
        io_.boundary(angle.angle);
        s_.*angle.shown = cut_for_display(degrees, angle.rounding, s_.display_factor);
        io_.boundary(angle.copy);
        print_value_line(letters::kAngleLabel[angle.letter], screen::format_double(s_.*angle.shown),
                         true);
        io_.boundary(angle.line);
    }

    io_.boundary(282);
    const bool a_given = s_.a != 0;
    if (a_given)
        s_.known_side = 1;
    io_.boundary(283);
    const bool b_given = s_.b != 0;
    if (b_given)
        s_.known_side = 2;
    io_.boundary(284);
    const bool c_given = s_.c != 0;
    if (c_given)
        s_.known_side = 3;
    io_.boundary(285);

    // Exactly one side is given in this case, so one of the three tests holds.
    int given = 2;
    for (int side = 0; side < 3; ++side) {
        const bool chosen = s_.known_side == static_cast<float>(side + 1);
        io_.boundary(kSideLetterStatements[side].given_test);
        if (chosen) {
            given = side;
            break;
        }
    }
    {
        const SideBlock& sides = kSideBlocks[given];
        io_.boundary(sides.label);
        s_.*kSide[sides.computed_first] = side_by_law_of_sines(s_, sides.computed_first, given);
        s_.*kSide[sides.computed_second] = side_by_law_of_sines(s_, sides.computed_second, given);
        io_.boundary(sides.sides);
    }

    // The computed sides in letter order, cut down; the given side is not shown again.
    io_.boundary(302);
    for (int side = 0; side < 3; ++side) {
        if (s_.known_side != static_cast<float>(side + 1))
            print_cut_value_line(letters::kSideLabel[side], s_.*kSide[side], false, Rounding::Down);
        io_.boundary(kSideLetterStatements[side].line);
    }

    call_self_check(2, 307);
}

}  // namespace solver
