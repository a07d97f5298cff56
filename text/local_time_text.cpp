/*
 * Converts a moment through the C library and formats it in a fixed buffer.
 */
#include "local_time_text.h"

namespace tabulon {

bool toLocalTime(std::time_t moment, std::tm& local) {
#ifdef _WIN32
    return localtime_s(&local, &moment) == 0;
#else
    return localtime_r(&moment, &local) != nullptr;
#endif
}

std::string localTimeText(std::time_t moment, const char* format) {
    std::tm local{};
    char text[64];
    // strftime() returns 0 when the text and its terminator exceed the buffer.
    if (!toLocalTime(moment, local) || std::strftime(text, sizeof text, format, &local) == 0) {
        return std::to_string(moment);
    }
    return text;
}

} // namespace tabulon
