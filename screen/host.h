#pragma once
// What the facility needs from its surroundings: the clock, sleeping, the error
// reports and a way to tell the presenter that the screen changed. The real window
// and the headless test host each provide one.
//
// Every member is called on the program's thread (the one in Facility::run_program)
// and with none of the facility's locks held, so a member may call any member of the
// facility, snapshot() included. In the real window the main thread meanwhile handles
// the events and presents the screen; in the headless host there is no other thread.
#include <cstdint>
#include <string>

namespace screen {

class Host {
public:
    virtual ~Host() = default;

    // Local time of day in whole milliseconds, 0 to 86'399'999. The busy waits read it
    // constantly.
    virtual std::int64_t time_of_day_ms() = 0;
    // Blocks the program's thread only; the window goes on presenting meanwhile.
    virtual void sleep_ms(int milliseconds) = 0;

    // The key buffer was found empty while the program waits for a key (an open entry
    // before its sleep, or a key poll that returns nothing).
    virtual void waiting_for_key() {}

    // The screen, the cursor or the full-screen request changed, or the program's thread
    // has stopped (program_stopped() is then already true). Called after the change is
    // made and the screen lock released, often: keep it cheap, a wake-up for the thread
    // that presents.
    virtual void screen_changed() {}

    // The modal Yes/No error report. Returns true for Yes (go on), false for No.
    // The program's thread waits here for the answer while the window draws the report
    // and keeps presenting the screen behind it.
    virtual bool ask_continue_after_error(const std::string& title, const std::string& message) = 0;

    // A critical error: a report with OK, drawn the same way; the program's thread
    // waits for it to be closed and then stops, and the process ends.
    virtual void show_critical_error(const std::string& title, const std::string& message) = 0;
};

}  // namespace screen
