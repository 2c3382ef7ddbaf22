// STUB: the seconds-since-midnight timer (to be written).
#include "facility.h"

namespace screen {

float Facility::read_timer() {
    if (error_pending()) return 0;
    return static_cast<float>(host_.time_of_day_ms() / 1000.0);
}

}  // namespace screen
