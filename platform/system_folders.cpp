// The folders of paths.h as Linux has them.
#include "paths.h"
#include "text/marked_text.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tabulon {

std::string executablePath() {
    return "/proc/self/exe";
}

std::string programFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw MarkedError(MarkedText::pattern(
            TABULON_TR("tabulon", "Cannot find the program's folder: %1"), {error.message()}));
    }
    return exe.parent_path().string();
}

namespace {

// An XDG base folder: the variable when it holds an absolute path (a relative one is to be
// ignored, as desktops do), else the given folder under the home folder; `homeUnset` says why
// there is none.
std::string xdgFolder(const char* variable, const char* underHome, const char* homeUnset) {
    const char* xdg = std::getenv(variable);
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        throw MarkedError(MarkedText::pattern(homeUnset));
    }
    std::string folder = home;
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder + underHome;
}

} // namespace

std::string roamingAppDataFolder() {
    return xdgFolder(
        "XDG_CONFIG_HOME", ".config",
        TABULON_TR("tabulon", "Cannot find the user's configuration folder: HOME is not set"));
}

std::string userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share",
                     TABULON_TR("tabulon", "Cannot find the user's data folder: HOME is not set"));
}

} // namespace tabulon
