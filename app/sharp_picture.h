#pragma once
// The picture stretched without smoothing into a box of a pixel buffer, and kept up to
// date by redrawing only the cells that changed since the frame drawn last.
#include <cstdint>
#include <vector>

#include "changed_cells.h"
#include "nearest_map.h"
#include "presentation.h"

namespace app {

// 0xRRGGBB pixels, `pitch` pixels from the start of one row to the start of the next.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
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
              NearestAxis::Span across, NearestAxis::Span down) const;

    std::vector<std::uint32_t> drawn_;
    Box box_;
    NearestAxis across_, down_;
};

}  // namespace app
