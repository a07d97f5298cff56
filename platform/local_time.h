#pragma once

#include <ctime>

namespace tabulon {

// The local time of `time`, as the C library of each system gives it thread-safely; false when
// it can't be had.
bool toLocalTime(std::time_t time, std::tm& local);

} // namespace tabulon
