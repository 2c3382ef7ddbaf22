// The screenshot reader against pictures rendered from known screens, stretched by the
// factors a real monitor gives.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "screen_reader.h"
#include "stretched_screenshot.h"

namespace {

// Puts the texts at column 1 of their rows with one attribute per row: 7 for the first, then 8, 9
// and 10, so that a colour read from the wrong row shows. The step takes 15 back to 1 and never
// gives 0, so no text is black on black.
screen::ScreenState text_screen_with(const std::vector<std::pair<int, std::string>>& rows) {
    auto state = screen::ScreenState::fresh(screen::kTextMode);
    int attribute = 7;
    for (const auto& [row, text] : rows) {
        for (std::size_t i = 0; i < text.size(); ++i)
            state.cell(row, static_cast<int>(i) + 1) = {static_cast<std::uint8_t>(text[i]),
                                                        static_cast<std::uint8_t>(attribute)};
        attribute = attribute % 15 + 1;
    }
    return state;
}

TEST(ScreenReader, ReadsTextBackAtIntegerAndFractionalFactors) {
    const auto state = text_screen_with({{1, "Enter the sides and"},
                                         {3, "Side a? 3"},
                                         {8, "Angle A is: 36.8698 \xF8"},
                                         {25, "Last row"}});
    // The first two sizes are whole multiples of 640 by 400; 1366 by 768 stretches by about 2.13
    // across and 1.92 down, so pixel edges fall unevenly.
    for (auto [w, h] : {std::pair{640, 400}, {1280, 800}, {1366, 768}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const auto read = e2e::read_cells(
            e2e::sample_logical(stretched_screenshot(state, w, h), 640, 400, 0, 0, w, h), 25);
        EXPECT_EQ(read.row_trimmed(1), "Enter the sides and");
        EXPECT_EQ(read.row_trimmed(3), "Side a? 3");
        EXPECT_EQ(read.row_trimmed(8), "Angle A is: 36.8698 \xF8");
        EXPECT_EQ(read.row_trimmed(25), "Last row");
        EXPECT_EQ(read.cell(1, 1).foreground, 7);
        EXPECT_EQ(read.cell(3, 1).foreground, 8);
        // Row 8 has attribute 9, which leaves the background half 0.
        EXPECT_EQ(read.cell(8, 1).background, 0);
    }
}

TEST(ScreenReader, ParsesBinaryPpm) {
    // The length 6 is given because the pixel bytes hold zeros, at which a string built from the
    // bare literal would end.
    const std::string bytes =
        std::string("P6\n2 1\n255\n") + std::string("\xFF\x55\x55\x00\x00\xAA", 6);
    const auto image = e2e::parse_ppm(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(0, 0), 0xFF5555u);
    EXPECT_EQ(image->at(1, 0), 0x0000AAu);
}

}  // namespace
