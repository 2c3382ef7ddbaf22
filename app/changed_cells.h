#pragma once
// Which cells differ between two logical frames of the same size (640 pixels wide,
// 0xRRGGBB): the 8 x 16 cells of the text grid, which cut the graphics screen as well.
#include <cstdint>
#include <vector>

namespace app {

// The cells [first_column, end_column) of one cell row, all counted from 0.
struct CellRun {
    int row = 0;
    int first_column = 0, end_column = 0;
    bool operator==(const CellRun&) const = default;
};

// The runs of neighbouring cells that changed, row by row and left to right.
std::vector<CellRun> changed_cells(const std::vector<std::uint32_t>& before,
                                   const std::vector<std::uint32_t>& after);

}  // namespace app
