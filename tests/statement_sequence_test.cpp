// The statement numbers that each solving block passes, for one entry of each, against a
// golden list: the numbers are what the error report shows and where pause and stop
// act, so a renumbering must be deliberate, and it shows here as one diff per block.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "headless_host.h"
#include "session.h"
#include "solving_support.h"
#include "test_names.h"

namespace {

using Statements = std::vector<unsigned>;

Statements joined(std::initializer_list<Statements> parts) {
    Statements all;
    for (const Statements& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

constexpr unsigned kSolveSection = 203;
constexpr unsigned kWrapUpSection = 557;
constexpr unsigned kTryAgainSection = 78;
constexpr unsigned kRestartSection = 21;
constexpr unsigned kSelfCheckStart = 582;
constexpr unsigned kSelfCheckEnd = 597;
constexpr unsigned kWaitTest = 621;
constexpr unsigned kWaitMidnight = 622;

// A whole session: the title screen, the typed fields and answers (each with Enter),
// recording every boundary.
Statements session_statements(const std::vector<std::string>& typed) {
    headless::HeadlessHost host;
    host.record_statements();
    session::pass_title_screen(host);
    for (const std::string& text : typed)
        host.enter(text);
    host.run();
    return host.statements();
}

// The statements from the first `first` up to, not including, the next of `ends` (or
// the end).
Statements slice(const Statements& all, unsigned first, std::initializer_list<unsigned> ends) {
    const auto begin = std::find(all.begin(), all.end(), first);
    const auto end = std::find_first_of(begin, all.end(), ends.begin(), ends.end());
    return {begin, end};
}

// A wait passes its test and its midnight check once per reading of the clock: one pass
// stands for them all.
Statements one_pass_per_wait(const Statements& statements) {
    Statements out;
    for (unsigned statement : statements) {
        const std::size_t n = out.size();
        if (statement == kWaitMidnight && n >= 3 && out[n - 1] == kWaitTest &&
            out[n - 2] == kWaitMidnight && out[n - 3] == kWaitTest) {
            out.pop_back();
            continue;
        }
        out.push_back(statement);
    }
    return out;
}

// The self-check has its own golden list: in a block it stands as its first statement.
Statements without_self_check(Statements statements) {
    std::erase_if(statements, [](unsigned s) { return s > kSelfCheckStart && s <= kSelfCheckEnd; });
    return statements;
}

// One number per line, so that a difference shows as a line diff.
std::string listed(const Statements& statements) {
    std::string text;
    for (unsigned statement : statements)
        text += std::to_string(statement) + "\n";
    return text;
}

struct BlockCase {
    const char* name;
    std::vector<std::string> typed;  // the fields of one entry
    Statements golden;               // from Solve up to Wrap-up
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class SolvingBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(SolvingBlock, PassesItsStatementsInOrder) {
    const BlockCase& c = GetParam();
    std::vector<std::string> typed = c.typed;
    typed.push_back("q");
    const auto solved = slice(session_statements(typed), kSolveSection, {kWrapUpSection});
    EXPECT_EQ(listed(without_self_check(one_pass_per_wait(solved))), listed(c.golden));
}

// From Solve: its wait, its empty line and its tests of the case.
const Statements kSolveToThree = {203, 204, 620, 621, 622, 621, 205, 206, 207};
const Statements kSolveToOne = joined({kSolveToThree, {208}});
const Statements kSolveToTwo = joined({kSolveToOne, {209}});
// The arc routines' statements.
const Statements kArcCosine = {600, 601, 603};
const Statements kArcSine = {608, 609, 611};
// Two sides: the tests of the given angle, and of an angle between the given sides up to
// the first letter.
const Statements kTwoSidesStart = joined({kSolveToTwo, {311, 315, 317, 318, 319, 323}});
const Statements kOppositeChoiceA = joined({kTwoSidesStart, {324, 325, 391, 393, 394}});
const Statements kOppositeChoiceB = joined({kTwoSidesStart, {324, 325, 391, 393, 396, 397}});
const Statements kOppositeChoiceC = joined({kTwoSidesStart, {324, 325, 391, 393, 396, 399}});
// One side: the tests of the missing angle, and of the given side after the angle block.
const Statements kOneSideStart = joined({kSolveToOne, {254, 259, 260}});
const Statements kSideTests = {282, 283, 284, 285};

INSTANTIATE_TEST_SUITE_P(
    Entries, SolvingBlock,
    testing::Values(
        BlockCase{"three_sides",
                  {"3", "4", "5"},
                  joined({kSolveToThree,
                          {239},
                          kArcCosine,
                          {243, 244},
                          kArcSine,
                          {245, 246, 247, 248, 582, 250}})},
        // One side: the angle block by the missing angle, the side block by the given side.
        BlockCase{"one_side_a_angle_A",
                  {"5", "", "", "", "60", "70"},
                  joined({kOneSideStart,
                          {264, 265, 266, 267},
                          kSideTests,
                          {287, 291, 292, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_a_angle_B",
                  {"5", "", "", "60", "", "70"},
                  joined({kOneSideStart,
                          {261, 270, 271, 272, 273},
                          kSideTests,
                          {287, 291, 292, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_a_angle_C",
                  {"5", "", "", "60", "70", ""},
                  joined({kOneSideStart,
                          {261, 262, 276, 277, 278, 279},
                          kSideTests,
                          {287, 291, 292, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_a_all_angles",
                  {"5", "", "", "60", "60", "60"},
                  joined({kOneSideStart,
                          {261, 262, 264, 265, 266, 267},
                          kSideTests,
                          {287, 291, 292, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_b_angle_A",
                  {"", "5", "", "", "60", "70"},
                  joined({kOneSideStart,
                          {264, 265, 266, 267},
                          kSideTests,
                          {287, 288, 295, 296, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_b_angle_B",
                  {"", "5", "", "60", "", "70"},
                  joined({kOneSideStart,
                          {261, 270, 271, 272, 273},
                          kSideTests,
                          {287, 288, 295, 296, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_b_angle_C",
                  {"", "5", "", "60", "70", ""},
                  joined({kOneSideStart,
                          {261, 262, 276, 277, 278, 279},
                          kSideTests,
                          {287, 288, 295, 296, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_c_angle_A",
                  {"", "", "5", "", "60", "70"},
                  joined({kOneSideStart,
                          {264, 265, 266, 267},
                          kSideTests,
                          {287, 288, 289, 299, 300, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_c_angle_B",
                  {"", "", "5", "60", "", "70"},
                  joined({kOneSideStart,
                          {261, 270, 271, 272, 273},
                          kSideTests,
                          {287, 288, 289, 299, 300, 302, 303, 304, 305, 582, 307}})},
        BlockCase{"one_side_c_angle_C",
                  {"", "", "5", "60", "70", ""},
                  joined({kOneSideStart,
                          {261, 262, 276, 277, 278, 279},
                          kSideTests,
                          {287, 288, 289, 299, 300, 302, 303, 304, 305, 582, 307}})},
        // The angle between the two given sides.
        BlockCase{"included_A",
                  {"", "5", "7", "40", "", ""},
                  joined({kTwoSidesStart,
                          {333, 336, 356, 357},
                          kArcSine,
                          {358, 359, 361, 362, 363, 364, 582, 365}})},
        BlockCase{"included_B",
                  {"5", "", "7", "", "40", ""},
                  joined({kTwoSidesStart,
                          {324, 333, 336, 337, 368, 369},
                          kArcSine,
                          {370, 371, 373, 374, 375, 582, 376}})},
        BlockCase{"included_C",
                  {"5", "7", "", "", "", "40"},
                  joined({kTwoSidesStart,
                          {324, 325, 333, 336, 337, 338, 379, 380},
                          kArcSine,
                          {381, 382, 384, 385, 386, 582, 387}})},
        // An angle opposite a given side, by the given angle and the other given side.
        BlockCase{"opposite_A_with_b",
                  {"7", "5", "", "40", "", ""},
                  joined({kOppositeChoiceA,
                          {410, 412, 413},
                          kArcSine,
                          {415, 417, 419, 421, 422, 423, 582, 424}})},
        BlockCase{"opposite_A_with_c",
                  {"7", "", "5", "40", "", ""},
                  joined({kOppositeChoiceA,
                          {434, 436, 437},
                          kArcSine,
                          {439, 441, 443, 445, 446, 447, 582, 448}})},
        BlockCase{"opposite_B_with_a",
                  {"5", "7", "", "", "40", ""},
                  joined({kOppositeChoiceB,
                          {461, 463, 464},
                          kArcSine,
                          {466, 468, 470, 472, 473, 474, 582, 475}})},
        BlockCase{"opposite_B_with_c",
                  {"", "7", "5", "", "40", ""},
                  joined({kOppositeChoiceB,
                          {485, 487, 488},
                          kArcSine,
                          {490, 492, 494, 496, 497, 498, 582, 499}})},
        BlockCase{"opposite_C_with_a",
                  {"5", "", "7", "", "", "40"},
                  joined({kOppositeChoiceC,
                          {511, 513, 514},
                          kArcSine,
                          {516, 518, 520, 522, 523, 524, 582, 525}})},
        BlockCase{"opposite_C_with_b",
                  {"", "5", "7", "", "", "40"},
                  joined({kOppositeChoiceC,
                          {535, 537, 538},
                          kArcSine,
                          {540, 542, 544, 546, 547, 548, 582, 549}})},
        BlockCase{
            "angle_too_big",
            {"2", "5", "", "60", "", ""},
            joined({kOppositeChoiceA, {410, 412, 413, 550, 551, 552}, kArcSine, {553, 554, 555}})}),
    test_names::ByName());

TEST(SelfCheck, PassesItsStatementsInOrder) {
    const auto all = session_statements({"3", "4", "5", "q"});
    const Statements golden = {582, 583, 584, 585, 586, 587, 588, 589,
                               590, 591, 592, 593, 594, 595, 596};
    EXPECT_EQ(listed(slice(all, kSelfCheckStart, {250})), listed(golden));
}

struct WrapUpCase {
    const char* name;
    std::vector<std::string> typed;  // an entry and the answers
    Statements golden;               // from Wrap-up up to the next section or the end
};

void PrintTo(const WrapUpCase& c, std::ostream* os) { *os << c.name; }

class WrapUp : public testing::TestWithParam<WrapUpCase> {};

TEST_P(WrapUp, PassesItsStatementsInOrder) {
    const WrapUpCase& c = GetParam();
    const auto all = session_statements(c.typed);
    const auto wrap_up = slice(all, kWrapUpSection, {kTryAgainSection, kRestartSection});
    EXPECT_EQ(listed(one_pass_per_wait(wrap_up)), listed(c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WrapUp,
    testing::Values(
        // The area after a passed check; a refused answer, then quit.
        WrapUpCase{"area_refused_answer_then_quit",
                   {"3", "4", "5", "x", "q"},
                   {557, 559, 560, 561, 562, 563, 564, 620, 621, 622, 621, 565, 567,
                    568, 569, 570, 571, 572, 573, 557, 559, 560, 561, 562, 563, 564,
                    620, 621, 622, 621, 565, 567, 568, 569, 570, 571, 576}},
        // No area after a refusal; try again.
        WrapUpCase{"refusal_then_try_again",
                   {"", "", "", "", "", "", "t"},
                   {557, 559, 564, 620, 621, 622, 621, 565, 567, 568, 569}},
        WrapUpCase{"refusal_then_restart",
                   {"", "", "", "", "", "", "r"},
                   {557, 559, 564, 620, 621, 622, 621, 565, 567, 568, 569, 570}}),
    test_names::ByName());

}  // namespace
