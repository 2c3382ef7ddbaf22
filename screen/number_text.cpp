// Number-to-text: the shortest decimal of a value at a fixed number of significant
// digits, in plain notation while that stays compact, otherwise with an exponent.
// Every digit comes from the C library's correctly rounded conversions, so the text
// is a function of the exact binary value.
#include "number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace screen {
namespace {

// The digits of an "% .NE" conversion: the sign position, the significant digits
// and the power of ten of the first one.
struct Digits {
    char sign;
    std::string digits;
    int exponent;
};

Digits scientific_digits(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "% .*E", decimals, x);
    // Layout: sign, d1, '.', d2..., 'E', exponent.
    Digits result{text[0], std::string(1, text[1]), 0};
    const char* p = text + 3;
    while (*p != 'E')
        result.digits.push_back(*p++);
    result.exponent = std::atoi(p + 1);
    return result;
}

// Infinities and NaN: the sign position, then the word; a NaN shows no sign.
std::string non_finite_text(double x) {
    if (std::isnan(x))
        return " NAN";
    return x < 0 ? "-INF" : " INF";
}

// Lays out x from its significant digits d: plain notation while the power of ten e
// is at most plain_max_exponent and e - n (n digits without trailing zeros) is at
// least plain_min_low, otherwise scientific with exponent_letter.
std::string layout(double x, Digits d, int plain_max_exponent, int plain_min_low,
                   char exponent_letter) {
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return " 0";  // a zero, of either sign
    const int n = static_cast<int>(last) + 1;
    const int e = d.exponent;

    if (e <= plain_max_exponent && e - n >= plain_min_low) {
        const int decimals = n - e - 1 > 0 ? n - e - 1 : 0;
        char text[64];
        std::snprintf(text, sizeof text, "% .*f", decimals, x);
        std::string plain = text;
        if (plain.compare(1, 2, "0.") == 0)
            plain.erase(1, 1);  // " 0.5" shows as " .5"
        return plain;
    }

    std::string text(1, d.sign);
    text += d.digits[0];
    if (n > 1) {
        text += '.';
        text.append(d.digits, 1, n - 1);
    }
    text += exponent_letter;
    text += e < 0 ? '-' : '+';
    const int magnitude = std::abs(e);  // at least two digits
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::string format_double(double x) {
    if (!std::isfinite(x))
        return non_finite_text(x);
    Digits d = scientific_digits(x, 15);
    // A 16th digit of 9 is a binary value just below a shorter decimal: show that
    // decimal at 15 digits instead.
    if (d.digits.back() == '9') {
        d = scientific_digits(x, 14);
        d.digits.push_back('0');
    }
    return layout(x, d, 15, -17, 'D');
}

std::string format_single(float x) {
    const double value = x;  // exact
    if (!std::isfinite(value))
        return non_finite_text(value);
    return layout(value, scientific_digits(value, 6), 6, -8, 'E');
}

}  // namespace screen
