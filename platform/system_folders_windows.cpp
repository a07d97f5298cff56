// The folders of paths.h as Windows has them.
#include "paths.h"
#include "wide_text_windows.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <shlobj.h>
#include <stdexcept>

namespace tabulon {

std::string executablePath() {
    // Long paths need more than MAX_PATH: grow until the whole name fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            throw std::runtime_error("Cannot find the program's folder: error " +
                                     std::to_string(GetLastError()));
        }
        if (length < path.size()) {
            path.resize(length);
            return utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string programFolder() {
    return folderOfPath(executablePath());
}

namespace {

std::string knownFolder(const KNOWNFOLDERID& id, const std::string& what) {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    std::string folder = SUCCEEDED(result) ? utf8FromWide(path) : std::string();
    CoTaskMemFree(path);
    if (folder.empty()) {
        throw std::runtime_error("Cannot find the user's " + what + " folder");
    }
    if (folder.size() > 3 && folder.back() == kPathSeparator) {
        folder.pop_back();
    }
    return folder;
}

} // namespace

std::string roamingAppDataFolder() {
    return knownFolder(FOLDERID_RoamingAppData, "application data");
}

// The history is a database that belongs to this machine: it stays out of the roaming profile.
std::string userDataFolder() {
    return knownFolder(FOLDERID_LocalAppData, "local application data");
}

} // namespace tabulon
