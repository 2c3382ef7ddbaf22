// The screenshot reader telling the text screen from the graphics screen by itself, and
// the two formats it reads: PPM with the comments converters write, and xwd's dumps.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "headless_host.h"
#include "screen_reader.h"
#include "stretched_screenshot.h"

namespace {

// The title screen, as the program shows it at its first key wait.
screen::ScreenState title_screen() {
    headless::HeadlessHost host;
    screen::ScreenState title;
    // The hook has to be in place before run. It keeps the screen of the first wait only: from
    // then on title is no longer empty, and later waits leave it alone.
    host.on_wait([&](headless::HeadlessHost& h) {
        if (title.cells.empty() && title.pixels.empty())
            title = h.screen();
    });
    // The key is queued ahead, so that the title's wait is answered and the program can go on.
    host.type(" ");
    host.run();
    return title;
}

TEST(ScreenshotFormats, TellsTheTitleScreenFromTheEntryScreen) {
    auto entry = screen::ScreenState::fresh(screen::kTextMode);
    const std::string heading = "Enter the sides and";
    for (std::size_t i = 0; i < heading.size(); ++i)
        entry.cell(1, static_cast<int>(i) + 1) = {static_cast<std::uint8_t>(heading[i]), 9};
    const screen::ScreenState title = title_screen();
    ASSERT_EQ(title.mode, screen::kGraphicsMode);
    // Both screens are stretched to the same size, so width and height can't tell them apart and
    // the reader has to go by the picture itself.
    for (auto [w, h] : {std::pair{1280, 1024}, {1366, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto read_entry = e2e::read_screen(stretched_screenshot(entry, w, h), 0, 0, w, h);
        EXPECT_EQ(read_entry.rows, 25);
        EXPECT_EQ(read_entry.row_trimmed(1), heading);
        const auto read_title = e2e::read_screen(stretched_screenshot(title, w, h), 0, 0, w, h);
        EXPECT_EQ(read_title.rows, 30);
        // row_text keeps the leading blanks, so offset 27 is column 28; the prompt is 28
        // characters long.
        EXPECT_EQ(read_title.row_text(26).substr(27, 28), "Press any key to continue...");
    }
}

TEST(ScreenshotFormats, ParsesPpmWithHeaderComments) {
    // One comment stands before the size and one between the size and the maximum, so both gaps
    // have to be skipped.
    const std::string bytes =
        std::string("P6\n# written by a converter\n2 1\n# maxval next\n255\n") +
        std::string("\x55\xFF\x55\xAA\x55\x00", 6);
    const auto image = e2e::parse_ppm(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->at(0, 0), 0x55FF55u);
    EXPECT_EQ(image->at(1, 0), 0xAA5500u);
}

// A dump as xwd writes it of a true-colour screen: the header, the window's name, the
// colour map, then the rows, each padded to 4 bytes.
struct Masks {
    // With these masks a pixel value is already 0xRRGGBB, so a dump made with them should read
    // back as the same numbers.
    std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF;
};
// Takes the pixels row by row, width * height of them, already packed to fit the masks. bits must
// be a multiple of 8, since a pixel is written as whole bytes.
std::string xwd_dump(int width, int height, int bits, bool most_significant_first,
                     const std::vector<std::uint32_t>& pixels, Masks masks = {}) {
    const std::string name = "xwdump";
    const int colours = 2;
    // Rounds up to 4 bytes: three pixels of 24 bits are 9 bytes, and (9 + 3) / 4 * 4 gives 12.
    const int per_line = (width * bits / 8 + 3) / 4 * 4;
    // The 25 fields of 4 bytes make 100; the size in the first field also counts the name and its
    // closing zero, 107 in all.
    const std::uint32_t header[25] = {static_cast<std::uint32_t>(100 + name.size() + 1),
                                      7,
                                      2,
                                      24,
                                      static_cast<std::uint32_t>(width),
                                      static_cast<std::uint32_t>(height),
                                      0,
                                      most_significant_first ? 1u : 0u,
                                      32,
                                      0,
                                      32,
                                      static_cast<std::uint32_t>(bits),
                                      static_cast<std::uint32_t>(per_line),
                                      4,
                                      masks.red,
                                      masks.green,
                                      masks.blue,
                                      8,
                                      256,
                                      colours,
                                      static_cast<std::uint32_t>(width),
                                      static_cast<std::uint32_t>(height),
                                      0,
                                      0,
                                      0};
    std::string bytes;
    // Writes the low count bytes of value: 0xAA5500 in 3 bytes gives AA 55 00 when big is set,
    // else 00 55 AA.
    const auto put = [&bytes](std::uint32_t value, int count, bool big) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * (big ? count - 1 - i : i))));
    };
    // The header stays most significant byte first even when the pixels are not.
    for (const std::uint32_t field : header)
        put(field, 4, true);
    bytes += name;
    bytes.push_back('\0');
    // The colour map takes 12 bytes an entry. The filler isn't zero, so a reader that starts its
    // rows too early gets visibly wrong pixels.
    bytes.append(static_cast<std::size_t>(colours) * 12, '\x7f');
    for (int y = 0; y < height; ++y) {
        const std::size_t start = bytes.size();
        for (int x = 0; x < width; ++x)
            put(pixels[static_cast<std::size_t>(y) * width + x], bits / 8, most_significant_first);
        bytes.append(start + per_line - bytes.size(), '\0');
    }
    return bytes;
}

TEST(ScreenshotFormats, ReadsXwdDumpsOfEitherByteOrderAndPixelSize) {
    const std::vector<std::uint32_t> pixels = {0x55FF55, 0xAA5500, 0x0000AA,
                                               0xFFFFFF, 0x000000, 0xFF55FF};
    for (const int bits : {24, 32}) {
        for (const bool big : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (big ? " bits, MSB first" : " bits, LSB first"));
            const auto image = e2e::parse_screenshot(xwd_dump(3, 2, bits, big, pixels));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, 3);
            EXPECT_EQ(image->height, 2);
            EXPECT_EQ(image->rgb, pixels);
        }
    }
    // Rows of three 32-bit pixels are 12 bytes with no padding, so the byte taken off belongs to
    // the last pixel.
    const std::string dump = xwd_dump(3, 2, 32, false, pixels);
    EXPECT_FALSE(e2e::parse_xwd(dump.substr(0, dump.size() - 1)));  // a row cut short
}

TEST(ScreenshotFormats, ReadsXwdDumpsOfScreensOf16And30Bits) {
    // Brown and light magenta as a 16-bit screen holds them: 5, 6 and 5 bits.
    const auto sixteen = e2e::parse_xwd(
        xwd_dump(2, 1, 16, false, {(21u << 11) | (21u << 5), (31u << 11) | (21u << 5) | 31u},
                 {0xF800, 0x07E0, 0x001F}));
    ASSERT_TRUE(sixteen);
    // Green has 6 bits, red and blue have 5: the narrowest channel counts.
    EXPECT_EQ(sixteen->channel_bits, 5);
    // Red's 21 of 31 is 172.7 of 255, cut to 172 or 0xAC; green's 21 of 63 is exactly 85, 0x55.
    EXPECT_EQ(sixteen->rgb, (std::vector<std::uint32_t>{0xAC5500, 0xFF55FF}));
    // 10 bits a channel: a third and two thirds of 1023 read back exactly.
    const auto thirty =
        e2e::parse_xwd(xwd_dump(1, 1, 32, false, {(682u << 20) | (341u << 10) | 1023u},
                                {0x3FF00000, 0x000FFC00, 0x000003FF}));
    ASSERT_TRUE(thirty);
    EXPECT_EQ(thirty->channel_bits, 10);
    EXPECT_EQ(thirty->rgb, (std::vector<std::uint32_t>{0xAA55FF}));
}

}  // namespace
