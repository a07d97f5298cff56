#include "kept_aside.h"

#include "database_move.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace tabulon {

namespace {

constexpr const char* kBackupInfix = ".bak-";

// "20240131-235959", the local time of a backup's name.
std::string timeStamp(std::time_t now) {
    std::tm local{};
    char text[32];
    if (::localtime_r(&now, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) {
        return std::to_string(now);
    }
    return text;
}

} // namespace

void keepAside(const std::string& path, const std::string& why) {
    const std::string base = path + kBackupInfix + timeStamp(std::time(nullptr));
    std::string backup = base;
    for (int attempt = 2;; ++attempt) {
        const int error = renameNoReplace(path, backup);
        if (error == 0) {
            return;
        }
        if (error != EEXIST || attempt > 1000) {
            throw std::runtime_error(why + ". Cannot rename it to \"" + backup + "\". " +
                                     std::strerror(error));
        }
        backup = base + "-" + std::to_string(attempt);
    }
}

} // namespace tabulon
