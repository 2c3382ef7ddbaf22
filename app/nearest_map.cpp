#include "nearest_map.h"

#include <algorithm>
#include <cstddef>

namespace app {

NearestAxis::NearestAxis(int source_length, int target_length)
    : sources_(static_cast<std::size_t>(std::max(target_length, 0))) {
    for (int target = 0; target < target_length; ++target)
        sources_[static_cast<std::size_t>(target)] =
            nearest_source(target, source_length, target_length);
}

NearestAxis::Span NearestAxis::targets_of(int source_first, int source_end) const {
    // The mapping never goes back, so the targets of a source range are one run.
    const auto first = std::lower_bound(sources_.begin(), sources_.end(), source_first);
    const auto end = std::lower_bound(first, sources_.end(), source_end);
    return {static_cast<int>(first - sources_.begin()), static_cast<int>(end - sources_.begin())};
}

}  // namespace app
