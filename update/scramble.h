#pragma once

#include <string>

namespace tabulon {

// Hides a text (its UTF-8 bytes) from a casual look at the stored values: each byte is mixed
// with a running 16-bit key and written as two upper-case hexadecimal digits. Not encryption.
std::string ScrambleText(const std::string& text);

// The reverse of ScrambleText. Pairs are read in any case and a last single character is
// ignored; any pair that is not hexadecimal gives an empty text. Bytes that are not UTF-8 come
// out as U+FFFD.
std::string UnscrambleText(const std::string& text);

} // namespace tabulon
