/*
 * Answers by really creating a probe file, whose removal is left to the system through a
 * delete-on-close flag.
 */
#include "folder_writable.h"
#include "platform/paths.h"
#include "platform/wide_text_windows.h"

#include <windows.h>

namespace tabulon {

bool IsFolderWritable(const std::string& folder) {
    std::string probe = folder;
    if (probe.empty() || probe.back() != kPathSeparator) {
        probe += kPathSeparator;
    }
    probe += "chk.tmp";
    // New only, shared with nobody, temporary, and gone when closed.
    const HANDLE file =
        CreateFileW(wideFromUtf8(probe).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // A "chk.tmp" that is already there ends here too, untouched, since CREATE_NEW opens no
    // existing file.
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

} // namespace tabulon
