#pragma once

#include <string>
#include <system_error>

namespace tabulon {

// A file of `path` that can't be read as version data, with the reason in `code` (an errno).
[[noreturn]] inline void failOnFile(int code, const std::string& path) {
    throw std::system_error(code, std::system_category(), path);
}

} // namespace tabulon
