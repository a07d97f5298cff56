// Durable replacement of a file, as Windows does it: a temporary file beside the target,
// written and flushed, then moved over the target with the move written through.
#include "durable_file.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace tabulon {

namespace {

// A temporary file is named path + kTemporaryInfix + "<pid>-<n>".
constexpr char kTemporaryInfix[] = ".tmp";

std::runtime_error createError(const std::string& path, int error) {
    return std::runtime_error("Cannot create file \"" + path + "\". " + std::strerror(error));
}

// Returns 0 or the errno of the failed step.
int replaceFile(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = wideFromUtf8(path + kTemporaryInfix + std::to_string(GetCurrentProcessId()) +
                                 "-" + std::to_string(counter++));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            return errnoFromWindowsError(GetLastError());
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        return EEXIST;
    }
    DWORD error = ERROR_SUCCESS;
    while (!bytes.empty() && error == ERROR_SUCCESS) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            error = GetLastError();
        }
        bytes.remove_prefix(written);
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    CloseHandle(file);
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), wideFromUtf8(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
    }
    return errnoFromWindowsError(error);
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

// The writer's process of a temporary whose name goes on with `rest` after the infix.
std::optional<DWORD> writerOf(std::string_view rest) {
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || !plainNumber(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const auto pid = plainNumber(rest.substr(0, dash));
    if (!pid || *pid == 0 || *pid > 0xFFFFFFFFull) {
        return std::nullopt;
    }
    return static_cast<DWORD>(*pid);
}

// A process of another account can't be opened but runs all the same.
bool processRuns(DWORD pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return runs;
}

std::filesystem::path fileSystemPath(const std::string& utf8) {
    return std::filesystem::path(wideFromUtf8(utf8));
}

} // namespace

void replaceFileDurably(const std::string& path, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(wideFromUtf8(path).c_str());
    // A read-only file is refused, as the system would refuse to replace it.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw createError(path, EACCES);
    }
    if (const int error = replaceFile(path, bytes)) {
        throw createError(path, error);
    }
}

void removeStaleTemporaries(const std::string& path) {
    const std::filesystem::path target = fileSystemPath(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
    const std::wstring prefix = target.filename().wstring() + L".tmp";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::wstring name = entry->path().filename().wstring();
        if (!name.starts_with(prefix)) {
            continue;
        }
        const std::string rest = utf8FromWide(std::wstring_view(name).substr(prefix.size()));
        if (const auto writer = writerOf(rest); writer && !processRuns(*writer)) {
            DeleteFileW(entry->path().c_str());
        }
    }
}

} // namespace tabulon
