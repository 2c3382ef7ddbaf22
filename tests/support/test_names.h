#pragma once
// Names for the cases of parameterised tests, spelled from what a case types or holds,
// so that a failing case reads like its row of the table. A test name takes letters,
// digits and underscores only.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_names {

namespace detail {

inline bool is_letter_or_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline std::string word_for(char c) {
    switch (c) {
        case ' ':
            return "blank";
        case '"':
            return "quote";
        case '&':
            return "amp";
        case ',':
            return "comma";
        case '-':
            return "minus";
        case '+':
            return "plus";
        case '.':
            return "point";
        case '\t':
            return "tab";
        case '\b':
            return "backspace";
        case '\r':
            return "enter";
        default: {
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X",
                          static_cast<unsigned>(static_cast<std::uint8_t>(c)));
            return hex;
        }
    }
}

}  // namespace detail

// The bytes of a text spelled out: letters and digits as they are, a run of more than four
// of one as "<it>_times_<count>", every other byte as a word ("minus", "point", "blank",
// "x0A", ...), joined by underscores; "nothing" for an empty text.
inline std::string spelled(std::string_view text) {
    std::vector<std::string> words;
    std::string letters;
    const auto end_letters = [&] {
        if (!letters.empty())
            words.push_back(std::move(letters));
        letters.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (!detail::is_letter_or_digit(c)) {
            end_letters();
            words.push_back(detail::word_for(c));
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        if (run > 4) {
            end_letters();
            words.push_back(std::string(1, c) + "_times_" + std::to_string(run));
        } else {
            letters.append(run, c);
        }
        i += run;
    }
    end_letters();
    if (words.empty())
        return "nothing";
    std::string name = words.front();
    for (std::size_t i = 1; i < words.size(); ++i)
        name += "_" + words[i];
    return name;
}

// The name of a parameterised case whose row of the table carries its own `name`, for
// INSTANTIATE_TEST_SUITE_P: test_names::ByName().
struct ByName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return std::string(info.param.name);
    }
};

// A number spelled from its shortest text that reads back as the same value.
template <typename Number>
std::string spelled_number(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return spelled(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

}  // namespace test_names
