#pragma once

#include "today_date_text.h"

namespace tabulon {

// The system locale's short date format, as Qt read it at start-up.
class QtTodayDateText final : public TodayDateText {
public:
    std::string today() override;
};

} // namespace tabulon
