// Arc cosine and arc sine to the last bit, their failing arguments as the error report
// shows them, and the facility's checked square root.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "headless_host.h"
#include "solver.h"

namespace {

// Stands for the double nearest to a quarter turn, not for the exact value. The comparisons below
// are exact, so a literal with fewer digits would make them fail.
constexpr double kHalfPi = 1.5707963267948966;

// One argument with both expected results. They are compared with EXPECT_EQ, not with a tolerance,
// so a change in how a result is rounded fails the test.
struct ArcCase {
    double x;
    double arc_cosine;
    double arc_sine;
};

TEST(Arc, ValuesToTheLastBit) {
    // The expected arc sines equal kHalfPi minus the arc cosine, rounded to a double, so small
    // arguments lose digits: 1e-10 gives 1.5707963267948966 - 1.5707963266948965 =
    // 1.000000082740371e-10, and 1e-17 gives 0. For the same reason 0.5 and -0.5 differ in the
    // last digit. A library arc sine would not reproduce these values.
    const ArcCase cases[] = {
        {0, kHalfPi, 0},
        {1, 0, kHalfPi},
        {-1, 3.141592653589793, -kHalfPi},
        {0.5, 1.0471975511965976, 0.5235987755982989},
        {-0.5, 2.0943951023931953, -0.5235987755982987},
        {0.6, 0.9272952180016122, 0.6435011087932844},
        {0.8, 0.6435011087932843, 0.9272952180016123},
        {1e-17, kHalfPi, 0},
        {1e-16, kHalfPi, 0},
        {1e-10, 1.5707963266948965, 1.000000082740371e-10},
    };
    headless::HeadlessHost host;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        for (const ArcCase& c : cases) {
            EXPECT_EQ(program.arc_cosine(c.x), c.arc_cosine) << c.x;
            // The result must also be left in the state field, equal to the returned value.
            EXPECT_EQ(program.state().arc_cosine_result, c.arc_cosine) << c.x;
            EXPECT_EQ(program.arc_sine(c.x), c.arc_sine) << c.x;
            EXPECT_EQ(program.state().arc_sine_result, c.arc_sine) << c.x;
        }
    });
    // The ends 1 and -1 belong to the valid range and must not raise an error.
    EXPECT_TRUE(host.error_reports().empty());
}

TEST(Arc, NonFiniteArgumentsGiveNanWithoutError) {
    const double inf = std::numeric_limits<double>::infinity();
    headless::HeadlessHost host;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        // Infinities lie outside -1 to 1 too, yet they give NaN quietly, while finite arguments
        // past the ends raise error 5.
        for (double x : {std::nan(""), inf, -inf}) {
            EXPECT_TRUE(std::isnan(program.arc_cosine(x))) << x;
            EXPECT_TRUE(std::isnan(program.arc_sine(x))) << x;
        }
    });
    EXPECT_TRUE(host.error_reports().empty());
}

// Arguments just past 1 or -1: error 5, reported under the routine's own statement.
TEST(Arc, FailingArgumentReportsAndGoesOnAfterYes) {
    // 1.0000000000000002 is the next double after 1, so even the smallest overstep must fail;
    // nothing is rounded back into range.
    for (double x : {2.0, 1.0000000000000002, -1.0000000000000002}) {
        headless::HeadlessHost host;
        // Two answers, one for the report of each call below.
        host.answer_errors({true, true});
        // The start values differ from both expected results, so a call that never assigned its
        // result would be noticed.
        double cosine_result = -1, sine_result = -1;
        host.run([&](screen::Facility& f) {
            solver::Program program(f);
            cosine_result = program.arc_cosine(x);
            sine_result = program.arc_sine(x);
        });
        // After a yes the failed arc cosine gives 0, and the arc sine gives kHalfPi, which is
        // kHalfPi minus that 0.
        EXPECT_EQ(cosine_result, 0) << x;
        EXPECT_EQ(sine_result, kHalfPi) << x;
        // Must be an ASSERT: the lines after it index both reports.
        ASSERT_EQ(host.error_reports().size(), 2u) << x;
        EXPECT_EQ(host.error_reports()[0].message,
                  "Line: 601 (in main module)\nIllegal function call\nContinue?");
        EXPECT_EQ(host.error_reports()[0].title, "Unhandled Error #5 - triangle");
        EXPECT_EQ(host.error_reports()[1].message,
                  "Line: 609 (in main module)\nIllegal function call\nContinue?");
    }
}

TEST(Arc, NoEndsTheProgramInsideTheRoutine) {
    headless::HeadlessHost host;
    host.answer_errors({false});
    bool returned = false;
    // Answering no ends the run with result 0, and control never comes back to the statement after
    // arc_sine, so the flag stays false.
    EXPECT_EQ(host.run([&](screen::Facility& f) {
        solver::Program program(f);
        program.arc_sine(2.0);
        returned = true;
    }),
              0);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(host.facility().stop_requested());
    ASSERT_EQ(host.error_reports().size(), 1u);
}

// An error raised earlier in the calling statement: both routines give 0, keep their
// result fields, and the error is reported at the caller's boundary.
TEST(Arc, PendingErrorOnEntrySkipsTheRoutine) {
    headless::HeadlessHost host;
    host.answer_errors({true});
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        // 7 and 8 lie outside the range of either function, so a field that was written would
        // show.
        program.state().arc_cosine_result = 7;
        program.state().arc_sine_result = 8;
        // Raising only leaves the error pending; the report waits for the next boundary, which is
        // why the list is still empty after both calls.
        f.raise_error(screen::kErrorIllegalFunctionCall);
        EXPECT_EQ(program.arc_cosine(0.5), 0);
        EXPECT_EQ(program.arc_sine(0.5), 0);
        EXPECT_EQ(program.state().arc_cosine_result, 7);
        EXPECT_EQ(program.state().arc_sine_result, 8);
        EXPECT_TRUE(host.error_reports().empty());
        // The number given to the boundary is the one the report shows as its line.
        f.boundary(245);
    });
    ASSERT_EQ(host.error_reports().size(), 1u);
    EXPECT_EQ(host.error_reports()[0].message,
              "Line: 245 (in main module)\nIllegal function call\nContinue?");
}

TEST(Arc, ArgumentIsNotChanged) {
    headless::HeadlessHost host;
    host.run([&](screen::Facility& f) {
        solver::Program program(f);
        // The argument is a field of the program's own state, so a change made through it would
        // show here.
        program.state().sine_ratio = 0.6;
        program.arc_sine(program.state().sine_ratio);
        EXPECT_EQ(program.state().sine_ratio, 0.6);
    });
}

TEST(CheckedSquareRoot, Rules) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double q;
        double root;
        bool fails;
    } cases[] = {
        {-1, 0, true},
        {-inf, 0, true},
        {-1e-300, 0, true},
        {0, 0, false},
        {inf, inf, false},
        {1, 1, false},
        {4, 2, false},
        {2, 1.4142135623730951, false},
        {36, 6, false},
        // The extended root lies halfway between two doubles: the tie goes to even,
        // one above the double nearest to the exact root.
        {0.8573652773797577, 0.9259402126378127, false},
    };
    for (const auto& c : cases) {
        // A new host for each case, because a pending error stays and would spoil the check of the
        // next one.
        headless::HeadlessHost host;
        const double root = host.facility().checked_square_root(c.q);
        EXPECT_EQ(root, c.root) << c.q;
        // EXPECT_EQ takes -0 and 0 as equal, so the sign needs its own check.
        EXPECT_FALSE(std::signbit(root)) << c.q;
        EXPECT_EQ(host.facility().pending_error(), c.fails ? screen::kErrorIllegalFunctionCall : 0)
            << c.q;
    }
    headless::HeadlessHost host;
    // Kept out of the table because the root of -0.0 keeps its minus sign, which the loop forbids.
    // Neither it nor NaN counts as negative, so no error is raised.
    const double negative_zero = host.facility().checked_square_root(-0.0);
    EXPECT_EQ(negative_zero, 0);
    EXPECT_TRUE(std::signbit(negative_zero));
    EXPECT_TRUE(std::isnan(host.facility().checked_square_root(std::nan(""))));
    EXPECT_EQ(host.facility().pending_error(), 0);
}

TEST(CheckedSquareRoot, SecondErrorKeepsTheFirstAndStillGivesZero) {
    headless::HeadlessHost host;
    host.facility().raise_error(screen::kErrorReturnWithoutCall);
    EXPECT_EQ(host.facility().checked_square_root(-4), 0);
    // A pending error does not stop the square root: 9 still gives 3, unlike the arc routines,
    // which skip their work.
    EXPECT_EQ(host.facility().checked_square_root(9), 3);
    EXPECT_EQ(host.facility().pending_error(), screen::kErrorReturnWithoutCall);
}

TEST(Sine, ExactAtRightAngleAndNearPi) {
    EXPECT_EQ(solver::sine(kHalfPi), 1);
    // The double nearest to pi falls short of it by about 1.22e-16, and the sine shows that gap
    // instead of 0. The cosine at kHalfPi shows half of it.
    EXPECT_EQ(solver::sine(3.141592653589793), 1.2246467991473532e-16);
    EXPECT_EQ(solver::sine(0), 0);
    EXPECT_EQ(solver::cosine(3.141592653589793), -1);
    EXPECT_EQ(solver::cosine(kHalfPi), 6.123233995736766e-17);
}

}  // namespace
