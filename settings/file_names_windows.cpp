// Names in the file system, as Windows handles them.
#include "file_names.h"
#include "platform/paths.h"
#include "platform/wide_text_windows.h"
#include "platform/windows_error.h"

#include <windows.h>
// The other system headers build on windows.h.

namespace tabulon {

bool pathExists(const std::string& path) {
    return GetFileAttributesW(wideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int renameNoReplace(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the system refuses to move over anything.
    if (MoveFileExW(wideFromUtf8(from).c_str(), wideFromUtf8(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    return errnoFromWindowsError(GetLastError());
}

// The user's own profile folders are private to the user already.
int createFolder(const std::string& folder) {
    return CreateDirectoryW(wideFromUtf8(folder).c_str(), nullptr)
               ? 0
               : errnoFromWindowsError(GetLastError());
}

int removeFile(const std::string& path) {
    return DeleteFileW(wideFromUtf8(path).c_str()) ? 0 : errnoFromWindowsError(GetLastError());
}

// The user's own profile folders are private to the user already.
void makeFolders(const std::string& folder) {
    // The drive ("c:\") is no folder to make.
    for (auto end = folder.find(kPathSeparator, 3); end != std::string::npos;
         end = folder.find(kPathSeparator, end + 1)) {
        CreateDirectoryW(wideFromUtf8(folder.substr(0, end)).c_str(), nullptr);
    }
    CreateDirectoryW(wideFromUtf8(folder).c_str(), nullptr);
}

} // namespace tabulon
