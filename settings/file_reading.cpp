// Reading a settings file whole, as Linux opens files.
#include "file_reading.h"

#include "file_reading_errors.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulon {

namespace {

bool isRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// Without waiting: a FIFO in place of the file would otherwise block until a writer comes.
int openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() { ::close(m_fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    int m_fd;
};

// Nothing when the file does not exist. The kind and size are checked on the open file, so
// that nothing can be swapped in between the check and the reading.
} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = openForReading(path);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return std::nullopt;
        }
        if (isRefusal(error)) {
            throw FileRefused(readError(path, error));
        }
        throw MarkedError(readError(path, error));
    }
    const OpenFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw MarkedError(readError(path, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw notARegularFile(path);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxSettingsFileSize) {
        throw tooLarge(path);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) {
            return bytes;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw MarkedError(readError(path, errno));
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > kMaxSettingsFileSize) {
            throw tooLarge(path);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

bool isReadRefused(const std::string& path) {
    const int fd = openForReading(path);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return isRefusal(errno);
}

} // namespace tabulon
