#pragma once
// The picture stretched without smoothing into a box of a pixel buffer, and kept up to
// date by redrawing only the cells that changed since the frame drawn last.
#include <cstdint>
#include <vector>

#include "changed_cells.h"
#include "nearest_map.h"
#include "pixel_format.h"
#include "presentation.h"

namespace app {

// Pixels of the mapping's layout, `pitch` bytes from the start of one row to the start of
// the next.
struct PixelBuffer {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    const PixelMapping* mapping = nullptr;
};

class SharpPicture {
public:
    // Draws the logical frame (640 pixels wide) stretched over box, which lies within
    // the buffer, and black around it.
    void redraw(const std::vector<std::uint32_t>& frame, const PixelBuffer& buffer, const Box& box);
    // Draws the cells in which the frame differs from the one drawn last, into the same
    // box of the same buffer; returns the rectangles of the buffer it drew (none when
    // nothing changed). A frame of another size is drawn whole.
    std::vector<Box> update(const std::vector<std::uint32_t>& frame, const PixelBuffer& buffer);

private:
    // Takes the run's cells of the frame into drawn_.
    void remember(const std::vector<std::uint32_t>& frame, const CellRun& run);
    void draw(const std::vector<std::uint32_t>& frame, const PixelBuffer& buffer,
              NearestAxis::Span across, NearestAxis::Span down);

    std::vector<std::uint32_t> drawn_;
    std::vector<std::uint32_t> row_pixels_;  // one row of the frame as pixel values
    Box box_;
    NearestAxis across_, down_;
};

}  // namespace app
