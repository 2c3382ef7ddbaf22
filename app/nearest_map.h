#pragma once
// The nearest-neighbour stretch of the picture: the source pixel that each target pixel
// shows. The whole picture and every cell drawn on its own use this one mapping, so that
// redrawing a cell leaves exactly the pixels a whole redraw would.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

// The source pixel under the centre of target pixel `target`, when source_length pixels
// are stretched over target_length.
constexpr int nearest_source(int target, int source_length, int target_length) {
    return static_cast<int>((2 * static_cast<std::int64_t>(target) + 1) * source_length /
                            (2 * static_cast<std::int64_t>(target_length)));
}

// One axis of the stretch, worked out once for every target pixel.
class NearestAxis {
public:
    NearestAxis() = default;
    NearestAxis(int source_length, int target_length);

    int target_length() const { return static_cast<int>(sources_.size()); }
    int source_of(int target) const { return sources_[static_cast<std::size_t>(target)]; }

    // The target pixels [first, end) that show the source pixels [source_first,
    // source_end); empty where a shrinking stretch skips them all.
    struct Span {
        int first = 0, end = 0;
    };
    Span targets_of(int source_first, int source_end) const;

private:
    std::vector<int> sources_;
};

}  // namespace app
