#pragma once
// What the facility needs from its surroundings: the clock, sleeping, the error
// boxes and a way to tell the presenter that the screen changed. The real window
// and the headless test host each provide one.
#include <cstdint>
#include <string>

namespace screen {

class Host {
public:
    virtual ~Host() = default;

    // Local time of day in whole milliseconds, 0 to 86'399'999.
    virtual std::int64_t time_of_day_ms() = 0;
    virtual void sleep_ms(int milliseconds) = 0;

    // The program's thread is waiting for a key and found the key buffer empty
    // (an open entry before its sleep, or a key poll that returns nothing).
    virtual void waiting_for_key() {}

    // The screen, the cursor or the presentation request changed. Called on the
    // program's thread, often: keep it cheap.
    virtual void screen_changed() {}

    // The modal Yes/No error report. Returns true for Yes (go on), false for No.
    // Called on the program's thread, which waits for the answer.
    virtual bool ask_continue_after_error(const std::string& title, const std::string& message) = 0;

    // A critical error: an OK box, after which the process ends.
    virtual void show_critical_error(const std::string& title, const std::string& message) = 0;
};

}  // namespace screen
