// format_double and format_single on arbitrary bit patterns: the text reads back as the
// value rounded to the shown digits, and it has the shape the user expects (sign
// position, no needless zeros, the exponent's letter, sign and width). The expected
// digits come from std::to_chars, a conversion of its own apart from the C library's
// printf that the implementation uses.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "number_text.h"

namespace {

struct Rounded {
    std::string digits;  // the significant digits without trailing zeros ("" for zero)
    int exponent = 0;    // the power of ten of the first digit
    std::string text;    // the rounding in scientific notation, for strtod
};

// Finite x rounded to `digits` significant digits.
Rounded round_to_digits(double x, int digits) {
    char buffer[64];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer - 1, x,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    *end = '\0';  // for atoi below
    Rounded r;
    r.text.assign(buffer, end);
    const char* p = buffer + (buffer[0] == '-');
    for (; *p != 'e'; ++p)
        if (*p != '.')
            r.digits.push_back(*p);
    r.exponent = std::atoi(p + 1);
    return r;
}

// The plain notation of significant digits whose first stands for 10^exponent: the sign
// position, the whole part (none below 1, padded with zeros above the digits), then a
// point and the rest of the digits if any are left.
std::string plain_text(bool negative, const std::string& digits, int exponent) {
    std::string text(1, negative ? '-' : ' ');
    if (exponent < 0)
        return text + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// x (of fewer than 17 whole digits) rounded to a whole number, halves to even, after the
// sign position.
std::string whole_text(double x) {
    const auto whole = static_cast<long long>(std::nearbyint(std::fabs(x)));
    return (x < 0 ? "-" : " ") + std::to_string(whole);
}

struct Rules {
    const char* name;
    int digits;      // significant digits shown
    bool nine_rule;  // a last digit 9 takes one digit less
    int plain_max_exponent;
    int plain_min_exponent_less_n;
    char letter;
};

constexpr Rules kDouble{"format_double", 16, true, 15, -17, 'D'};
constexpr Rules kSingle{"format_single", 7, false, 6, -8, 'E'};

void check_text(const Rules& rules, double x, const std::string& text) {
    const char* name = rules.name;
    if (std::isnan(x)) {
        FUZZ_CHECK(text == " NAN", "%s(NaN) is [%s]", name, text.c_str());
        return;
    }
    if (std::isinf(x)) {
        FUZZ_CHECK(text == (x < 0 ? "-INF" : " INF"), "%s(%g) is [%s]", name, x, text.c_str());
        return;
    }
    Rounded r = round_to_digits(x, rules.digits);
    if (rules.nine_rule && r.digits.back() == '9')
        r = round_to_digits(x, rules.digits - 1);
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    const int n = static_cast<int>(r.digits.size());

    if (n == 0) {
        FUZZ_CHECK(text == " 0", "%s(%g) is [%s], expected [ 0]", name, x, text.c_str());
        return;
    }
    FUZZ_CHECK(text.size() >= 2 && text[0] == (x < 0 ? '-' : ' '),
               "%s(%.17g) is [%s]: wrong sign position", name, x, text.c_str());

    // The mantissa and the exponent part.
    const std::size_t letter = text.find(rules.letter);
    const std::string mantissa =
        text.substr(1, letter == std::string::npos ? std::string::npos : letter - 1);
    FUZZ_CHECK(!mantissa.empty() &&
                   mantissa.find_first_not_of("0123456789.") == std::string::npos &&
                   mantissa.find('.') == mantissa.rfind('.'),
               "%s(%.17g) is [%s]: bad mantissa", name, x, text.c_str());
    FUZZ_CHECK(mantissa[0] != '0', "%s(%.17g) is [%s]: a leading zero", name, x, text.c_str());
    if (mantissa.find('.') != std::string::npos)
        FUZZ_CHECK(mantissa.back() != '0' && mantissa.back() != '.',
                   "%s(%.17g) is [%s]: trailing zeros", name, x, text.c_str());

    const bool plain =
        r.exponent <= rules.plain_max_exponent && r.exponent - n >= rules.plain_min_exponent_less_n;
    const int decimals = n - r.exponent - 1;
    if (plain) {
        // The n digits around the point. When the rounding ends in zeros before the point
        // the text is the value rounded to a whole number: the same digits, or the value's
        // own last digit where the rounding dropped a 16th digit of 9.
        const std::string expected =
            decimals < 0 ? whole_text(x) : plain_text(x < 0, r.digits, r.exponent);
        FUZZ_CHECK(text == expected, "%s(%.17g) is [%s], expected [%s]", name, x, text.c_str(),
                   expected.c_str());
    } else {
        FUZZ_CHECK(letter != std::string::npos, "%s(%.17g) is [%s], expected scientific notation",
                   name, x, text.c_str());
        const std::string exponent = text.substr(letter + 1);
        const int magnitude = std::abs(r.exponent);
        const std::size_t width = magnitude >= 100 ? 3 : 2;
        FUZZ_CHECK(exponent.size() == width + 1 && exponent[0] == (r.exponent < 0 ? '-' : '+') &&
                       exponent.find_first_not_of("0123456789", 1) == std::string::npos &&
                       std::atoi(exponent.c_str() + 1) == magnitude,
                   "%s(%.17g) is [%s]: bad exponent", name, x, text.c_str());
        FUZZ_CHECK(mantissa.size() == 1 || mantissa[1] == '.',
                   "%s(%.17g) is [%s]: mantissa not d.ddd", name, x, text.c_str());
        std::string shown;
        for (char c : mantissa)
            if (c != '.')
                shown.push_back(c);
        FUZZ_CHECK(shown == r.digits, "%s(%.17g) is [%s], expected the digits %s", name, x,
                   text.c_str(), r.digits.c_str());
    }
    if (plain && decimals < 0)
        return;  // shows the whole number, more digits than the rounding has

    // Read back, the text is the value rounded to the shown digits.
    std::string readable = text;
    if (letter != std::string::npos)
        readable[letter] = 'E';
    if (readable[1] == '.')
        readable.insert(1, "0");
    const double read = std::strtod(readable.c_str(), nullptr);
    const double expected = std::strtod(r.text.c_str(), nullptr);
    FUZZ_CHECK(read == expected, "%s(%.17g) is [%s], which reads back as %.17g, not %.17g", name, x,
               text.c_str(), read, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        check_text(kDouble, x, screen::format_double(x));
    }
    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data + (size >= 12 ? 8 : 0), sizeof f);
        check_text(kSingle, f, screen::format_single(f));
    }
    return 0;
}
