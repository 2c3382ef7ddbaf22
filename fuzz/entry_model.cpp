/*
 * Predicts how entered text is judged: one function takes a line as a single field, the other
 * decides whether a field reads as a number and which. The numeric one scans left to right with
 * one index, refusing at the first thing out of place, then checks digit counts and magnitude, and
 * converts last. The order matters, as the limits work on the pieces that the scan cut out.
 */
#include "entry_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace fuzz {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

NumericModel refused() { return {Verdict::Refused, 0}; }

// "&" forms: the digits as an unsigned 64-bit number.
NumericModel ampersand_field(std::string_view field) {
    if (field.size() == 1)
        return {Verdict::Accepted, 0};
    const char kind = field[1];
    int base = 0;
    std::size_t max_digits = 0;
    if (kind == 'H' || kind == 'h')
        base = 16, max_digits = 16;
    else if (kind == 'O' || kind == 'o')
        base = 8, max_digits = 22;
    else if (kind == 'B' || kind == 'b')
        base = 2, max_digits = 64;
    else
        return refused();
    // No digits at all is accepted: "&H" gives 0. Leading zeros count towards the maximum.
    const std::string_view digits = field.substr(2);
    if (digits.size() > max_digits)
        return refused();
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (is_digit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            return refused();
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // 22 octal digits hold 66 bits: 21 of them fill 63, so the first may only be 0 or 1. A larger
    // one has already wrapped value, which is dropped here.
    if (base == 8 && digits.size() == 22 && digits[0] > '1')
        return refused();
    return {Verdict::Accepted, static_cast<double>(value)};
}

// Compares digits one by one with a reference over as many as both have: <0, 0, >0.
int compare_leading(std::string_view digits, std::string_view reference) {
    // Digits beyond the shorter text do not count: against "17976931", "18" gives 1 but "17" gives
    // 0.
    const std::size_t count = std::min(digits.size(), reference.size());
    for (std::size_t i = 0; i < count; ++i)
        if (digits[i] != reference[i])
            return digits[i] < reference[i] ? -1 : 1;
    return 0;
}

}  // namespace

// Inside quotes a comma is ordinary text, and a missing closing quote takes the rest of the line.
// Text after the closing quote, or a comma outside quotes, means it is not one field.
std::optional<std::string> model_single_field(std::string_view text) {
    if (!text.empty() && text[0] == '"') {
        const std::size_t close = text.find('"', 1);
        if (close == std::string_view::npos)
            return std::string(text.substr(1));
        if (close + 1 != text.size())
            return std::nullopt;
        return std::string(text.substr(1, close - 1));
    }
    if (text.find(',') != std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

NumericModel model_numeric_field(std::string_view field) {
    if (field.empty())
        return {Verdict::Accepted, 0};
    if (field[0] == '&')
        return ampersand_field(field);

    std::size_t i = 0;
    // Reads past the end yield '\0', which matches nothing, so the scans need no bounds checks.
    const auto at = [&](std::size_t k) { return k < field.size() ? field[k] : '\0'; };
    if (at(i) == '-')
        ++i;
    const std::size_t number_start = i;

    // Integer part: a lone 0 (ending the field or followed by "."), or digits from 1-9.
    std::string_view integer_digits;
    // integer_digits stays empty for a lone zero, so "0.5" is handled as ".5" and the zero counts
    // towards no limit. "05" is refused.
    bool lone_zero = false;
    if (at(i) == '0') {
        lone_zero = true;
        ++i;
        if (i != field.size() && at(i) != '.')
            return refused();
    } else if (at(i) >= '1' && at(i) <= '9') {
        const std::size_t start = i;
        while (is_digit(at(i)))
            ++i;
        integer_digits = field.substr(start, i - start);
    }
    bool has_point = false;
    std::string_view fraction;
    if (at(i) == '.') {
        has_point = true;
        const std::size_t start = ++i;
        while (is_digit(at(i)))
            ++i;
        fraction = field.substr(start, i - start);
    }
    if (!lone_zero && integer_digits.empty() && !has_point && i != field.size())
        return refused();  // neither an integer part nor a point, and not the lone "-"

    // With only zeros in the fraction the search finds nothing, and min turns that into the
    // fraction's size.
    const std::size_t leading_zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
    const bool significant = !integer_digits.empty() || leading_zeros < fraction.size();

    bool exponent_negative = false;
    std::string_view exponent_digits;
    std::size_t letter = std::string_view::npos;
    const char c = at(i);
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        // "5E3", "5.0E3" and ".5E3" pass; "5.E3", "0E5" and "0.0E5" do not.
        const bool after_integer = !integer_digits.empty() && !has_point;
        const bool after_fraction = !fraction.empty() && significant;
        if (!after_integer && !after_fraction)
            return refused();
        letter = i++;
        if (at(i) == '-' || at(i) == '+')
            exponent_negative = field[i++] == '-';
        const std::size_t start = i;
        while (is_digit(at(i)))
            ++i;
        exponent_digits = field.substr(start, i - start);
        // A single 0 is a valid exponent, "05" is not, and none at all ("5E", "5E+") passes.
        if (exponent_digits.size() > 1 && exponent_digits[0] == '0')
            return refused();
    }
    if (i != field.size())
        return refused();

    // Limits.
    bool open_question = false;
    // A fraction of exactly "0" is left out of the 16-digit count. If the integer part alone is
    // over 16 digits, as in a 17-digit number with ".0", the verdict becomes Either.
    const bool fraction_counts = !(fraction.size() == 1 && fraction[0] == '0');
    if (!fraction.empty()) {
        if (!integer_digits.empty()) {
            const std::size_t counted =
                integer_digits.size() + (fraction_counts ? fraction.size() : 0);
            if (counted > 16) {
                if (fraction_counts)
                    return refused();
                open_question = true;
            }
        } else if (fraction.size() - leading_zeros > 16) {
            return refused();
        }
    }
    if (leading_zeros > 322)
        return refused();
    if (significant) {
        long long exponent = 0;
        // The cap keeps a long run of exponent digits from overflowing.
        for (char d : exponent_digits)
            exponent = std::min(exponent * 10 + (d - '0'), 1'000'000LL);
        if (exponent_negative)
            exponent = -exponent;
        // Reads the number as 0.ddd times a power of ten: "123E5" gives 3 + 5 = 8, ".00123" gives
        // -2. In this form the largest double has magnitude 309 and the smallest -323, so only
        // those two need their digits compared.
        const long long p = !integer_digits.empty() ? static_cast<long long>(integer_digits.size())
                                                    : -static_cast<long long>(leading_zeros);
        const long long magnitude = p + exponent;
        if (magnitude < -323 || magnitude > 309)
            return refused();
        std::string digits(integer_digits);
        digits += fraction;
        // Drops the fraction's leading zeros, already counted in p, so that the comparison starts
        // at the first significant digit. "1.8E308" is then refused at magnitude 309, while
        // "1.7E308" passes.
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (magnitude == 309 && compare_leading(digits, "17976931") > 0)
            return refused();
        if (magnitude == -323 && compare_leading(digits, "4940656") < 0)
            return refused();
    }

    // Value: the standard conversion of the part before an exponent without digits.
    std::string number(field.substr(
        0, letter == std::string_view::npos || !exponent_digits.empty() ? field.size() : letter));
    // strtod knows no D exponent.
    for (char& d : number)
        if (d == 'D' || d == 'd')
            d = 'E';
    double value = 0;
    // A lone "-", "." or "-." holds no digits and keeps the value 0.
    if (number.size() > number_start && number != "-." && number != ".")
        value = std::strtod(number.c_str(), nullptr);
    // The limits let through a few texts just above the largest double; their nearest
    // double is that largest one, not an infinity.
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    return {open_question ? Verdict::Either : Verdict::Accepted, value};
}

}  // namespace fuzz
