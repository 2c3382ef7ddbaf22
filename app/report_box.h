#pragma once
// The error report and the critical-error box, drawn by the window itself: a text-mode
// dialog of the emulated screen, painted over the picture in whole 8 x 16 cells with the
// code page 437 font and the screen's palette. The window is its owner, so it is modal
// and shown wherever the window is, on any display.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Yes and No for the error report; OK alone for the critical-error box.
enum class ReportButtons { YesNo, Ok };

struct ReportBox {
    std::string title;
    std::string message;  // lines separated by '\n'
    ReportButtons buttons = ReportButtons::YesNo;
    bool operator==(const ReportBox&) const = default;
};

// Paints the box, centred, over frame: the picture of 640 x height pixels (0xRRGGBB,
// row-major) that the screen shows behind it.
void paint_report_box(std::vector<std::uint32_t>& frame, int height, const ReportBox& box);

// The button at the picture's pixel (x, y): true for Yes or OK, false for No, none
// elsewhere.
std::optional<bool> report_button_at(int x, int y, int height, const ReportBox& box);

}  // namespace app
