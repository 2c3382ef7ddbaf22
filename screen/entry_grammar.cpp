// Validation of entry texts: the field rules shared by every target, and the grammar
// and limits of a number typed into a double target.
#include "entry_grammar.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace screen {

std::optional<std::string_view> single_field(std::string_view entry_text) {
    if (entry_text.starts_with('"')) {
        const std::string_view inside = entry_text.substr(1);
        const auto closing = inside.find('"');
        if (closing == std::string_view::npos)
            return inside;
        // Nothing may follow the closing quote, not even a comma.
        if (closing + 1 != inside.size())
            return std::nullopt;
        return inside.substr(0, closing);
    }
    // Without an opening quote a comma would start a second field.
    if (entry_text.find(',') != std::string_view::npos)
        return std::nullopt;
    return entry_text;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_value(char c) {
    if (is_digit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "&" alone, "&H", "&O" or "&B" with digits: an unsigned 64-bit value.
std::optional<double> radix_field_value(std::string_view field) {
    if (field.size() == 1)
        return 0.0;
    int radix = 0;
    std::size_t max_digits = 0;
    switch (field[1]) {
        case 'H':
        case 'h':
            radix = 16, max_digits = 16;
            break;
        case 'O':
        case 'o':
            radix = 8, max_digits = 22;
            break;
        case 'B':
        case 'b':
            radix = 2, max_digits = 64;
            break;
        default:
            return std::nullopt;
    }
    const std::string_view digits = field.substr(2);
    if (digits.size() > max_digits)
        return std::nullopt;
    // 22 octal digits carry 66 bits: only a leading 0 or 1 keeps them within 64.
    if (radix == 8 && digits.size() == 22 && digits[0] > '1')
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = digit_value(c);
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    }
    return static_cast<double>(value);
}

struct DecimalParts {
    bool negative = false;
    std::string_view integer_digits;  // empty, or beginning with 1 to 9
    bool has_point = false;
    std::string_view fraction_digits;
    bool exponent_negative = false;
    std::string_view exponent_digits;
};

bool has_nonzero_digit(std::string_view digits) {
    return digits.find_first_not_of('0') != std::string_view::npos;
}

// Splits a decimal field into its parts, or nothing when its shape is refused.
std::optional<DecimalParts> split_decimal(std::string_view field) {
    DecimalParts parts;
    std::size_t pos = 0;
    const auto at = [&](std::size_t i) { return i < field.size() ? field[i] : '\0'; };
    if (at(pos) == '-')
        parts.negative = true, ++pos;

    bool integer_part = false;
    if (at(pos) == '0') {
        // A lone zero, which only a point may follow; it is not a significant digit.
        integer_part = true;
        ++pos;
        if (pos != field.size() && at(pos) != '.')
            return std::nullopt;
    } else {
        const std::size_t start = pos;
        while (is_digit(at(pos)))
            ++pos;
        parts.integer_digits = field.substr(start, pos - start);
        integer_part = !parts.integer_digits.empty();
    }

    if (at(pos) == '.') {
        parts.has_point = true;
        const std::size_t start = ++pos;
        while (is_digit(at(pos)))
            ++pos;
        parts.fraction_digits = field.substr(start, pos - start);
    }
    // Only "-" may stand without both an integer part and a point.
    if (!integer_part && !parts.has_point)
        return pos == field.size() ? std::optional{parts} : std::nullopt;

    const char letter = at(pos);
    if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
        const bool after_integer_digits = !parts.has_point && !parts.integer_digits.empty();
        const bool after_significant_fraction =
            !parts.fraction_digits.empty() &&
            (!parts.integer_digits.empty() || has_nonzero_digit(parts.fraction_digits));
        if (!after_integer_digits && !after_significant_fraction)
            return std::nullopt;
        ++pos;
        if (at(pos) == '-' || at(pos) == '+')
            parts.exponent_negative = at(pos) == '-', ++pos;
        const std::size_t start = pos;
        while (is_digit(at(pos)))
            ++pos;
        parts.exponent_digits = field.substr(start, pos - start);
        if (parts.exponent_digits.size() > 1 && parts.exponent_digits[0] == '0')
            return std::nullopt;
    }
    if (pos != field.size())
        return std::nullopt;
    return parts;
}

std::size_t leading_zeros(std::string_view digits) {
    return std::min(digits.find_first_not_of('0'), digits.size());
}

// The exponent as typed, held far beyond any accepted magnitude without overflowing.
long exponent_value(const DecimalParts& parts) {
    long value = 0;
    for (char c : parts.exponent_digits)
        value = std::min(value * 10 + (c - '0'), 1'000'000L);
    return parts.exponent_negative ? -value : value;
}

// Whether the significant digits, compared one by one with the reference over at most
// its length, break the bound at their first difference.
bool beyond(std::string_view digits, std::string_view reference, bool above) {
    const std::size_t count = std::min(digits.size(), reference.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (digits[i] != reference[i])
            return above ? digits[i] > reference[i] : digits[i] < reference[i];
    }
    return false;
}

bool within_limits(const DecimalParts& parts) {
    const std::size_t integer_count = parts.integer_digits.size();
    const std::size_t fraction_zeros = leading_zeros(parts.fraction_digits);
    // A lone "0" after the point does not count as a fraction digit.
    const bool fraction_counts = !parts.fraction_digits.empty() && parts.fraction_digits != "0";
    if (fraction_counts) {
        const std::size_t counted = integer_count > 0
                                        ? integer_count + parts.fraction_digits.size()
                                        : parts.fraction_digits.size() - fraction_zeros;
        if (counted > 16)
            return false;
    }
    if (fraction_zeros > 322)
        return false;

    if (!has_nonzero_digit(parts.integer_digits) && !has_nonzero_digit(parts.fraction_digits))
        return true;
    // The decimal exponent of the number written as 0.ddd times a power of ten.
    const long position =
        integer_count > 0 ? static_cast<long>(integer_count) : -static_cast<long>(fraction_zeros);
    const long magnitude = position + exponent_value(parts);
    if (magnitude < -323 || magnitude > 309)
        return false;

    std::string significant(parts.integer_digits);
    significant +=
        integer_count > 0 ? parts.fraction_digits : parts.fraction_digits.substr(fraction_zeros);
    // At the edges, the leading digits of the largest and the smallest positive double.
    if (magnitude == 309 && beyond(significant, "17976931", true))
        return false;
    if (magnitude == -323 && beyond(significant, "4940656", false))
        return false;
    return true;
}

double decimal_value(const DecimalParts& parts) {
    if (!has_nonzero_digit(parts.integer_digits) && !has_nonzero_digit(parts.fraction_digits))
        return 0.0;
    std::string text;
    if (parts.negative)
        text += '-';
    text += parts.integer_digits.empty() ? std::string_view("0") : parts.integer_digits;
    text += '.';
    text += parts.fraction_digits;
    // A field that stops after the exponent letter or its sign has the value before it.
    if (!parts.exponent_digits.empty()) {
        text += parts.exponent_negative ? "e-" : "e";
        text += parts.exponent_digits;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Only digits past those the limits compare can get here, just above the largest
        // double: the nearest finite double is that largest one.
        value = std::numeric_limits<double>::max();
        if (parts.negative)
            value = -value;
    }
    return value;
}

}  // namespace

std::optional<double> numeric_field_value(std::string_view field) {
    if (field.empty())
        return 0.0;
    if (field[0] == '&')
        return radix_field_value(field);
    const auto parts = split_decimal(field);
    if (!parts || !within_limits(*parts))
        return std::nullopt;
    return decimal_value(*parts);
}

}  // namespace screen
