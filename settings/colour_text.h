#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// A colour as the settings file stores it: $00BBGGRR for red, green and blue parts;
// $FF0000nn for the system colour with index nn; $1FFFFFFF for none; $20000000 for default.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kColourBlack = 0x00000000;
inline constexpr ColourValue kColourWhite = 0x00FFFFFF;
inline constexpr ColourValue kColourLime = 0x0000FF00;
inline constexpr ColourValue kColourRed = 0x000000FF;

inline constexpr ColourValue colourFromRgb(std::uint8_t red, std::uint8_t green,
                                           std::uint8_t blue) {
    return static_cast<ColourValue>(red) | (static_cast<ColourValue>(green) << 8) |
           (static_cast<ColourValue>(blue) << 16);
}

// The name of the first colour-name table row with this value, else "$" and eight upper-case
// hexadecimal digits.
std::string colourToText(ColourValue colour);

// A table name in any letter case, a whole number (decimal, or hexadecimal after "$", "x" or
// "0x"), or "#RRGGBB" / "#RGB". Anything else, the empty text included, is unreadable.
std::optional<ColourValue> colourFromText(std::string_view text);

} // namespace tabulon
