#pragma once
// Which of SDL's video drivers can show the program: the dummy and off-screen ones make
// a "display" with windows that nobody sees, so a program on them would run unseen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// True for a driver whose windows nobody sees.
bool shows_no_window(std::string_view driver);

// Why the drivers that SDL_VIDEODRIVER asks for (a comma-separated list, as SDL reads
// it) can show no window, given the drivers SDL has; none when one of them may.
std::optional<std::string> unusable_driver_request(std::string_view requested,
                                                   const std::vector<std::string>& available);

}  // namespace app
