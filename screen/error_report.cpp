// The error report's texts, built whole, so that a long program name is never cut.
#include "error_report.h"

#include <utility>

namespace screen {

std::string error_message(int code) {
    switch (code) {
        case kErrorReturnWithoutCall:
            return "Return without a call";
        case kErrorIllegalFunctionCall:
            return "Illegal function call";
        default:
            return "Unprintable error";
    }
}

ErrorReportText error_report_text(int code, unsigned statement, std::string_view program_name) {
    // Every statement, those of the routines included, belongs to the main module.
    std::string message = "Line: " + std::to_string(statement) + " (in main module)\n" +
                          error_message(code) + "\nContinue?";
    std::string title = "Unhandled Error #" + std::to_string(static_cast<unsigned>(code)) + " - ";
    title += program_name;
    return {std::move(title), std::move(message)};
}

}  // namespace screen
