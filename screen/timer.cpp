// The seconds-since-midnight timer, in the steps of the PC's 18.2 Hz clock tick.
#include <cmath>

#include "facility.h"

namespace screen {

float Facility::read_timer() {
    if (error_pending())
        return 0;
    const double ms = static_cast<double>(host_.time_of_day_ms());
    const double ticks = (ms / 1000) * 18.2;
    // The default rounding mode takes halves to the even neighbour.
    const double step = std::nearbyint(ticks);
    return static_cast<float>(step / 18.2);
}

}  // namespace screen
