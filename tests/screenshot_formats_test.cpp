// The screenshot reader telling the text screen from the graphics screen by itself, and
// taking the comment line that image converters write into a PPM header.
#include <gtest/gtest.h>

#include "frame_render.h"
#include "headless_host.h"
#include "screen_reader.h"

namespace {

e2e::Image stretched(const screen::ScreenState& state, int width, int height) {
    const auto frame = screen::render_frame(state, {});
    const int rows = state.pixel_height();
    e2e::Image image{width, height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb[static_cast<std::size_t>(y) * width + x] =
                frame[static_cast<std::size_t>(y * rows / height) * 640 + x * 640 / width];
    return image;
}

// The title screen, as the program shows it at its first key wait.
screen::ScreenState title_screen() {
    headless::HeadlessHost host;
    screen::ScreenState title;
    host.on_wait([&](headless::HeadlessHost& h) {
        if (title.cells.empty() && title.pixels.empty())
            title = h.screen();
    });
    host.type(" ");
    host.run();
    return title;
}

TEST(ScreenReaderRows, TellsTheTitleScreenFromTheEntryScreen) {
    auto entry = screen::ScreenState::fresh(screen::kTextMode);
    const std::string heading = "Enter the sides and";
    for (std::size_t i = 0; i < heading.size(); ++i)
        entry.cell(1, static_cast<int>(i) + 1) = {static_cast<std::uint8_t>(heading[i]), 9};
    const screen::ScreenState title = title_screen();
    ASSERT_EQ(title.mode, screen::kGraphicsMode);
    for (auto [w, h] : {std::pair{1280, 1024}, {1366, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto read_entry = e2e::read_screen(stretched(entry, w, h), 0, 0, w, h);
        EXPECT_EQ(read_entry.rows, 25);
        EXPECT_EQ(read_entry.row_trimmed(1), heading);
        const auto read_title = e2e::read_screen(stretched(title, w, h), 0, 0, w, h);
        EXPECT_EQ(read_title.rows, 30);
        EXPECT_EQ(read_title.row_text(26).substr(27, 28), "Press any key to continue...");
    }
}

TEST(ScreenReaderRows, ParsesPpmWithHeaderComments) {
    const std::string bytes =
        std::string("P6\n# written by a converter\n2 1\n# maxval next\n255\n") +
        std::string("\x55\xFF\x55\xAA\x55\x00", 6);
    const auto image = e2e::parse_ppm(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->at(0, 0), 0x55FF55u);
    EXPECT_EQ(image->at(1, 0), 0xAA5500u);
}

}  // namespace
