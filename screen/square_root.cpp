// STUB: the facility's square root (to be written).
#include <cmath>

#include "facility.h"

namespace screen {

double Facility::checked_square_root(double q) {
    if (q < 0) {
        raise_error(kErrorIllegalFunctionCall);
        return 0.0;
    }
    return static_cast<double>(std::sqrt(static_cast<long double>(q)));
}

}  // namespace screen
