/*
 * Turns an exception that escapes an action into an error box, leaving the caller just true or
 * false.
 */
#include "error_report.h"

#include "text/translatable.h"

#include <exception>

namespace tabulon {

std::string errorReportText(const std::string& message) {
    // The cast keeps a trailing UTF-8 byte above '.'; as a signed char it would be negative.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

bool runGuarded(Messages& messages, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        messages.error(errorReportText(messages.shown(reasonOf(e))));
    } catch (...) {
        messages.error(TABULON_TR("tabulon", "Unknown error."));
    }
    return false;
}

} // namespace tabulon
