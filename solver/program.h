#pragma once
// The triangle solver's routine: its sections, subroutine and value routines, sharing
// the program-wide state. One object lives for the whole run of the program's thread.
#include <string>
#include <string_view>
#include <vector>

#include "numeric.h"
#include "screen.h"
#include "triangle_state.h"

namespace solver {

enum class Section { Restart, TryAgain, Solve, WrapUp };

class Program {
public:
    explicit Program(screen::Facility& io) : io_(io) {}

    // The start and the loop over the sections; leaves only by screen::ProgramStopped.
    [[noreturn]] void run();

    TriangleState& state() { return s_; }

    // Sections; each gives the section to go on with.
    Section restart();    // the title screen
    Section try_again();  // entry, validation and classification
    Section solve();      // the wait, then the solution of the entry
    Section wrap_up();    // the area, the wait and the try again / restart / quit prompt

    // Solving sections; each ends with its call of self_check (or the angle-too-big
    // report), after which the entry goes on at Wrap-up.
    void three_sides();
    void one_side();
    void two_sides();
    void included_angle();
    void opposite_angle();
    void angle_too_big();  // the refusal of Opposite angle when no triangle fits

    // The call of self_check with a return point, ended by the calling statement's boundary.
    void call_self_check(int return_point, unsigned calling_statement);
    void self_check();
    void area_line();

    // Value routines.
    double arc_cosine(const double& x);
    double arc_sine(const double& x);
    void wait_seconds(const float& seconds);

    // Printing helpers.
    void print_line(std::string_view text);                  // wrap test, text, line end
    void print_number_item(const std::string& number_text);  // with its blank, one fit test
    void print_value_line(std::string_view label, const std::string& number_text, bool degree_sign);
    // The value cut to four decimals by the display factor, on a value line.
    void print_cut_value_line(std::string_view label, double value, bool degree_sign,
                              Rounding rounding = Rounding::TowardZero);
    // One entry: the prompt and "? ", then line input into a double, with a line end.
    void entry(std::string_view prompt, double& target);

private:
    Section try_again_classify_three_sides();
    Section try_again_classify_one_side();
    Section try_again_classify_two_sides();

    screen::Facility& io_;
    TriangleState s_;
    std::vector<int> return_points_;
};

}  // namespace solver
