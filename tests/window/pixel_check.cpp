// Checks a screenshot of the whole X screen pixel by pixel against the probe's entry
// screen after the given text was typed: stretched without smoothing by the window's
// nearest mapping over the whole screen or over a given box, and black around the box.
// The blink and cursor phases are the screenshot's own: it is compared with the phase
// it resembles most.
//   pixel_check SCREENSHOT TYPED [X Y WIDTH HEIGHT]
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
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

// True when the screenshot's pixel shows the colour: exactly, or on a screen of fewer
// bits a channel (16 bits deep) the nearest level of each channel.
bool shows_colour(std::uint32_t seen, std::uint32_t expected, int channel_bits) {
    if (channel_bits >= 8)
        return (seen & 0xFFFFFF) == expected;
    const int tolerance = 256 >> channel_bits;
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference =
            static_cast<int>((seen >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF);
        if (difference > tolerance || difference < -tolerance)
            return false;
    }
    return true;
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
    // Plain pointers: a sanitizer's unoptimised build checks every call of an operator[].
    const int* across = source_x.data();
    const int* down = source_y.data();
    const std::uint32_t* expected_pixels = frame.data();
    for (int y = 0; y < shot.height; ++y) {
        const std::uint32_t* seen = shot.rgb.data() + static_cast<std::size_t>(y) * shot.width;
        const int by = y - box[1];
        const bool row_inside = by >= 0 && by < box[3];
        const std::uint32_t* source =
            row_inside ? expected_pixels + static_cast<std::size_t>(down[by]) * 640 : nullptr;
        for (int x = 0; x < shot.width; ++x) {
            const int bx = x - box[0];
            const std::uint32_t expected =
                row_inside && bx >= 0 && bx < box[2] ? source[across[bx]] : 0u;
            if (shows_colour(seen[x], expected, shot.channel_bits))
                continue;
            ++result.wrong;
            result.left = std::min(result.left, x);
            result.right = std::max(result.right, x);
            result.top = std::min(result.top, y);
            result.bottom = std::max(result.bottom, y);
        }
    }
    return result;
}

// How many of the frame's pixels the screenshot shows otherwise at the first screen pixel
// mapped to each: enough to tell the phases apart before the one full comparison.
long sampled_differences(const e2e::Image& shot, const Frame& frame, const int box[4]) {
    const int height = static_cast<int>(frame.size() / 640);
    const app::NearestAxis across(640, box[2]), down(height, box[3]);
    long wrong = 0;
    for (int y = 0; y < height; ++y) {
        const int sy = down.targets_of(y, y + 1).first;
        if (sy >= box[3])
            continue;
        for (int x = 0; x < 640; ++x) {
            const int sx = across.targets_of(x, x + 1).first;
            if (sx < box[2])
                wrong +=
                    !shows_colour(shot.at(box[0] + sx, box[1] + sy),
                                  frame[static_cast<std::size_t>(y) * 640 + x], shot.channel_bits);
        }
    }
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: pixel_check SCREENSHOT TYPED [x y width height]\n");
        return 2;
    }
    // Read whole, not a character at a time: a dump of a large screen is tens of MB.
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
    // Every pixel of a large screen four times over is slow in a sanitizer's build: the
    // phase is picked first.
    const Frame* likeliest = &frames.front();
    long fewest = -1;
    for (const Frame& frame : frames)
        if (const long wrong = sampled_differences(*shot, frame, box);
            fewest < 0 || wrong < fewest) {
            fewest = wrong;
            likeliest = &frame;
        }
    const Comparison best = compare(*shot, *likeliest, box);
    std::printf("%ld of %ld pixels differ on a %dx%d screen\n", best.wrong,
                static_cast<long>(shot->width) * shot->height, shot->width, shot->height);
    if (best.wrong > 0)
        std::printf("differences within x %d-%d, y %d-%d\n", best.left, best.right, best.top,
                    best.bottom);
    return best.wrong == 0 ? 0 : 1;
}
