#include "sharp_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "changed_cells.h"
#include "screen_state.h"

namespace app {

namespace {

using screen::kCellHeight;
using screen::kCellWidth;
using screen::kPixelWidth;

int frame_height(const std::vector<std::uint32_t>& frame) {
    return static_cast<int>(frame.size() / kPixelWidth);
}

std::uint8_t* pixel_at(const PixelBuffer& buffer, int x, int y) {
    return buffer.pixels + static_cast<std::ptrdiff_t>(y) * buffer.pitch +
           static_cast<std::ptrdiff_t>(x) * buffer.mapping->bytes_per_pixel();
}

void fill_black(const PixelBuffer& buffer, int x, int y, int width, int height) {
    const int bytes = buffer.mapping->bytes_per_pixel();
    const std::uint32_t black = buffer.mapping->pixel_of(0);
    for (int row = y; row < y + height; ++row) {
        std::uint8_t* line = pixel_at(buffer, x, row);
        if (black == 0) {
            std::memset(line, 0, static_cast<std::size_t>(width) * bytes);
            continue;
        }
        for (int column = 0; column < width; ++column)
            store_pixel(line + static_cast<std::ptrdiff_t>(column) * bytes, black, bytes);
    }
}

// One target row from the source row's pixel values; the width a template argument, so
// that each store is a plain one.
template <int kBytes>
void stretch_row(std::uint8_t* line, const std::uint32_t* values, const NearestAxis& across,
                 NearestAxis::Span span) {
    for (int x = span.first; x < span.end; ++x)
        store_pixel(line + static_cast<std::ptrdiff_t>(x) * kBytes, values[across.source_of(x)],
                    kBytes);
}

}  // namespace

void SharpPicture::redraw(const std::vector<std::uint32_t>& frame, const PixelBuffer& buffer,
                          const Box& box) {
    // The box and both maps must be set before draw, which reads them.
    box_ = box;
    across_ = NearestAxis(kPixelWidth, box.width);
    down_ = NearestAxis(frame_height(frame), box.height);
    // The top and bottom strips span the whole buffer and the side strips only the box's height,
    // so the four never overlap.
    fill_black(buffer, 0, 0, buffer.width, box.y);
    fill_black(buffer, 0, box.y + box.height, buffer.width, buffer.height - box.y - box.height);
    fill_black(buffer, 0, box.y, box.x, box.height);
    fill_black(buffer, box.x + box.width, box.y, buffer.width - box.x - box.width, box.height);
    draw(frame, buffer, {0, box.width}, {0, box.height});
    drawn_ = frame;
}

std::vector<Box> SharpPicture::update(const std::vector<std::uint32_t>& frame,
                                      const PixelBuffer& buffer) {
    if (frame.size() != drawn_.size()) {
        // The new frame height gets a new vertical map but is stretched over the box already in
        // use.
        redraw(frame, buffer, box_);
        return {Box{0, 0, buffer.width, buffer.height}};
    }
    std::vector<Box> drawn;
    for (const CellRun& run : changed_cells(drawn_, frame)) {
        const NearestAxis::Span across =
            across_.targets_of(run.first_column * kCellWidth, run.end_column * kCellWidth);
        const NearestAxis::Span down =
            down_.targets_of(run.row * kCellHeight, (run.row + 1) * kCellHeight);
        // Comes before the skip below: a run with no target pixels would otherwise differ from
        // drawn_ again at every update.
        remember(frame, run);
        if (across.first == across.end || down.first == down.end)
            continue;
        draw(frame, buffer, across, down);
        // Spans count from the box's corner, the returned rectangles from the buffer's.
        drawn.push_back({box_.x + across.first, box_.y + down.first, across.end - across.first,
                         down.end - down.first});
    }
    return drawn;
}

void SharpPicture::remember(const std::vector<std::uint32_t>& frame, const CellRun& run) {
    for (int y = run.row * kCellHeight; y < (run.row + 1) * kCellHeight; ++y) {
        const std::size_t start =
            static_cast<std::size_t>(y) * kPixelWidth + run.first_column * kCellWidth;
        const std::size_t end =
            static_cast<std::size_t>(y) * kPixelWidth + run.end_column * kCellWidth;
        std::copy(frame.begin() + static_cast<std::ptrdiff_t>(start),
                  frame.begin() + static_cast<std::ptrdiff_t>(end),
                  drawn_.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void SharpPicture::draw(const std::vector<std::uint32_t>& frame, const PixelBuffer& buffer,
                        NearestAxis::Span across, NearestAxis::Span down) {
    if (across.first >= across.end || down.first >= down.end)
        return;
    const PixelMapping& mapping = *buffer.mapping;
    const int bytes = mapping.bytes_per_pixel();
    const auto line_at = [&](int y) { return pixel_at(buffer, box_.x, box_.y + y); };
    const int source_first = across_.source_of(across.first);
    const int source_end = across_.source_of(across.end - 1) + 1;
    row_pixels_.resize(kPixelWidth);
    for (int y = down.first; y < down.end; ++y) {
        std::uint8_t* line = line_at(y);
        const int source_row = down_.source_of(y);
        // Target rows that show the same source row are copies of the first one.
        if (y > down.first && down_.source_of(y - 1) == source_row) {
            const std::uint8_t* above = line_at(y - 1);
            std::memcpy(line + static_cast<std::ptrdiff_t>(across.first) * bytes,
                        above + static_cast<std::ptrdiff_t>(across.first) * bytes,
                        static_cast<std::size_t>(across.end - across.first) * bytes);
            continue;
        }
        const std::uint32_t* source =
            frame.data() + static_cast<std::size_t>(source_row) * kPixelWidth;
        for (int x = source_first; x < source_end; ++x)
            row_pixels_[static_cast<std::size_t>(x)] = mapping.pixel_of(source[x]);
        switch (bytes) {
            case 2:
                stretch_row<2>(line, row_pixels_.data(), across_, across);
                break;
            case 3:
                stretch_row<3>(line, row_pixels_.data(), across_, across);
                break;
            default:
                stretch_row<4>(line, row_pixels_.data(), across_, across);
                break;
        }
    }
}

}  // namespace app
