// Durable replacement of a file, as Windows does it: a temporary file beside the target,
// written and flushed, then moved over the target with the move written through.
#include "durable_file.h"
#include "durable_temporaries.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace tabulon {

namespace {

// Returns 0 or the errno of the failed step.
int replaceFile(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = wideFromUtf8(temporaryName(path, GetCurrentProcessId(), counter++));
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

// The writer's process of a temporary whose name goes on with `rest` after the infix.
std::optional<DWORD> writerOf(std::string_view rest) {
    const auto pid = temporaryWriter(rest, 0xFFFFFFFFull);
    if (!pid) {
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
        throw temporaryCreateError(path, EACCES);
    }
    if (const int error = replaceFile(path, bytes)) {
        throw temporaryCreateError(path, error);
    }
}

void removeStaleTemporaries(const std::string& path) {
    const std::filesystem::path target = fileSystemPath(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(L".");
    const std::wstring prefix = target.filename().wstring() + wideFromUtf8(kTemporaryInfix);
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
