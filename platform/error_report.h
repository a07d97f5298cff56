#pragma once

#include "messages.h"

#include <functional>
#include <string>

namespace tabulon {

// The general error report's text: a "." is added when the last character sorts after ".".
std::string errorReportText(const std::string& message);

// Runs an action; an exception that escapes it ends the action and is shown as the general
// error report. Returns whether the action ran to its end.
bool runGuarded(Messages& messages, const std::function<void()>& action);

} // namespace tabulon
