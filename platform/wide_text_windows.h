#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Our texts are UTF-8; the Windows API speaks UTF-16. Invalid input becomes U+FFFD.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace tabulon
