#include "database_move.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

namespace tabulon {

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: look first, which leaves only a narrow race.
    if (exists(to)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool moveDatabase(const std::string& from, const std::string& to) {
    if (!exists(from) || exists(to)) {
        return false;
    }
    const std::array<std::string, 2> companions{"-wal", "-shm"};
    const auto move = [&](const std::string& suffix) {
        if (const int error = renameNoReplace(from + suffix, to + suffix); error != 0) {
            // Without the database beside them, the log and the index there are this move's
            // or one cut short: they go back to it.
            for (const std::string& back : companions) {
                if (exists(to + back) && !exists(from + back)) {
                    renameNoReplace(to + back, from + back);
                }
            }
            throw std::runtime_error("Cannot move \"" + from + suffix + "\" to \"" + to + suffix +
                                     "\": " + std::strerror(error));
        }
    };
    for (const std::string& suffix : companions) {
        // A part missing here was never made, or went ahead in a move cut short.
        if (exists(from + suffix)) {
            move(suffix);
        }
    }
    move("");
    return true;
}

} // namespace tabulon
