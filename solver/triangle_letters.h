#pragma once
// The sides, angles and radian values of the state by letter (0 for a/A, 1 for b/B,
// 2 for c/C), so that the solving sections can run one sequence of steps for every
// choice of given values.
#include <string_view>

#include "triangle_state.h"

namespace solver::letters {

using Field = double TriangleState::*;

inline constexpr Field kSide[3] = {&TriangleState::a, &TriangleState::b, &TriangleState::c};
inline constexpr Field kAngle[3] = {&TriangleState::A, &TriangleState::B, &TriangleState::C};
inline constexpr Field kRadians[3] = {&TriangleState::rA, &TriangleState::rB, &TriangleState::rC};

inline constexpr std::string_view kAngleLetter[3] = {"A", "B", "C"};
inline constexpr std::string_view kSideLabel[3] = {"Side a is:", "Side b is:", "Side c is:"};
inline constexpr std::string_view kAngleLabel[3] = {"Angle A is:", "Angle B is:", "Angle C is:"};

// The letter that is neither of two different letters.
constexpr int remaining(int first, int second) { return 3 - first - second; }

}  // namespace solver::letters
