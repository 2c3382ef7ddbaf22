// Three sides: angle A by the law of cosines, B by the law of sines, C from the rest.
#include "solver.h"
#include "triangle_letters.h"

namespace solver {

void Program::three_sides() {
    using letters::kAngleLabel;
    io_.boundary(239);

    {
        // The squares, their sum and the difference stay in extended precision; the
        // denominator is a double, and the quotient is stored as a double. Which of the
        // neighbouring doubles the quotient lands on decides angles like 59.9999.
        const long double b_squared = square_extended(s_.b);
        const long double c_squared = square_extended(s_.c);
        const long double sum = b_squared + c_squared;
        const long double a_squared = square_extended(s_.a);
        const long double numerator = sum - a_squared;
        const double denominator = (s_.b + s_.b) * s_.c;
        const double quotient = static_cast<double>(numerator / denominator);
        s_.rA = arc_cosine(quotient);
    }
    s_.A = degrees_from(s_.rA);
    io_.boundary(243);
    print_cut_value_line(kAngleLabel[0], s_.A, true);
    io_.boundary(244);

    // The principal value: an obtuse B comes out as its supplement, which the
    // self-check then reports as a failure.
    {
        const double sine_of_b = (sine(s_.rA) * s_.b) / s_.a;
        s_.rB = arc_sine(sine_of_b);
    }
    s_.B = degrees_from(s_.rB);
    io_.boundary(245);
    print_cut_value_line(kAngleLabel[1], s_.B, true);
    io_.boundary(246);

    s_.rC = (kPi - s_.rA) - s_.rB;
    s_.C = degrees_from(s_.rC);
    io_.boundary(247);
    print_cut_value_line(kAngleLabel[2], s_.C, true);
    io_.boundary(248);

    call_self_check(1, 250);
}

}  // namespace solver
