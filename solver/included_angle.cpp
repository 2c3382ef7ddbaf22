// Two sides and one angle: the split between an angle between the two given sides
// and one opposite a given side, and the solution of the first kind.
#include <algorithm>

#include "solver.h"
#include "triangle_letters.h"

namespace solver {

namespace {

using letters::kAngle;
using letters::kRadians;
using letters::kSide;

// By the given angle. The third side bears the given angle's letter; the second angle
// lies opposite the lower given side, the third angle opposite the higher one. The
// statement numbers are those of the block's own statements.
struct IncludedBlock {
    int given;
    int lower_side, higher_side;
    unsigned choice, label, third_side, second_angle, third_angle, side_line, second_line,
        third_line, call;  // statement numbers
    int return_point;
};

constexpr IncludedBlock kBlocks[3] = {
    {0, 1, 2, 336, 356, 357, 358, 359, 362, 363, 364, 365, 3},
    {1, 0, 2, 337, 368, 369, 370, 371, 373, 374, 375, 376, 4},
    {2, 0, 1, 338, 379, 380, 381, 382, 384, 385, 386, 387, 5},
};

// By angle letter: the statements that test whether the angle is given and whether it
// lies between two given sides.
struct AngleLetterStatements {
    unsigned known, included;
};

constexpr AngleLetterStatements kAngleLetterStatements[3] = {{317, 323}, {318, 324}, {319, 325}};

}  // namespace

void Program::two_sides() {
    io_.boundary(311);
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.boundary(315);
    for (int letter = 0; letter < 3; ++letter) {
        if (s_.*kAngle[letter] != 0)
            s_.known_angle = letters::kAngleLetter[letter];
        io_.boundary(kAngleLetterStatements[letter].known);
    }

    // The angle lies between the two given sides when both sides next to it are given.
    for (int letter = 0; letter < 3; ++letter) {
        const int first = letter == 0 ? 1 : 0;
        const int second = letter == 2 ? 1 : 2;
        const bool included =
            s_.*kAngle[letter] != 0 && s_.*kSide[first] != 0 && s_.*kSide[second] != 0;
        io_.boundary(kAngleLetterStatements[letter].included);
        if (included) {
            included_angle();
            return;
        }
    }
    opposite_angle();
}

void Program::included_angle() {
    io_.boundary(333);
    int chosen = 2;
    for (int letter = 0; letter < 3; ++letter) {
        const bool matches = screen::strings_equal(s_.known_angle, letters::kAngleLetter[letter]);
        io_.boundary(kBlocks[letter].choice);
        if (matches) {
            chosen = letter;
            break;
        }
    }
    const IncludedBlock& block = kBlocks[chosen];
    const int given = block.given;
    const int lower = block.lower_side;
    const int higher = block.higher_side;
    io_.boundary(block.label);

    {
        // Law of cosines: the squares and their sum in extended precision, the term
        // with the cosine in double, the difference stored as a double before the
        // root. Two equal sides with a tiny angle can make it slightly negative.
        const double p = s_.*kSide[lower];
        const double q = s_.*kSide[higher];
        const long double p_squared = square_extended(p);
        const long double q_squared = square_extended(q);
        const long double sum = p_squared + q_squared;
        const double cosine_term = ((p + p) * q) * cosine(s_.*kRadians[given]);
        const double difference = static_cast<double>(sum - cosine_term);
        s_.*kSide[given] = io_.checked_square_root(difference);
    }
    io_.boundary(block.third_side);

    // The principal value of the arc sine: an angle that should be obtuse comes out as
    // its supplement, and the self-check reports the failure.
    {
        const double ratio = (sine(s_.*kRadians[given]) * s_.*kSide[lower]) / s_.*kSide[given];
        s_.*kRadians[lower] = arc_sine(ratio);
    }
    s_.*kAngle[lower] = degrees_from(s_.*kRadians[lower]);
    io_.boundary(block.second_angle);

    {
        const int earlier = std::min(given, lower);
        const int later = std::max(given, lower);
        s_.*kRadians[higher] = (kPi - s_.*kRadians[earlier]) - s_.*kRadians[later];
    }
    s_.*kAngle[higher] = degrees_from(s_.*kRadians[higher]);
    io_.boundary(block.third_angle);

    if (given == 0) {
        s_.shown_a = cut_for_display(s_.a, Rounding::TowardZero, s_.display_factor);
        io_.boundary(361);
        print_value_line(letters::kSideLabel[given], screen::format_double(s_.shown_a), false);
    } else {
        print_cut_value_line(letters::kSideLabel[given], s_.*kSide[given], false);
    }
    io_.boundary(block.side_line);
    print_cut_value_line(letters::kAngleLabel[lower], s_.*kAngle[lower], true);
    io_.boundary(block.second_line);
    print_cut_value_line(letters::kAngleLabel[higher], s_.*kAngle[higher], true);
    io_.boundary(block.third_line);

    call_self_check(block.return_point, block.call);
}

}  // namespace solver
