// The whole program under arbitrary keys. The first bytes choose the clock (its step
// per reading and the time of day at the start, midnight included) and the answers to
// the error report; the rest are keys (key_script.h), Pause included. Whatever comes,
// the program must end with exit code 0, within the virtual time limit, with a sane
// screen at every wait.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "headless_host.h"
#include "key_script.h"

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kClockTicks[] = {1, 1, 1, 2, 5, 10, 20, 55};
// Virtual time allowed per key: the longest waits between two keys are a few seconds.
constexpr std::int64_t kVirtualMsPerKey = 30'000;
constexpr std::int64_t kWaitsPerKey = 50;

void check_screen(const screen::ScreenState& s) {
    FUZZ_CHECK(s.mode == screen::kTextMode || s.mode == screen::kGraphicsMode, "mode %d", s.mode);
    FUZZ_CHECK(s.row >= 1 && s.row <= s.rows() && s.column >= 1 && s.column <= screen::kColumns,
               "cursor at row %d, column %d", s.row, s.column);
    FUZZ_CHECK(s.view_top >= 1 && s.view_top <= s.view_bottom && s.view_bottom <= s.rows(),
               "view rows %d-%d", s.view_top, s.view_bottom);
    if (s.mode == screen::kTextMode)
        FUZZ_CHECK(s.cells.size() == static_cast<std::size_t>(s.rows() * screen::kColumns),
                   "%zu cells", s.cells.size());
    else
        FUZZ_CHECK(s.pixels.size() ==
                       static_cast<std::size_t>(screen::kPixelWidth * screen::kGraphicsPixelHeight),
                   "%zu pixels", s.pixels.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int tick = kClockTicks[data[0] & 7];
    // Either anywhere in the day or within seconds before midnight.
    const std::int64_t start =
        (data[0] & 8) ? kDayMs - 1 - data[1] * 50LL : (data[1] * 339'000LL + data[0]) % kDayMs;
    std::vector<bool> answers;
    for (int bit = 0; bit < 8; ++bit)
        answers.push_back(((data[2] >> bit) & 1) != 0);
    const std::span keys_bytes(data + 3, size - 3);

    headless::HeadlessHost host(start);
    host.set_clock_tick(tick);
    host.set_time_limit(kVirtualMsPerKey * static_cast<std::int64_t>(keys_bytes.size() + 10));
    host.answer_errors(answers);
    fuzz::KeyScript keys(keys_bytes);
    std::int64_t waits = 0;
    const std::int64_t wait_cap = kWaitsPerKey * static_cast<std::int64_t>(keys_bytes.size() + 10);
    host.on_wait([&](headless::HeadlessHost& h) {
        check_screen(h.screen());
        FUZZ_CHECK(++waits <= wait_cap, "%lld waits for %zu key bytes",
                   static_cast<long long>(waits), keys_bytes.size());
        // One key per wait; a key that only ends a pause is not passed on, so the next follows.
        auto& io = h.facility();
        while (io.keys_waiting() == 0) {
            const auto action = keys.next();
            if (!action)
                return;
            if (action->pause) {
                // A paused program waits without asking for keys: a key a moment later ends it.
                io.pause_pressed();
                h.at(h.elapsed_ms() + 700, [](headless::HeadlessHost& later) {
                    if (later.facility().paused())
                        later.facility().key_pressed(screen::Key::character(' '));
                });
                return;
            }
            io.key_pressed(action->key);
        }
    });
    const int exit_code = host.run();
    FUZZ_CHECK(exit_code == 0, "exit code %d", exit_code);
    FUZZ_CHECK(host.facility().program_stopped(), "the program did not stop");
    FUZZ_CHECK(!host.timed_out(), "the program ran past %lld ms of virtual time",
               static_cast<long long>(kVirtualMsPerKey * (keys_bytes.size() + 10)));
    FUZZ_CHECK(host.critical_errors().empty(), "critical error: %s",
               host.critical_errors().front().c_str());
    check_screen(host.screen());
    return 0;
}
