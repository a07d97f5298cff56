#pragma once

#include "text/marked_text.h"

#include <string>

namespace tabulon {

// Renames a file that can't be read to "<path>.bak-<yyyymmdd>-<hhmmss>" (with "-2", "-3"...
// when that name is taken; nothing is replaced), so that what it held can still be recovered.
// Throws std::runtime_error starting with `why` when the rename fails.
void keepAside(const std::string& path, const MarkedText& why);

} // namespace tabulon
