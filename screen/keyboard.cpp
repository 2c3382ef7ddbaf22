// STUB: the key poll and line input (to be written).
#include "facility.h"

namespace screen {

std::string Facility::poll_key() {
    if (error_pending()) return "";
    if (auto key = take_key()) return key->text();
    host_.waiting_for_key();
    return "";
}

void Facility::read_input_line(double& target) { target = 0; }
void Facility::read_input_line(std::string& target) { target.clear(); }

}  // namespace screen
