#pragma once
// Reading a screen state back as a person would: the cursor, and the rows as text.
#include <ostream>
#include <string>

#include "screen_state.h"

namespace screen_text {

struct Cursor {
    int row;
    int column;
    bool operator==(const Cursor&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cursor& c) {
    return out << "(" << c.row << ", " << c.column << ")";
}

inline Cursor cursor(const screen::ScreenState& s) { return {s.row, s.column}; }

// The 80 bytes of a text row.
inline std::string row_text(const screen::ScreenState& s, int row) {
    std::string text;
    for (int column = 1; column <= screen::kColumns; ++column)
        text.push_back(static_cast<char>(s.cell(row, column).code));
    return text;
}

inline std::string row_trimmed(const screen::ScreenState& s, int row) {
    std::string text = row_text(s, row);
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The text screen: each row without its trailing blanks, one line per row, up to the
// last row that shows anything.
inline std::string shown(const screen::ScreenState& s) {
    std::string text;
    std::string blank_rows;
    for (int row = 1; row <= s.rows(); ++row) {
        const std::string line = row_trimmed(s, row) + "\n";
        blank_rows += line;
        if (line != "\n") {
            text += blank_rows;
            blank_rows.clear();
        }
    }
    return text;
}

}  // namespace screen_text
