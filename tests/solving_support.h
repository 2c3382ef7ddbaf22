#pragma once
// Running one solving section straight from the state that the entry and its
// classification leave, reading back the result rows and the self-check; and the one
// case type and checker that the tables of the solving sections share.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "headless_host.h"
#include "solver.h"

namespace solving {

// Typed values; 0 means not given.
struct Given {
    double a = 0, b = 0, c = 0;
    double A = 0, B = 0, C = 0;
};

// A solving section, the case that Solve dispatches on to reach it and the row on which
// its lines start (the row after Solve's empty line).
struct Section {
    void (solver::Program::*run)();
    solver::SolveCase solve_case;
    int first_row;
};

inline constexpr Section kThreeSides{&solver::Program::three_sides, solver::SolveCase::ThreeSides,
                                     8};
inline constexpr Section kOneSide{&solver::Program::one_side, solver::SolveCase::OneSide, 12};
inline constexpr Section kTwoSides{&solver::Program::two_sides, solver::SolveCase::TwoSides, 12};

struct Outcome {
    std::vector<std::string> result_rows;  // the three rows from the section's first, trimmed
    std::string ratio_rows[3];             // rows 17 to 19 up to column 37, trimmed
    std::string verdict;                   // row 19 from column 38, empty without a check
    solver::TriangleState state;
    std::vector<headless::ErrorReport> reports;
};

inline std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// An angle line as the screen shows it, ending in the degree sign.
inline std::string angle_line(const std::string& label_and_number) {
    return label_and_number + " \xF8";
}

// Sets the state as the entry and the classification do, with the colours and the
// cursor that Solve leaves, and runs the section. Error reports take `answers`.
inline Outcome run_section(const Given& given, const Section& section,
                           std::vector<bool> answers = {}) {
    headless::HeadlessHost host;
    host.answer_errors(std::move(answers));
    Outcome outcome;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        solver::TriangleState& s = program.state();
        s.display_factor = solver::kDisplayFactor;
        s.a = given.a, s.b = given.b, s.c = given.c;
        s.A = given.A, s.B = given.B, s.C = given.C;
        s.rA = solver::radians_from(given.A);
        s.rB = solver::radians_from(given.B);
        s.rC = solver::radians_from(given.C);
        s.solve_case = solver::held_as_single(section.solve_case);
        f.set_text_colour(7, 0);
        f.move_cursor(section.first_row, 1);
        (program.*section.run)();
        outcome.state = s;
    });
    for (int row = section.first_row; row < section.first_row + 3; ++row)
        outcome.result_rows.push_back(host.row_trimmed(row));
    for (int i = 0; i < 3; ++i)
        outcome.ratio_rows[i] = trimmed(host.row_text(17 + i).substr(0, 37));
    outcome.verdict = trimmed(host.row_text(19).substr(37));
    outcome.reports = host.error_reports();
    return outcome;
}

// The labels of the self-check's ratio lines, rows 17 to 19.
inline constexpr const char* kRatioLabels[3] = {"a/sin(A) =", "b/sin(B) =", "c/sin(C) ="};

inline const char* verdict_text(bool passed) {
    return passed ? "Self control PASSED!" : "Self control FAILED!";
}

inline std::string illegal_function_call_at(unsigned statement) {
    return "Line: " + std::to_string(statement) +
           " (in main module)\nIllegal function call\nContinue?";
}

// Three texts of which each may be left unchecked.
using Checked = std::array<std::optional<std::string>, 3>;

// The same ratio shown on all three ratio lines.
inline Checked thrice(const std::string& ratio) { return {ratio, ratio, ratio}; }

// One row of a solving section's table.
struct SolvedCase {
    const char* name;
    Given given;
    Checked rows;    // the three result rows, trimmed
    Checked ratios;  // the number items of a/sin(A), b/sin(B), c/sin(C), trimmed
    std::optional<bool> passed;
    std::vector<unsigned> errors = {};  // statements of the error reports, each answered Yes
};

inline void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }

// Runs the section on the case's values and checks what the case names.
inline void expect_solved(const Section& section, const SolvedCase& t) {
    const std::vector<bool> answers(t.errors.size(), true);
    const Outcome out = run_section(t.given, section, answers);
    for (int i = 0; i < 3; ++i) {
        if (t.rows[i]) {
            EXPECT_EQ(out.result_rows[i], *t.rows[i]) << "row " << section.first_row + i;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (t.ratios[i]) {
            EXPECT_EQ(out.ratio_rows[i], kRatioLabels[i] + *t.ratios[i]) << "row " << 17 + i;
        }
    }
    if (t.passed) {
        EXPECT_EQ(out.verdict, verdict_text(*t.passed));
        EXPECT_EQ(out.state.check_passed, *t.passed ? 1.0f : 0.0f);
    }
    ASSERT_EQ(out.reports.size(), t.errors.size());
    for (std::size_t i = 0; i < t.errors.size(); ++i)
        EXPECT_EQ(out.reports[i].message, illegal_function_call_at(t.errors[i]));
}

}  // namespace solving
