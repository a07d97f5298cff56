/*
 * Converts to local time through calls that differ in argument order and success value.
 */
#include "local_time.h"

namespace tabulon {

bool toLocalTime(std::time_t time, std::tm& local) {
#ifdef _WIN32
    return localtime_s(&local, &time) == 0;
#else
    return localtime_r(&time, &local) != nullptr;
#endif
}

} // namespace tabulon
