/*
 * Cuts paths at their last separator and folds case on the text alone, without asking the file
 * system.
 */
#include "paths.h"

#include "text/text_case.h"

namespace tabulon {

std::string foldPathCase(std::string_view path, PathCase policy) {
    return policy == PathCase::Insensitive ? lowerAsciiCase(path) : std::string(path);
}

std::string folderOfPath(std::string_view path) {
    const auto slash = path.find_last_of(kPathSeparator);
    if (slash == std::string_view::npos) {
        return {};
    }
    // The root, or a drive's root on Windows ("c:\"), keeps its separator.
    const bool isRoot = slash == 0 || (slash == 2 && path[1] == ':');
    // With '\\' as separator, "c:\a.wav" has it at 2 and gives "c:\", while "c:\x\a.wav" gives
    // "c:\x".
    return std::string(path.substr(0, isRoot ? slash + 1 : slash));
}

std::string fileNameOfPath(std::string_view path) {
    const auto slash = path.find_last_of(kPathSeparator);
    // A path that ends in a separator gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace tabulon
