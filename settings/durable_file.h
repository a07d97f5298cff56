#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Replaces the file at `path` with `bytes` as a whole: a temporary file beside it, written and
// synced, then renamed over it, and the folder synced, so that neither a failure nor a power cut
// leaves a half-written file. An existing file keeps its mode, a new one gets the usual mode of a
// new file, and a symbolic link is written through to its target. A read-only file is refused
// even where the rename would be allowed (as root). Throws std::runtime_error naming `path` and
// the reason.
void replaceFileDurably(const std::string& path, std::string_view bytes);

// Removes the temporary files that replaceFileDurably() leaves beside `path` when its process is
// killed before it renames them: only names exactly as it makes them, and only those of a process
// that no longer runs.
void removeStaleTemporaries(const std::string& path);

} // namespace tabulon
