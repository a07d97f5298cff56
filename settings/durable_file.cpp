#include "durable_file.h"

#include "durable_temporaries.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tabulon {

namespace {

// Returns 0 or the errno of the failed step.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return errno;
        }
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A new file beside `path` that no one else has opened. Created with 0666 so that the umask
// gives it the mode of any new file: a private 0600 file would be unreadable to another account
// sharing the program's folder, which would then discard it as broken.
int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(path, static_cast<unsigned long long>(::getpid()), counter++);
        const int fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// After a rename the folder entry itself must reach the disk, or a power cut can undo it.
int syncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Some file systems can't sync a folder (EINVAL); there is nothing more to do on them.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// Writes a temporary file beside the target and renames it over the target, so a failure at
// any step leaves the old file whole. An existing file keeps its mode. Returns 0 or the errno
// of the failed step.
int replaceFile(const std::string& path, std::string_view bytes, const struct stat* oldInfo) {
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (oldInfo != nullptr && ::fchmod(fd, oldInfo->st_mode & 07777) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = writeAll(fd, bytes);
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    return syncFolderOf(path);
}

// A settings file kept as a symbolic link (among a user's other dot files) is written where
// the link points, so that the link stays a link.
std::string writeTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    const auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target.string();
}

// The writer's process of a temporary whose name goes on with `rest` after the infix. Zero or a
// value past pid_t would make kill() address a whole group of processes.
std::optional<pid_t> writerOf(std::string_view rest) {
    const auto pid = temporaryWriter(rest, static_cast<unsigned long long>(INT_MAX));
    if (!pid) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

// A process of another account can't be signalled (EPERM) but runs all the same.
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

void replaceFileDurably(const std::string& path, std::string_view bytes) {
    const std::string target = writeTarget(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // Checked by hand: running as root, the rename below would replace a read-only file.
    if (exists && (info.st_mode & S_IWUSR) == 0) {
        throw temporaryCreateError(path, EACCES);
    }
    if (const int error = replaceFile(target, bytes, exists ? &info : nullptr)) {
        throw temporaryCreateError(path, error);
    }
}

void removeStaleTemporaries(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string prefix =
        (slash == std::string::npos ? path : path.substr(slash + 1)) + kTemporaryInfix;
    // A folder that can't be listed holds nothing we could remove either.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        if (const auto writer = writerOf(std::string_view(name).substr(prefix.size()));
            writer && !processRuns(*writer)) {
            ::unlink(entry->path().c_str());
        }
    }
}

} // namespace tabulon
