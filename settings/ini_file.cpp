#include "ini_file.h"

#include "text/text_case.h"
#include "text/utf8_check.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace tabulon {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A temporary file is named path + kTemporaryInfix + "<pid>-<n>".
constexpr char kTemporaryInfix[] = ".tmp";

std::runtime_error fileError(const char* action, const std::string& path, int error) {
    return std::runtime_error(std::string("Cannot ") + action + " file \"" + path + "\". " +
                              std::strerror(error));
}

// Blanks and control characters, as the file's lines are trimmed.
bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view strip(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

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

std::runtime_error tooLarge(const std::string& path) {
    return std::runtime_error("The file \"" + path + "\" is larger than 1 MiB");
}

// Nothing when the file does not exist. The kind and size are checked on the open file, so
// that nothing can be swapped in between the check and the reading.
std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = openForReading(path);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return std::nullopt;
        }
        if (isRefusal(error)) {
            throw FileRefused(fileError("read", path, error).what());
        }
        throw fileError("read", path, error);
    }
    const OpenFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw fileError("read", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw std::runtime_error("The file \"" + path + "\" is not a regular file");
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
            throw fileError("read", path, errno);
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > kMaxSettingsFileSize) {
            throw tooLarge(path);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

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
        temporary =
            path + kTemporaryInfix + std::to_string(::getpid()) + "-" + std::to_string(counter++);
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

// Serves both the reading and the writing side.
template <typename Sections>
auto findIn(Sections& sections, std::string_view name) -> decltype(&sections.front()) {
    for (auto& section : sections) {
        if (equalsIgnoringAsciiCase(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

// A decimal number as std::to_string() writes it: digits only, no sign, no leading zero.
std::optional<unsigned long long> plainNumber(std::string_view text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The writer's process of a temporary whose name goes on with `rest` after the infix, when
// `rest` is "<pid>-<n>" as createTemporary() makes it.
std::optional<pid_t> writerOf(std::string_view rest) {
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || !plainNumber(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const auto pid = plainNumber(rest.substr(0, dash));
    // Zero or a value past pid_t would make kill() address a whole group of processes.
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long long>(INT_MAX)) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

// A process of another account can't be signalled (EPERM) but runs all the same.
bool processRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

bool isReadRefused(const std::string& path) {
    const int fd = openForReading(path);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return isRefusal(errno);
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

IniFile::IniFile(std::string path) : m_path(std::move(path)) {
    if (const auto bytes = readWholeFile(m_path)) {
        load(*bytes);
    }
}

IniFile::IniFile(std::string path, std::string_view bytes) : m_path(std::move(path)) {
    load(bytes);
}

void IniFile::load(std::string_view bytes) {
    if (const auto bad = firstInvalidUtf8(bytes)) {
        throw std::runtime_error("The file \"" + m_path + "\" is not valid UTF-8 text (byte " +
                                 std::to_string(*bad) + ")");
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    parse(bytes);
}

void IniFile::parse(std::string_view text) {
    std::unordered_set<std::string> seen;
    Section* current = nullptr;
    // Lines before the first section, and those of a repeated one, belong nowhere.
    bool skipping = true;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const auto line = strip(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const auto name = strip(line.substr(1, line.size() - 2));
            skipping = !seen.insert(lowerAsciiCase(name)).second;
            if (!skipping) {
                current = &m_sections.emplace_back(Section{std::string(name), {}});
            }
            continue;
        }
        if (skipping) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            current->entries.push_back(Entry{std::string(line), {}, false});
        } else {
            current->entries.push_back(Entry{std::string(strip(line.substr(0, equals))),
                                             std::string(strip(line.substr(equals + 1))), true});
        }
    }
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    return findIn(m_sections, name);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    if (const auto* found = findSection(section)) {
        for (const auto& entry : found->entries) {
            if (equalsIgnoringAsciiCase(entry.key, key)) {
                return entry.hasValue ? entry.value : std::string(defaultValue);
            }
        }
    }
    return std::string(defaultValue);
}

void IniFile::checkStorable(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("A setting's value cannot hold a line break");
    }
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    checkStorable(value);
    auto* found = findIn(m_sections, section);
    if (found == nullptr) {
        found = &m_sections.emplace_back(Section{std::string(section), {}});
    }
    for (auto& entry : found->entries) {
        if (equalsIgnoringAsciiCase(entry.key, key)) {
            entry.value = value;
            entry.hasValue = true;
            return;
        }
    }
    found->entries.push_back(Entry{std::string(key), std::string(value), true});
}

std::string IniFile::serialize() const {
    std::string bytes(kByteOrderMark);
    for (const auto& section : m_sections) {
        bytes += '[';
        bytes += section.name;
        bytes += "]\r\n";
        for (const auto& entry : section.entries) {
            bytes += entry.key;
            if (entry.hasValue) {
                bytes += '=';
                bytes += entry.value;
            }
            bytes += "\r\n";
        }
        bytes += "\r\n";
    }
    return bytes;
}

void IniFile::UpdateFile() const {
    const std::string target = writeTarget(m_path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // Checked by hand: running as root, the rename below would replace a read-only file.
    if (exists && (info.st_mode & S_IWUSR) == 0) {
        throw fileError("create", m_path, EACCES);
    }
    if (const int error = replaceFile(target, serialize(), exists ? &info : nullptr)) {
        throw fileError("create", m_path, error);
    }
}

} // namespace tabulon
