#include "report_box.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "frame_render.h"
#include "palette.h"
#include "screen_state.h"

namespace app {

namespace {

using screen::kCellHeight;
using screen::kCellWidth;
using screen::kColumns;
using screen::kPixelWidth;

constexpr std::string_view kYes = "< Yes >";
constexpr std::string_view kNo = "< No >";
constexpr std::string_view kOk = "< OK >";
constexpr int kButtonGap = 3;
constexpr int kMargin = 2;  // blank cells between the frame and the text
// Columns taken by the two borders and the two margins: 2 + 2 * 2 = 6, which leaves 74 of 80
// columns for text.
constexpr int kFrameCells = 2 + 2 * kMargin;
// Above and below the message: the top border, a blank row, a blank row, the rule over
// the buttons, the buttons and the bottom border.
constexpr int kRowsBesideMessage = 6;

// Black on light grey like the dialogs of a text-mode program; the brackets of the
// button that Enter chooses are white.
constexpr int kInk = 0;
constexpr int kPaper = 7;
constexpr int kDefaultMark = 15;

// Box-drawing characters of code page 437.
constexpr std::uint8_t kTopLeft = 0xDA;
constexpr std::uint8_t kTopRight = 0xBF;
constexpr std::uint8_t kBottomLeft = 0xC0;
constexpr std::uint8_t kBottomRight = 0xD9;
constexpr std::uint8_t kHorizontal = 0xC4;
constexpr std::uint8_t kVertical = 0xB3;
constexpr std::uint8_t kRuleLeft = 0xC3;
constexpr std::uint8_t kRuleRight = 0xB4;

struct Layout {
    int left = 0, top = 0;      // cells, from 0
    int width = 0, height = 0;  // cells, the frame included; 0 when nothing fits
    std::string_view title;     // as much as fits
    std::vector<std::string_view> lines;
    int button_row = 0;
    // The first button is the one Enter chooses (Yes or OK); the second (No) is not
    // there in a box of one button.
    std::string_view first_button, second_button;
    int first_column = 0, second_column = 0;
};

// Splits at each newline and keeps empty lines: "a\n" gives "a" and "", and an empty text gives
// one empty line. For the last line end is npos, and substr cuts the oversized count down to what
// is left.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

Layout lay_out(const ReportBox& box, int height) {
    Layout layout;
    const int rows = height / kCellHeight;
    if (rows < kRowsBesideMessage)
        return layout;
    layout.lines = split_lines(box.message);
    if (static_cast<int>(layout.lines.size()) > rows - kRowsBesideMessage)
        layout.lines.resize(rows - kRowsBesideMessage);

    if (box.buttons == ReportButtons::Ok) {
        layout.first_button = kOk;
    } else {
        layout.first_button = kYes;
        layout.second_button = kNo;
    }
    const int buttons = static_cast<int>(
        layout.first_button.size() +
        (layout.second_button.empty() ? 0 : kButtonGap + layout.second_button.size()));
    std::size_t content = buttons;
    for (const std::string_view line : layout.lines)
        content = std::max(content, line.size());
    // The title stands in the top border between a blank on each side and at least one
    // stroke of the border.
    content = std::max(content, box.title.size());
    content = std::min<std::size_t>(content, kColumns - kFrameCells);
    for (std::string_view& line : layout.lines)
        line = line.substr(0, content);
    layout.title = std::string_view(box.title).substr(0, content);

    layout.width = static_cast<int>(content) + kFrameCells;
    layout.height = static_cast<int>(layout.lines.size()) + kRowsBesideMessage;
    layout.left = (kColumns - layout.width) / 2;
    layout.top = (rows - layout.height) / 2;
    layout.button_row = layout.top + layout.height - 2;
    layout.first_column = layout.left + (layout.width - buttons) / 2;
    layout.second_column =
        layout.first_column + static_cast<int>(layout.first_button.size()) + kButtonGap;
    return layout;
}

class CellPainter {
public:
    explicit CellPainter(std::vector<std::uint32_t>& frame) : frame_(frame) {}

    // Takes column before row, while paint_cell takes row before column. The cell's position is
    // not checked here: callers stay within the layout.
    void put(int column, int row, std::uint8_t code, int foreground = kInk) {
        screen::paint_cell(frame_, row, column, code, screen::kPaletteRgb[foreground],
                           screen::kPaletteRgb[kPaper]);
    }
    void text(int column, int row, std::string_view text) {
        // The cast keeps codes from 0x80 up in the range 128 to 255 where char is signed. Each
        // byte fills one cell.
        for (const char byte : text)
            put(column++, row, static_cast<std::uint8_t>(byte));
    }
    // A row of the frame: the ends and the fill between them.
    void span(int left, int width, int row, std::uint8_t first, std::uint8_t fill,
              std::uint8_t last) {
        put(left, row, first);
        for (int column = left + 1; column < left + width - 1; ++column)
            put(column, row, fill);
        put(left + width - 1, row, last);
    }

private:
    std::vector<std::uint32_t>& frame_;
};

}  // namespace

void paint_report_box(std::vector<std::uint32_t>& frame, int height, const ReportBox& box) {
    const Layout layout = lay_out(box, height);
    if (layout.width == 0 || frame.size() < static_cast<std::size_t>(kPixelWidth) * height)
        return;
    CellPainter paint(frame);
    const int left = layout.left;
    const int width = layout.width;
    const int bottom = layout.top + layout.height - 1;

    paint.span(left, width, layout.top, kTopLeft, kHorizontal, kTopRight);
    for (int row = layout.top + 1; row < bottom; ++row)
        paint.span(left, width, row, kVertical, ' ', kVertical);
    paint.span(left, width, layout.button_row - 1, kRuleLeft, kHorizontal, kRuleRight);
    paint.span(left, width, bottom, kBottomLeft, kHorizontal, kBottomRight);

    if (!layout.title.empty()) {
        const int title_width = static_cast<int>(layout.title.size()) + 2;
        const int column = left + (width - title_width) / 2;
        paint.put(column, layout.top, ' ');
        paint.text(column + 1, layout.top, layout.title);
        paint.put(column + title_width - 1, layout.top, ' ');
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        paint.text(left + 1 + kMargin, layout.top + 2 + static_cast<int>(i), layout.lines[i]);

    paint.text(layout.first_column, layout.button_row, layout.first_button);
    paint.put(layout.first_column, layout.button_row, '<', kDefaultMark);
    paint.put(layout.first_column + static_cast<int>(layout.first_button.size()) - 1,
              layout.button_row, '>', kDefaultMark);
    paint.text(layout.second_column, layout.button_row, layout.second_button);
}

std::optional<bool> report_button_at(int x, int y, int height, const ReportBox& box) {
    const Layout layout = lay_out(box, height);
    if (layout.width == 0 || x < 0 || y < 0 || x >= kPixelWidth || y >= height)
        return std::nullopt;
    const int column = x / kCellWidth;
    if (y / kCellHeight != layout.button_row)
        return std::nullopt;
    const auto on = [column](int first, std::string_view button) {
        return column >= first && column < first + static_cast<int>(button.size());
    };
    if (on(layout.first_column, layout.first_button))
        return true;
    if (on(layout.second_column, layout.second_button))
        return false;
    return std::nullopt;
}

}  // namespace app
