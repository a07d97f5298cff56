#include "kept_aside.h"

#include "database_move.h"
#include "text/local_time_text.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace tabulon {

namespace {

constexpr const char* kBackupInfix = ".bak-";

} // namespace

void keepAside(const std::string& path, const std::string& why) {
    const std::string base =
        path + kBackupInfix + localTimeText(std::time(nullptr), "%Y%m%d-%H%M%S");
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
