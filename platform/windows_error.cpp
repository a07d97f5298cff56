/*
 * Turns Windows error codes into C++ errors: a category fetches the system's text for a code, a
 * switch maps codes to errno values, and a helper throws the thread's last error under that
 * category.
 */
#include "windows_error.h"

#include "wide_text_windows.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <cerrno>

namespace tabulon {

namespace {

class WindowsErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    std::string message(int code) const override {
        wchar_t* text = nullptr;
        // The system allocates the buffer and writes its address through the pointer argument,
        // hence the cast. Inserts such as %1 stay as they are, because no arguments are passed for
        // them.
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        // Copied before LocalFree releases the system's buffer. On failure the length is 0 and the
        // pointer stays null, which LocalFree accepts; the result is then "Error " and the number.
        std::wstring message = length == 0 ? std::wstring() : std::wstring(text, length);
        LocalFree(text);
        // The system ends its messages with a line break.
        while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
            message.pop_back();
        }
        return message.empty() ? "Error " + std::to_string(code) : utf8FromWide(message);
    }
};

} // namespace

const std::error_category& windowsErrorCategory() {
    // One object for the whole process: error categories compare by address, so codes from a
    // second instance would not compare equal.
    static const WindowsErrorCategory category;
    return category;
}

int errnoFromWindowsError(unsigned long error) {
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

void throwLastWindowsError(const std::string& what) {
    // Call this straight after the failing API call, since a later one may replace the thread's
    // last error.
    throw std::system_error(static_cast<int>(GetLastError()), windowsErrorCategory(), what);
}

} // namespace tabulon
