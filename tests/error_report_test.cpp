// The error report: its texts, Yes going on with the next statement and No ending the
// program, for the errors this program can meet.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <tuple>

#include <functional>
#include <string>

#include "headless_host.h"
#include "screen_text.h"
#include "session.h"
#include "solver.h"

namespace {

const std::string kIllegal = "Illegal function call";

// One statement that fails, with the number that its report must name.
struct ErrorCase {
    const char* name;
    // Runs the failing statement; the report must come before it returns.
    std::function<void(solver::Program&, screen::Facility&)> failing_statement;
    unsigned statement;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ErrorReport : public testing::TestWithParam<std::tuple<ErrorCase, bool>> {};

// Runs a failing statement twice over, once for each answer. Yes must carry on after the statement
// with the error cleared; No must leave the run from inside it, so the code behind the call does
// not execute.
TEST_P(ErrorReport, NamesTheStatementAndGoesOnOrEnds) {
    // Named copies rather than a structured binding, which clang's lambdas cannot capture.
    const ErrorCase& c = std::get<0>(GetParam());
    const bool yes = std::get<1>(GetParam());
    headless::HeadlessHost host;
    // The answer is queued first, because the report comes up in the middle of the run.
    host.answer_errors({yes});
    // These three keep their starting values when the run ends inside the failing statement, which
    // is how No is recognised.
    bool went_on = false;
    bool stop_requested_on_return = false;
    std::size_t reports_when_returned = 0;
    const int exit_code = host.run([&](screen::Facility& io) {
        solver::Program program(io);
        // Set by hand, as no earlier part of the program runs in this test.
        program.state().display_factor = solver::kDisplayFactor;
        c.failing_statement(program, io);
        // Counted before the next boundary, which could otherwise produce a late report and hide
        // the delay.
        reports_when_returned = host.error_reports().size();
        stop_requested_on_return = io.stop_requested();
        io.boundary(9999);  // a later statement sees nothing more
        went_on = true;
    });
    EXPECT_EQ(exit_code, 0);
    // Must stop the test when there is no report, since front() needs an element.
    ASSERT_EQ(host.error_reports().size(), 1u);
    const auto& report = host.error_reports().front();
    EXPECT_EQ(report.title, "Unhandled Error #5 - triangle");
    EXPECT_EQ(report.message, "Line: " + std::to_string(c.statement) + " (in main module)\n" +
                                  kIllegal + "\nContinue?");
    EXPECT_EQ(went_on, yes);
    EXPECT_TRUE(host.facility().program_stopped());
    if (yes) {
        // Checked for Yes only: after No the recorded values are just the starting ones.
        EXPECT_FALSE(stop_requested_on_return);
        EXPECT_EQ(reports_when_returned, 1u) << "reported at the end of its own statement";
        EXPECT_EQ(host.facility().pending_error(), 0);
    }
}

const ErrorCase kErrorCases[] = {
    {"square_root_of_a_negative",
     [](solver::Program&, screen::Facility& io) {
         // The failing call itself gives 0 and leaves the error pending; the boundary that follows
         // reports it under its own number.
         EXPECT_EQ(io.checked_square_root(-1), 0);
         io.boundary(562);
     },
     562},
    {"arc_sine_just_above_one",
     [](solver::Program& p, screen::Facility&) {
         // The argument is two steps of a double above 1. The result is still half of pi, and the
         // report comes from within arc_sine, as no boundary is called here.
         EXPECT_EQ(p.arc_sine(1.0000000000000004), 1.5707963267948966);
     },
     609},
    {"area_of_sides_that_make_no_triangle",
     [](solver::Program& p, screen::Facility&) {
         auto& s = p.state();
         // With half the perimeter at 3.5, Heron's product is 3.5 * 2.5 * 2.5 * -1.5 = -32.8125,
         // which has no real square root.
         s.a = 1;
         s.b = 1;
         s.c = 5;
         s.check_passed = 1;
         p.area_line();
     },
     562},
};

INSTANTIATE_TEST_SUITE_P(Errors, ErrorReport,
                         testing::Combine(testing::ValuesIn(kErrorCases), testing::Bool()),
                         [](const auto& info) {
                             // The answer is part of the name because each case appears twice, and
                             // test names must differ.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_yes" : "_no");
                         });

// With an error already pending, the three-second wait must return at once and report nothing. The
// report then carries the number of the next boundary, 205, and the clock has hardly moved.
TEST(ErrorReport, WaitEnteredWithAnErrorPendingLeavesItToTheNextBoundary) {
    headless::HeadlessHost host;
    host.answer_errors({true});
    host.run([&](screen::Facility& io) {
        solver::Program program(io);
        io.checked_square_root(-4);
        program.wait_seconds(3.0f);
        // Has to be checked inside the run, before the boundary below brings up the report.
        EXPECT_TRUE(host.error_reports().empty());
        io.boundary(205);
    });
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports().front().message,
              "Line: 205 (in main module)\n" + kIllegal + "\nContinue?");
    EXPECT_LT(host.elapsed_ms(), 10) << "no wait ran";
}

// self_check entered without its call: error 3 at its return, then on Yes the prompt to
// press a key before the end.
TEST(ErrorReport, ReturnWithoutACall) {
    for (const bool yes : {true, false}) {
        headless::HeadlessHost host;
        host.answer_errors({yes});
        // Presses a key one second into the run. Only the Yes path is still there to receive it,
        // so the elapsed time shows which path was taken.
        host.at(1000, [](headless::HeadlessHost& h) {
            h.facility().key_pressed(screen::Key::character('k'));
        });
        bool went_on = false;
        EXPECT_EQ(host.run([&](screen::Facility& io) {
            solver::Program program(io);
            program.self_check();
            went_on = true;
        }),
                  0);
        // Unlike the errors above, Yes does not resume after the call here: it leads to the key
        // prompt and then the end.
        EXPECT_FALSE(went_on);
        ASSERT_EQ(host.error_reports().size(), 1u);
        EXPECT_EQ(host.error_reports().front().title, "Unhandled Error #3 - triangle");
        // The first 27 characters are exactly the line with the statement number; the rest of the
        // message is left unchecked.
        EXPECT_EQ(host.error_reports().front().message.substr(0, 27),
                  "Line: 597 (in main module)\n");
        EXPECT_EQ(host.row_trimmed(25), yes ? "Press any key to continue" : "") << yes;
        EXPECT_FALSE(host.timed_out());
        if (yes) {
            EXPECT_GE(host.elapsed_ms(), 1000) << "Yes waits for the key";
            EXPECT_LT(host.elapsed_ms(), 1200);
        } else {
            EXPECT_LT(host.elapsed_ms(), 1000) << "No ends at once";
        }
    }
}

// The texts are built whole: a program name of any length stays in the title.
TEST(ErrorReportText, KeepsALongProgramNameAndTheLargestStatementNumber) {
    // A name of 304 characters together with the largest 32-bit statement number, which would show
    // any cut in the title or message.
    const std::string name = std::string(300, 'n') + ".exe";
    const screen::ErrorReportText report =
        screen::error_report_text(screen::kErrorIllegalFunctionCall, 4294967295u, name);
    EXPECT_EQ(report.title, "Unhandled Error #5 - " + name);
    EXPECT_EQ(report.message, "Line: 4294967295 (in main module)\n" + kIllegal + "\nContinue?");
}

// A whole session: sides 7, 25 and 24 find the right angle B through the arc sine of a
// quotient just above 1.
TEST(ErrorReportSession, RightAngleThroughTheArcSine) {
    for (const bool yes : {true, false}) {
        headless::HeadlessHost host;
        host.answer_errors({yes});
        // 49 + 576 = 625 makes the angle opposite 25 a right angle. The final q answers the prompt
        // after the solution, so it is used only when the program goes on.
        session::pass_title_screen(host).enter("7").enter("25").enter("24").enter("q");
        EXPECT_EQ(host.run(), 0);
        ASSERT_EQ(host.error_reports().size(), 1u) << yes;
        EXPECT_EQ(host.error_reports().front().message,
                  "Line: 609 (in main module)\n" + kIllegal + "\nContinue?");
        EXPECT_FALSE(host.stopped_for_want_of_keys());
        EXPECT_EQ(host.script_finished(), yes) << "Yes goes on to the prompt and its answer";
        // The picture ends with angle A, because No stops the program while angle B is being
        // worked out.
        if (!yes) {
            // Nothing more after No.
            EXPECT_EQ(screen_text::shown(host.screen()), session::picture(R"(
Enter the sides and
angles of a triangle:
Side a? 7
Side b? 25
Side c? 24
All sides are known. You can solve the 3 angles!

Angle A is: 16.2602 °
)"));
        }
    }
}

}  // namespace
