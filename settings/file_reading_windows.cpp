// Reading a settings file whole, as Windows opens files.
#include "file_reading.h"
#include "file_reading_errors.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <cerrno>

namespace tabulon {

namespace {

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Others may go on reading, writing and replacing the file meanwhile, as on Linux.
HANDLE openForReading(const std::string& path) {
    return CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class OpenFile {
public:
    explicit OpenFile(HANDLE handle) : m_handle(handle) {}
    ~OpenFile() { CloseHandle(m_handle); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    HANDLE m_handle;
};

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    const HANDLE handle = openForReading(path);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        // A folder can't be opened as a file: the system says access is denied.
        if (isFolder(path)) {
            throw notARegularFile(path);
        }
        if (error == ERROR_ACCESS_DENIED) {
            throw FileRefused(readError(path, EACCES));
        }
        throw MarkedError(readError(path, errnoFromWindowsError(error)));
    }
    const OpenFile file(handle);
    // A device or a pipe is no disk file.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        throw notARegularFile(path);
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size)) {
        throw MarkedError(readError(path, errnoFromWindowsError(GetLastError())));
    }
    if (static_cast<unsigned long long>(size.QuadPart) > kMaxSettingsFileSize) {
        throw tooLarge(path);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) {
            throw MarkedError(readError(path, errnoFromWindowsError(GetLastError())));
        }
        if (count == 0) {
            return bytes;
        }
        // The file may grow while it is read.
        if (bytes.size() + count > kMaxSettingsFileSize) {
            throw tooLarge(path);
        }
        bytes.append(buffer, count);
    }
}

bool isReadRefused(const std::string& path) {
    const HANDLE handle = openForReading(path);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_ACCESS_DENIED && !isFolder(path);
}

} // namespace tabulon
