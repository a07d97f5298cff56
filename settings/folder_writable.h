#pragma once

#include <string>

namespace tabulon {

// Whether a new file can be made in the folder: creates "chk.tmp" there as a new file (an
// existing one counts as not writable) and removes it at once.
bool IsFolderWritable(const std::string& folder);

} // namespace tabulon
