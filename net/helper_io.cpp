/*
 * Both functions loop because one system call may move fewer bytes than asked, and repeat a call
 * that a signal interrupted.
 */
#include "helper_io.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tabulon {

std::optional<std::string> readStandardInput(std::size_t limit) {
    std::string input;
    char buffer[64 * 1024];
    for (;;) {
        // One byte more than may still come tells an input that is too large.
        const std::size_t room = limit - input.size() + 1;
        const ssize_t got = ::read(STDIN_FILENO, buffer, std::min(sizeof buffer, room));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // With a limit of 10 and 4 bytes held, room is 7, and filling it would make 11. Room never
        // drops below 1, so a read of 0 means the end.
        if (got < 0 || static_cast<std::size_t>(got) == room) {
            return std::nullopt;
        }
        if (got == 0) {
            return input;
        }
        input.append(buffer, static_cast<std::size_t>(got));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace tabulon
