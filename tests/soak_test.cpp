// Long random typing through whole sessions: keys weighted towards what a user types
// into the entries and the Wrap-up prompt, with some Backspace, Tab, special keys and
// pauses. Sessions restart as they end (quit, No in the error report, or the window
// closed after a share of keys). No session may crash or outrun its virtual time, and
// the memory of the process stays flat. SOAK_KEYS sets the number of keys (a million
// for a long run), SOAK_SEED the random sequence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "headless_host.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr long kDefaultKeys = kSanitized ? 10'000 : 50'000;
constexpr long kKeysPerSessionCap = 3'000;
constexpr std::int64_t kVirtualMsPerKey = 20'000;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

long env_number(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One random action of a user at the keyboard.
class RandomTypist {
public:
    explicit RandomTypist(unsigned seed) : random_(seed) {}

    void act(headless::HeadlessHost& host) {
        struct Choice {
            const char* keys;  // one of these bytes, picked evenly
            int weight;
        };
        static constexpr std::array<Choice, 11> kChoices{{
            {"0123456789", 40},
            {".", 5},
            {"-", 4},
            {"EeDd", 4},
            {"\r", 20},
            {"trq", 9},
            {"\b", 3},
            {"\t", 1},
            {"&H+, \"x", 2},
            {"S", 1},  // a special key
            {"P", 1},  // the Pause key, now and then
        }};
        int total = 0;
        for (const auto& choice : kChoices)
            total += choice.weight;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
        const Choice* chosen = kChoices.data();
        while (pick >= chosen->weight)
            pick -= (chosen++)->weight;
        const std::string_view keys = chosen->keys;
        const char byte =
            keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
        auto& io = host.facility();
        if (chosen == &kChoices[9]) {
            io.key_pressed(screen::Key::special(
                static_cast<std::uint8_t>(std::uniform_int_distribution<int>(59, 83)(random_))));
        } else if (chosen == &kChoices[10]) {
            if (std::uniform_int_distribution<int>(0, 9)(random_) != 0)
                return act(host);  // pauses are rarer than the other keys
            io.pause_pressed();
            // A paused program asks for no keys: a key some time later ends the pause.
            host.at(host.elapsed_ms() + 1 + std::uniform_int_distribution<int>(0, 5000)(random_),
                    [](headless::HeadlessHost& later) {
                        if (later.facility().paused())
                            later.facility().key_pressed(screen::Key::character(' '));
                    });
        } else {
            io.key_pressed(screen::Key::character(static_cast<std::uint8_t>(byte)));
        }
    }

    std::int64_t time_of_day() {
        return std::uniform_int_distribution<std::int64_t>(0, kDayMs - 1)(random_);
    }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(random_) != 0; }

private:
    std::mt19937 random_;
};

TEST(Soak, RandomKeysThroughWholeSessionsStayWithinTimeAndMemory) {
    const long total_keys = env_number("SOAK_KEYS", kDefaultKeys);
    RandomTypist typist(static_cast<unsigned>(env_number("SOAK_SEED", 20240)));
    long typed = 0;
    long sessions = 0;
    long reaching_wrap_up = 0;  // sessions that got through an entry cycle to the prompt
    long warm_kib = 0;
    const auto start = std::chrono::steady_clock::now();

    while (typed < total_keys) {
        headless::HeadlessHost host(typist.time_of_day());
        host.set_time_limit(kVirtualMsPerKey * kKeysPerSessionCap);
        std::vector<bool> answers;
        for (int i = 0; i < 50; ++i)
            answers.push_back(typist.coin());
        host.answer_errors(answers);
        long session_keys = 0;
        // Each wait for a key gets one key; when the session's share is used up, the
        // script runs dry and the host closes the window.
        bool reached_wrap_up = false;
        // Each wait for a key gets one key; when the session's share is used up, the
        // script runs dry and the host closes the window. A key that ends a pause is
        // not passed on, so another follows it.
        host.on_wait([&](headless::HeadlessHost& h) {
            auto& io = h.facility();
            if (!reached_wrap_up) {
                const auto now = h.screen();
                reached_wrap_up = now.mode == screen::kTextMode && now.row == 21 &&
                                  h.row_text(21).find("(t/r/q)") != std::string::npos;
            }
            while (typed < total_keys && session_keys < kKeysPerSessionCap &&
                   io.keys_waiting() == 0 && !io.paused()) {
                ++typed;
                ++session_keys;
                typist.act(h);
            }
        });
        ASSERT_EQ(host.run(), 0) << "session " << sessions;
        ASSERT_TRUE(host.facility().program_stopped()) << "session " << sessions;
        ASSERT_FALSE(host.timed_out())
            << "session " << sessions << " ran past its virtual time, " << session_keys << " keys";
        ASSERT_TRUE(host.critical_errors().empty()) << host.critical_errors().front();
        ++sessions;
        if (reached_wrap_up)
            ++reaching_wrap_up;
        if (warm_kib == 0 && typed >= total_keys / 10)
            warm_kib = resident_kib();
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long end_kib = resident_kib();
    std::printf(
        "soak: %ld keys in %ld sessions (%ld reached Wrap-up), %.1f s, %.0f keys/s, "
        "RSS %ld KiB after warm-up, %ld KiB at the end\n",
        typed, sessions, reaching_wrap_up, seconds, typed / seconds, warm_kib, end_kib);
    EXPECT_GT(reaching_wrap_up, 0) << "no session got as far as the Wrap-up prompt";
    // Sanitizers hold freed memory back on purpose; the bound means something only without.
    if (!kSanitized) {
        EXPECT_LE(end_kib, warm_kib + 16 * 1024) << "the resident memory grew";
    }
}

}  // namespace
