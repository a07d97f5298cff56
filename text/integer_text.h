#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabulon {

// Reads a 32-bit signed whole number: leading blanks, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x" or "0x". Hexadecimal may use all 32 bits ("$FFFFFFFF" is
// -1). Anything else, trailing characters or a value out of range included, gives nothing.
std::optional<std::int32_t> integerFromText(std::string_view text);

// The value of one hexadecimal digit of either case; -1 for anything else.
int hexDigitValue(char c);

} // namespace tabulon
