#pragma once

#include "ini_file.h"

#include <optional>
#include <string>

namespace tabulon {

// The bytes of the file at `path`, read whole; nothing when it does not exist. Throws
// FileRefused when opening it is refused, and std::runtime_error when it is not a regular file,
// is larger than kMaxSettingsFileSize or can't be read. Never blocks on a FIFO, and the kind
// and size are checked on the open file, so nothing can be swapped in between.
std::optional<std::string> readWholeFile(const std::string& path);

} // namespace tabulon
