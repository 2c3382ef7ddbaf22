#pragma once
// Running one solving section straight from the state that the entry and its
// classification leave, and reading back the result rows and the self-check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_host.h"
#include "solver.h"

namespace solving {

// Typed values; 0 means not given.
struct Given {
    double a = 0, b = 0, c = 0;
    double A = 0, B = 0, C = 0;
};

struct Outcome {
    std::vector<std::string> result_rows;  // the three rows from the entry row, trimmed
    std::string ratio_rows[3];             // rows 17 to 19 up to column 37, trimmed
    std::string verdict;                   // row 19 from column 38, empty without a check
    solver::TriangleState state;
    std::vector<headless::ErrorReport> reports;
    int verdict_foreground = 0;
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
inline Outcome run_section(const Given& given, void (solver::Program::*section)(), float solve_case,
                           int entry_row, std::vector<bool> answers = {}) {
    headless::HeadlessHost host;
    host.answer_errors(std::move(answers));
    Outcome outcome;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        solver::TriangleState& s = program.state();
        s.display_factor = 10000;
        s.a = given.a, s.b = given.b, s.c = given.c;
        s.A = given.A, s.B = given.B, s.C = given.C;
        const auto radians = [](double degrees) { return (3.141592653589793 * degrees) / 180; };
        s.rA = radians(given.A), s.rB = radians(given.B), s.rC = radians(given.C);
        s.solve_case = solve_case;
        f.set_text_colour(7, 0);
        f.move_cursor(entry_row, 1);
        (program.*section)();
        outcome.state = s;
    });
    for (int row = entry_row; row < entry_row + 3; ++row)
        outcome.result_rows.push_back(host.row_trimmed(row));
    for (int i = 0; i < 3; ++i)
        outcome.ratio_rows[i] = trimmed(host.row_text(17 + i).substr(0, 37));
    outcome.verdict = trimmed(host.row_text(19).substr(37));
    outcome.verdict_foreground = host.foreground(19, 38);
    outcome.reports = host.error_reports();
    return outcome;
}

// The labels of the self-check's ratio lines, rows 17 to 19.
inline constexpr const char* kRatioLabels[3] = {"a/sin(A) =", "b/sin(B) =", "c/sin(C) ="};

// The three ratio lines, each showing the same number item text.
inline void expect_ratio_rows(const Outcome& outcome, const std::string& ratio) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outcome.ratio_rows[i], std::string(kRatioLabels[i]) + ratio) << i;
}

inline const char* verdict_text(bool passed) {
    return passed ? "Self control PASSED!" : "Self control FAILED!";
}

inline std::string illegal_function_call_at(unsigned statement) {
    return "Line: " + std::to_string(statement) +
           " (in main module)\nIllegal function call\nContinue?";
}

}  // namespace solving
