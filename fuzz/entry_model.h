#pragma once
// A second, independent reading of the entry rules, written from the rules alone, to
// cross-check the facility's grammar under fuzzing.
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The field of an entry text without its quotes, or nothing when the text is refused.
std::optional<std::string> model_single_field(std::string_view text);

enum class Verdict { Accepted, Refused, Either };

struct NumericModel {
    Verdict verdict = Verdict::Refused;
    double value = 0;  // when accepted
};

// The verdict on a field for a double target and its value. `Either` marks the few
// texts the rules leave open (a lone 0 fraction after more than 16 integer digits).
NumericModel model_numeric_field(std::string_view field);

}  // namespace fuzz
