/*
 * Finds the cells that differ between two frames by comparing pixels, a whole cell row at once and
 * then cell by cell, and joins changed neighbours into runs. The row count comes from the second
 * frame alone, so the first must be at least as large.
 */
#include "changed_cells.h"

#include <algorithm>
#include <cstddef>

#include "screen_state.h"

namespace app {

namespace {

using screen::kCellHeight;
using screen::kCellWidth;
using screen::kColumns;
using screen::kPixelWidth;

bool cell_differs(const std::uint32_t* before, const std::uint32_t* after) {
    for (int y = 0; y < kCellHeight; ++y, before += kPixelWidth, after += kPixelWidth)
        if (!std::equal(before, before + kCellWidth, after))
            return true;
    return false;
}

}  // namespace

std::vector<CellRun> changed_cells(const std::vector<std::uint32_t>& before,
                                   const std::vector<std::uint32_t>& after) {
    std::vector<CellRun> runs;
    const int rows = static_cast<int>(after.size() / kPixelWidth) / kCellHeight;
    for (int row = 0; row < rows; ++row) {
        const std::size_t row_start = static_cast<std::size_t>(row) * kCellHeight * kPixelWidth;
        // Most rows are unchanged: one comparison of the whole band settles them.
        const auto band = before.begin() + static_cast<std::ptrdiff_t>(row_start);
        if (std::equal(band, band + kCellHeight * kPixelWidth,
                       after.begin() + static_cast<std::ptrdiff_t>(row_start)))
            continue;
        int run_start = -1;
        // The loop goes one step past the last column, where nothing counts as changed, so that a
        // run reaching the right edge is closed too. With changes in columns 3 and 4, the run
        // opens at 3 and closes at 5, giving [3, 5).
        for (int column = 0; column <= kColumns; ++column) {
            const std::size_t at = row_start + static_cast<std::size_t>(column) * kCellWidth;
            const bool changed =
                column < kColumns && cell_differs(before.data() + at, after.data() + at);
            if (changed && run_start < 0)
                run_start = column;
            if (!changed && run_start >= 0) {
                runs.push_back({row, run_start, column});
                run_start = -1;
            }
        }
    }
    return runs;
}

}  // namespace app
