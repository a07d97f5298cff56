/*
 * Converts between bytes and padded base64, three bytes to four characters at a time. Both
 * directions gather a group in the low 24 bits of an integer and cut it up again in the other
 * width. The decoder refuses what the encoder would not have written instead of repairing it.
 */
#include "base64.h"

#include <cstdint>

namespace tabulon {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // The cast keeps a byte of 0x80 or more from being sign-extended over the bytes before
            // it.
            group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of n bytes needs n + 1 characters: the single byte "M" gives "TQ==".
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded; elsewhere "=" is looked up in the alphabet and
        // refused.
        const std::size_t padding = !last ? 0 : text[i + 2] == '=' ? 2 : text[i + 3] == '=' ? 1 : 0;
        if (padding == 2 && text[i + 3] != '=') {
            return std::nullopt;
        }
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t value = j < 4 - padding ? kAlphabet.find(text[i + j]) : 0;
            if (value == std::string_view::npos) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // The padded low bytes hold the bits that no output byte takes. "TR==" leaves one of them
        // set and is refused, while "TQ==" decodes to "M".
        if ((group & ((1u << (8 * padding)) - 1)) != 0) {
            return std::nullopt;
        }
        for (std::size_t j = 0; j < 3 - padding; ++j) {
            bytes += static_cast<char>(group >> (16 - 8 * j));
        }
    }
    return bytes;
}

} // namespace tabulon
