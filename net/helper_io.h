#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// The helper executables' side of runHelper (helper_run.h).

// The whole of standard input, or nothing when it can't be read or holds more than `limit`.
std::optional<std::string> readStandardInput(std::size_t limit);

// False when `bytes` could not all be written to `fd`.
bool writeAll(int fd, std::string_view bytes);

} // namespace tabulon
