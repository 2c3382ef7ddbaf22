/*
 * Judges the video drivers asked for by name. unusable_driver_request() walks the list and stops
 * without complaint at the first name that is both available and visible; otherwise the names it
 * gathered on the way make up the message.
 */
#include "video_driver.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

// SDL compares driver names without regard to case.
bool same_name(std::string_view a, std::string_view b) {
    // Giving both ends makes names of different length unequal. The casts are needed because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool shows_no_window(std::string_view driver) {
    return same_name(driver, "dummy") || same_name(driver, "offscreen");
}

std::optional<std::string> unusable_driver_request(std::string_view requested,
                                                   const std::vector<std::string>& available) {
    std::string unknown, unseen;
    const auto add_to = [](std::string& list, std::string_view name) {
        list += list.empty() ? "'" : ", '";
        list.append(name);
        list += '\'';
    };
    // For "x11,,dummy" start goes 0, 4, 5 and then 11, past the size of 10, which ends the loop;
    // the empty name is skipped. An empty request therefore gives no complaint.
    for (std::size_t start = 0; start <= requested.size();) {
        const std::size_t end = std::min(requested.find(',', start), requested.size());
        const std::string_view name = requested.substr(start, end - start);
        start = end + 1;
        if (name.empty())
            continue;
        const bool known =
            std::any_of(available.begin(), available.end(),
                        [&](const std::string& have) { return same_name(have, name); });
        if (!known)
            add_to(unknown, name);
        else if (shows_no_window(name))
            add_to(unseen, name);
        else
            return std::nullopt;
    }
    // Unknown names take precedence: "foo,dummy" is reported for foo alone.
    if (!unknown.empty()) {
        std::string usable;
        for (const std::string& have : available)
            if (!shows_no_window(have))
                usable += (usable.empty() ? "" : ", ") + have;
        return "SDL_VIDEODRIVER asks for " + unknown +
               ", a video driver this SDL does not have (it has " + usable + ")";
    }
    if (!unseen.empty())
        return "the video driver " + unseen + " shows no window";
    return std::nullopt;
}

}  // namespace app
