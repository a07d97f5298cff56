#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabulon {

// Text from outside as a window shows it: at most `maxBytes` bytes of it, cut before a whole
// UTF-8 character and followed by "…" when cut. Laying out a text of hundreds of kilobytes
// would keep the window busy for seconds; nobody reads that much in a message anyway.
std::string clippedForDisplay(std::string_view text, std::size_t maxBytes);

// The longest message text a box shows.
inline constexpr std::size_t kMessageDisplayBytes = 4096;

} // namespace tabulon
