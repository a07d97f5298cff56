#pragma once

#include "today_date_text.h"

namespace tabulon {

// Today in the user's short date format, as GetDateFormatEx writes it.
class WindowsTodayDateText final : public TodayDateText {
public:
    std::string today() override;
};

} // namespace tabulon
