/*
 * Moves a file out of the way under a time-stamped name, trying numbered names until one is free.
 */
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

void keepAside(const std::string& path, const MarkedText& why) {
    // Computed once, so that the numbered names share one time stamp.
    const std::string base =
        path + kBackupInfix + localTimeText(std::time(nullptr), "%Y%m%d-%H%M%S");
    std::string backup = base;
    for (int attempt = 2;; ++attempt) {
        const int error = renameNoReplace(path, backup);
        if (error == 0) {
            return;
        }
        // Only a taken name is worth another try; the last one tried ends in "-1000".
        if (error != EEXIST || attempt > 1000) {
            throw MarkedError(
                MarkedText::pattern(TABULON_TR("tabulon", "%1. Cannot rename it to \"%2\". %3"),
                                    {why, backup, std::strerror(error)}));
        }
        backup = base + "-" + std::to_string(attempt);
    }
}

} // namespace tabulon
