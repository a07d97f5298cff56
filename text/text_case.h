#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Lowers A to Z only; every other byte (all of UTF-8 beyond ASCII included) stays as it is.
std::string lowerAsciiCase(std::string_view text);

// Compares two texts with A to Z and a to z taken as equal.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace tabulon
