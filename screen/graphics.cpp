// STUB: viewport rectangles and lines of the graphics screen (to be written).
#include <cmath>

#include "facility.h"

namespace screen {

void Facility::set_viewport(int, int, int, int, std::optional<int>, std::optional<int>) {}
void Facility::draw_line(float, float, float, float, int) {}
int round_to_integer(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace screen
