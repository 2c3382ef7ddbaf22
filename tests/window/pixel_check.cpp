// Checks a screenshot of the whole X screen pixel by pixel against the probe's entry
// screen after the given text was typed: stretched without smoothing by the window's
// nearest mapping over the whole screen or over a given box, and black around the box.
// The blink and cursor phases are the screenshot's own, so each of the four is tried.
//   pixel_check SCREENSHOT TYPED [X Y WIDTH HEIGHT]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "entry_screen.h"
#include "frame_render.h"
#include "headless_host.h"
#include "nearest_map.h"
#include "screen_reader.h"

namespace {

using Frame = std::vector<std::uint32_t>;

// The logical frames of the entry screen with `typed` typed, in every phase.
std::vector<Frame> expected_frames(const std::string& typed) {
    headless::HeadlessHost host;
    std::vector<Frame> frames;
    host.on_wait([&](headless::HeadlessHost& h) {
        if (!frames.empty() || !h.script_finished())
            return;
        const screen::ScreenState state = h.screen();
        for (const bool blink : {true, false})
            for (const bool cursor : {true, false})
                frames.push_back(screen::render_frame(state, {blink, cursor}));
    });
    host.type(typed);
    host.run(probe::entry_under_blinking_text);
    return frames;
}

struct Comparison {
    long wrong = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

Comparison compare(const e2e::Image& shot, const Frame& frame, const int box[4]) {
    const int height = static_cast<int>(frame.size() / 640);
    std::vector<int> source_x(static_cast<std::size_t>(box[2]));
    std::vector<int> source_y(static_cast<std::size_t>(box[3]));
    for (int x = 0; x < box[2]; ++x)
        source_x[static_cast<std::size_t>(x)] = app::nearest_source(x, 640, box[2]);
    for (int y = 0; y < box[3]; ++y)
        source_y[static_cast<std::size_t>(y)] = app::nearest_source(y, height, box[3]);
    Comparison result;
    result.left = shot.width;
    result.top = shot.height;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const int bx = x - box[0], by = y - box[1];
            const bool inside = bx >= 0 && bx < box[2] && by >= 0 && by < box[3];
            const std::uint32_t expected =
                inside
                    ? frame[static_cast<std::size_t>(source_y[static_cast<std::size_t>(by)]) * 640 +
                            source_x[static_cast<std::size_t>(bx)]]
                    : 0u;
            if ((shot.at(x, y) & 0xFFFFFF) == expected)
                continue;
            ++result.wrong;
            result.left = std::min(result.left, x);
            result.right = std::max(result.right, x);
            result.top = std::min(result.top, y);
            result.bottom = std::max(result.bottom, y);
        }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: pixel_check SCREENSHOT TYPED [x y width height]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto shot = e2e::parse_screenshot(bytes);
    if (!shot) {
        std::fprintf(stderr, "not a screenshot: %s\n", argv[1]);
        return 1;
    }
    int box[4] = {0, 0, shot->width, shot->height};
    if (argc == 7)
        for (int i = 0; i < 4; ++i)
            box[i] = std::stoi(argv[3 + i]);
    const std::vector<Frame> frames = expected_frames(argv[2]);
    if (frames.empty()) {
        std::fprintf(stderr, "the entry screen never waited for a key\n");
        return 1;
    }
    Comparison best;
    best.wrong = static_cast<long>(shot->width) * shot->height + 1;
    for (const Frame& frame : frames) {
        const Comparison comparison = compare(*shot, frame, box);
        if (comparison.wrong < best.wrong)
            best = comparison;
    }
    std::printf("%ld of %ld pixels differ on a %dx%d screen\n", best.wrong,
                static_cast<long>(shot->width) * shot->height, shot->width, shot->height);
    if (best.wrong > 0)
        std::printf("differences within x %d-%d, y %d-%d\n", best.left, best.right, best.top,
                    best.bottom);
    return best.wrong == 0 ? 0 : 1;
}
