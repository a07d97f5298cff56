/*
 * Gathers error entries in one text and keeps the failure flag in step with it, both reset
 * together.
 */
#include "check_state.h"

#include "text/blank_text.h"

namespace tabulon {

void CheckState::LogCheckError(const std::string& entry) {
    if (isBlank(entry)) {
        return;
    }
    CheckFailed = true;
    CheckErrorText = CheckErrorText.empty() ? entry : CheckErrorText + "\r\r" + entry;
}

void CheckState::ClearCheckErrors() {
    CheckErrorText.clear();
    CheckFailed = false;
}

} // namespace tabulon
