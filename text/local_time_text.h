#pragma once

#include <ctime>
#include <string>

namespace tabulon {

// The moment in local time, as each system's C library gives it thread-safely; false when it
// can't be converted.
bool toLocalTime(std::time_t moment, std::tm& local);

// The moment in local time, formatted by strftime() with `format`; the seconds since 1970 as a
// number when the time can't be converted or formatted.
std::string localTimeText(std::time_t moment, const char* format);

} // namespace tabulon
