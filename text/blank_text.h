#pragma once

#include <string_view>

namespace tabulon {

// Whether nothing is left of a text once white space is trimmed: every character up to the
// space, control characters included, counts as white space.
bool isBlank(std::string_view text);

} // namespace tabulon
