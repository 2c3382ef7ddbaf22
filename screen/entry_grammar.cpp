// STUB: validation of entry texts (to be written).
#include "entry_grammar.h"

namespace screen {

std::optional<std::string_view> single_field(std::string_view entry_text) { return entry_text; }
std::optional<double> numeric_field_value(std::string_view) { return 0.0; }

}  // namespace screen
