#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tabulon {

// The offset of the first byte that breaks well-formed UTF-8 (overlong forms, surrogates and
// code points above U+10FFFF included), or nothing when the whole text is well formed.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

} // namespace tabulon
