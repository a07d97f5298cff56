#include "local_time_text.h"

namespace tabulon {

std::string localTimeText(std::time_t moment, const char* format) {
    std::tm local{};
    char text[64];
    if (::localtime_r(&moment, &local) == nullptr ||
        std::strftime(text, sizeof text, format, &local) == 0) {
        return std::to_string(moment);
    }
    return text;
}

} // namespace tabulon
