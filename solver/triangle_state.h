#pragma once
// The program-wide variables of the triangle solver, in their order and precision.
#include <cstdint>
#include <string>

namespace solver {

// The case of a valid entry, as held in `solve_case`.
enum class SolveCase : int { ThreeSides = 1, OneSide = 2, TwoSides = 3 };

// `solve_case` keeps the case in single precision; it is set and compared as this value.
constexpr float held_as_single(SolveCase solve_case) { return static_cast<float>(solve_case); }

// The display factor that the start of the program sets: values show cut to four decimals.
inline constexpr std::int16_t kDisplayFactor = 10000;

struct TriangleState {
    std::int16_t display_factor = 0;
    float origin_x = 0;
    float origin_y = 0;
    float check_passed = 0;
    double a = 0, b = 0, c = 0;
    double A = 0, B = 0, C = 0;
    double rA = 0, rB = 0, rC = 0;
    float angle_count = 0;
    float solve_case = 0;
    double shown_A = 0, shown_B = 0, shown_C = 0;
    float known_side = 0;
    std::string known_angle;  // code page 437 bytes
    double shown_a = 0;
    double sine_ratio = 0;
    double limit_opposite = 0;
    double limit_adjacent = 0;
    double max_angle = 0;
    double semi_perimeter = 0;
    double area = 0;
    std::string answer;  // code page 437 bytes
    float check_factor = 0;
    float ratio_a = 0, ratio_b = 0, ratio_c = 0;
    double arc_cosine_result = 0;
    double arc_sine_result = 0;
};

}  // namespace solver
