#pragma once
// The texts of the error report and the messages of the errors it can show.
#include <string>
#include <string_view>

namespace screen {

inline constexpr int kErrorReturnWithoutCall = 3;
inline constexpr int kErrorIllegalFunctionCall = 5;

// The message of an error code, as the error report shows it.
std::string error_message(int code);

struct ErrorReportText {
    std::string title;
    std::string message;
};

// The report of error `code` raised in `statement` of the program started under
// `program_name` (its file name, without the folder).
ErrorReportText error_report_text(int code, unsigned statement, std::string_view program_name);

}  // namespace screen
