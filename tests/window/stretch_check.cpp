// Checks a screenshot of the whole X screen against the title screen, as the program
// draws it before its first key wait, shown over the whole screen or a given box.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame_render.h"
#include "headless_host.h"
#include "screen_reader.h"

namespace {

using Picture = std::vector<int>;

// A screen's logical pixels as the reader finds them in a screenshot of the screen's own size.
Picture logical_picture(const screen::ScreenState& state) {
    const e2e::Image shot{screen::kPixelWidth, state.pixel_height(),
                          screen::render_frame(state, {})};
    return e2e::sample_logical(shot, shot.width, shot.height, 0, 0, shot.width, shot.height);
}

// The title screen's logical pixels, from the program run without a window: as its
// first key wait finds it (the notice line blank), and half a second later (shown).
std::vector<Picture> expected_title_screens() {
    headless::HeadlessHost host;
    Picture blank, shown;
    host.on_wait([&](headless::HeadlessHost& h) {
        if (!blank.empty())
            return;
        blank = logical_picture(h.screen());
        h.at(h.elapsed_ms() + 500,
             [&](headless::HeadlessHost& later) { shown = logical_picture(later.screen()); });
    });
    // A key typed at the first wait ends the title screen only after that turn of the
    // key poll, with its notice shown.
    host.type(" ");
    host.run();
    return {blank, shown};
}

struct Comparison {
    int wrong = 0;
    int left = 640, top = 480, right = -1, bottom = -1;
};

Comparison compare(const Picture& seen, const Picture& expected) {
    Comparison result;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i < expected.size() && seen[i] == expected[i])
            continue;
        ++result.wrong;
        const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
        result.left = std::min(result.left, x);
        result.right = std::max(result.right, x);
        result.top = std::min(result.top, y);
        result.bottom = std::max(result.bottom, y);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: stretch_check screenshot.ppm [x y width height]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto shot = e2e::parse_ppm(bytes);
    if (!shot) {
        std::fprintf(stderr, "not a binary PPM: %s\n", argv[1]);
        return 1;
    }
    const std::vector<Picture> expected = expected_title_screens();
    for (const Picture& picture : expected)
        if (picture.size() != 640u * 480u) {
            std::fprintf(stderr, "the title screen was not a 640 x 480 picture\n");
            return 1;
        }
    // The picture's box on the screen: the whole screen unless given.
    int box[4] = {0, 0, shot->width, shot->height};
    if (argc == 6)
        for (int i = 0; i < 4; ++i)
            box[i] = std::stoi(argv[2 + i]);
    const std::vector<int> seen =
        e2e::sample_logical(*shot, 640, 480, box[0], box[1], box[2], box[3]);
    Comparison best;
    best.wrong = 640 * 480 + 1;
    for (const Picture& picture : expected) {
        const Comparison comparison = compare(seen, picture);
        if (comparison.wrong < best.wrong)
            best = comparison;
    }
    std::printf("%d of %d logical pixels differ on a %dx%d screen\n", best.wrong, 640 * 480,
                shot->width, shot->height);
    if (best.wrong > 0)
        std::printf("differences within x %d-%d, y %d-%d\n", best.left, best.right, best.top,
                    best.bottom);
    return best.wrong == 0 ? 0 : 1;
}
