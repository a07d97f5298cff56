#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// One CSV field for a spreadsheet: always quoted, quotes doubled, and a text that a spreadsheet
// would run as a formula ("=", "+", "-", "@", a tab or a carriage return first) led by "'".
std::string csvField(std::string_view text);

} // namespace tabulon
