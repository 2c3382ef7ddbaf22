#pragma once
// The error report drawn by the window itself, for when the system has no message box
// to show it in: a text-mode dialog of the emulated screen, painted over the picture in
// whole 8 x 16 cells with the code page 437 font and the screen's palette.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ReportBox {
    std::string title;
    std::string message;  // lines separated by '\n'
    bool operator==(const ReportBox&) const = default;
};

// Paints the box, centred, over frame: the picture of 640 x height pixels (0xRRGGBB,
// row-major) that the screen shows behind it.
void paint_report_box(std::vector<std::uint32_t>& frame, int height, const ReportBox& box);

// The button at the picture's pixel (x, y): true for Yes, false for No, none elsewhere.
std::optional<bool> report_button_at(int x, int y, int height, const ReportBox& box);

}  // namespace app
