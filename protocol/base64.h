#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabulon {

// RFC 4648 base64, padded.
std::string toBase64(std::string_view bytes);
// Nothing unless `text` is padded base64 and nothing else, its unused bits zero: one text for
// each byte string.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace tabulon
