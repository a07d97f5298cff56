#include "windows_today_date_text.h"

#include "platform/wide_text_windows.h"

#include <windows.h>

namespace tabulon {

std::string WindowsTodayDateText::today() {
    wchar_t text[128] = {};
    if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 128,
                        nullptr) == 0) {
        return {};
    }
    return utf8FromWide(text);
}

} // namespace tabulon
