#pragma once
// Validation of the text of an open entry, and its value.
#include <optional>
#include <string_view>

namespace screen {

// The field of an entry text with its quotes removed, or nothing when the text is
// not valid as one field (a comma outside quotes, a byte after a closing quote).
std::optional<std::string_view> single_field(std::string_view entry_text);

// The value of a field for a double target, or nothing when the field is refused.
std::optional<double> numeric_field_value(std::string_view field);

}  // namespace screen
