// Runs the program in the headless host to the two moments the README shows and writes
// each screen as a binary PPM file: the title screen while its notice shows, and a solved
// 3/4/5 triangle at the Wrap-up prompt. Usage: make_pictures OUTPUT_DIRECTORY
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frame_render.h"
#include "headless_host.h"

namespace {

bool write_ppm(const std::string& path, const screen::ScreenState& state) {
    const std::vector<std::uint32_t> pixels = screen::render_frame(state, {});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", screen::kPixelWidth, state.pixel_height());
    for (std::uint32_t rgb : pixels) {
        const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16),
                                        static_cast<unsigned char>(rgb >> 8),
                                        static_cast<unsigned char>(rgb)};
        std::fwrite(bytes, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

// The title screen half-way through the first second of its notice. The key typed at
// the first poll is taken only by the next one, after the notice has shown.
std::optional<screen::ScreenState> title_screen() {
    headless::HeadlessHost host;
    std::optional<screen::ScreenState> picture;
    bool scheduled = false;
    host.type(" ");
    host.on_wait([&](headless::HeadlessHost& h) {
        if (scheduled)
            return;
        scheduled = true;
        h.at(h.elapsed_ms() + 500,
             [&](headless::HeadlessHost& later) { picture = later.screen(); });
    });
    host.run();
    return picture;
}

// Sides 3, 4 and 5 solved, at the first wait for the answer of the Wrap-up prompt.
std::optional<screen::ScreenState> solved_triangle() {
    headless::HeadlessHost host;
    std::optional<screen::ScreenState> picture;
    host.type(" ").enter("3").enter("4").enter("5");
    host.on_wait([&](headless::HeadlessHost& h) {
        if (h.script_finished() && !picture)
            picture = h.screen();
    });
    host.run();
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    const auto title = title_screen();
    const auto solved = solved_triangle();
    if (!title || !solved) {
        std::fprintf(stderr, "the program did not reach the %s\n",
                     !title ? "title screen's notice" : "Wrap-up prompt");
        return 1;
    }
    if (!write_ppm(directory + "/title-screen.ppm", *title) ||
        !write_ppm(directory + "/solved-triangle.ppm", *solved)) {
        std::perror("writing the pictures");
        return 1;
    }
    return 0;
}
