#pragma once
// A host for tests that run the program's thread beside another one: time stands
// still, and a sleep only yields, so the two threads interleave as fast as they can.
#include <cstdint>
#include <string>
#include <thread>

#include "host.h"

class YieldingHost : public screen::Host {
public:
    std::int64_t time_of_day_ms() override { return 0; }
    void sleep_ms(int) override { std::this_thread::yield(); }
    bool ask_continue_after_error(const std::string&, const std::string&) override { return false; }
    void show_critical_error(const std::string&, const std::string&) override {}
};
