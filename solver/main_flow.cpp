// The start of the program, the loop over its sections, Solve and Wrap-up.
#include <cfenv>
#include <string_view>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

#include "solver.h"

namespace solver {
namespace {

constexpr std::string_view kWrapUpPrompt =
    "Do you want to try again, restart or quit the program? (t/r/q) ";
constexpr std::string_view kAnswerRefused = "Please enter t, r or q !";
// Covers columns 1 to 55 of the prompt row; the rest of the old prompt and the typed
// answer stay to the right of it.
constexpr std::string_view kFiftyFiveBlanks =
    "                                                       ";
static_assert(kWrapUpPrompt.size() == 63 && kFiftyFiveBlanks.size() == 55);

constexpr float kSolveWait = 3;
constexpr float kWrapUpWait = 3;

// Every result the user reads depends on IEEE rounding of each operation, so the
// thread starts from a known state whatever the host left behind: round to nearest,
// nothing traps, and the x87 unit keeps the full 64-bit significand for the
// expressions formed in extended precision.
void set_floating_point_environment() {
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
#if defined(__i386__) || defined(__x86_64__)
    fpu_control_t control = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM |
                            _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(control);
#endif
}

}  // namespace

void solver_main(screen::Facility& io) {
    Program program(io);
    program.run();
}

void Program::run() {
    set_floating_point_environment();
    s_ = TriangleState{};
    return_points_.clear();

    io_.set_full_screen(0, false);
    io_.boundary(9);
    s_.display_factor = kDisplayFactor;
    io_.boundary(18);

    Section section = Section::Restart;
    for (;;) {
        switch (section) {
            case Section::Restart:
                io_.boundary(21);
                section = restart();
                break;
            case Section::TryAgain:
                io_.boundary(78);
                section = try_again();
                break;
            case Section::Solve:
                io_.boundary(203);
                section = solve();
                break;
            case Section::WrapUp:
                io_.boundary(557);
                section = wrap_up();
                break;
        }
    }
}

Section Program::solve() {
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.boundary(204);
    wait_seconds(kSolveWait);
    io_.boundary(205);
    io_.print_text("", true);
    io_.boundary(206);

    // Solve follows a confirmation only, so one of the three cases always holds.
    const bool three = s_.solve_case == held_as_single(SolveCase::ThreeSides);
    io_.boundary(207);
    if (three) {
        three_sides();
        return Section::WrapUp;
    }
    const bool one = s_.solve_case == held_as_single(SolveCase::OneSide);
    io_.boundary(208);
    if (one) {
        one_side();
        return Section::WrapUp;
    }
    const bool two = s_.solve_case == held_as_single(SolveCase::TwoSides);
    io_.boundary(209);
    if (two)
        two_sides();
    return Section::WrapUp;
}

Section Program::wrap_up() {
    if (s_.check_passed != 0) {
        area_line();
    } else {
        io_.boundary(559);
    }
    io_.boundary(564);
    wait_seconds(kWrapUpWait);
    io_.boundary(565);
    io_.boundary(567);

    io_.move_cursor(21, 1);
    io_.set_text_colour(colour::kLightGrey, colour::kBlack);
    io_.print_text(kWrapUpPrompt, false);
    io_.print_text("? ", false);
    io_.read_input_line(s_.answer);
    // A stop request ends the entry early; nothing more may run after it.
    if (io_.ending())
        io_.stop_program_thread();
    io_.boundary(568);

    using screen::strings_equal;
    const bool try_again_asked = strings_equal(s_.answer, "t") || strings_equal(s_.answer, "T");
    io_.boundary(569);
    if (try_again_asked)
        return Section::TryAgain;
    const bool restart_asked = strings_equal(s_.answer, "r") || strings_equal(s_.answer, "R");
    io_.boundary(570);
    if (restart_asked)
        return Section::Restart;
    const bool quit_asked = strings_equal(s_.answer, "q") || strings_equal(s_.answer, "Q");
    io_.boundary(571);

    if (!quit_asked) {
        io_.move_cursor(21, 1);
        print_line(kFiftyFiveBlanks);
        io_.boundary(572);
        io_.move_cursor(21, 1);
        io_.set_text_colour(colour::kLightRed, colour::kBlack);
        print_line(kAnswerRefused);
        io_.boundary(573);
        return Section::WrapUp;
    }

    io_.boundary(576);
    io_.clear_screen();
    io_.request_stop();
    io_.stop_program_thread();
}

}  // namespace solver
