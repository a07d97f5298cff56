#pragma once

#include <string>

namespace tabulon {

// Today's date in the user's short date format. Texts are only compared, never parsed.
class TodayDateText {
public:
    virtual ~TodayDateText() = default;
    // Taken afresh at every call. Never throws.
    virtual std::string today() = 0;
};

} // namespace tabulon
