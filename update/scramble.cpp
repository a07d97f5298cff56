/*
 * Turns text into hexadecimal digits and back by XOR with the high byte of a 16-bit key. Both
 * directions start from the same seed and advance the key with the scrambled byte, which the
 * encoder has just made and the decoder has just read, so their keys stay in step.
 */
#include "scramble.h"

#include "text/utf8_check.h"

#include <cstdint>
#include <optional>

namespace tabulon {

namespace {

// These three values define the stored form: changing one makes text scrambled earlier decode
// wrongly.
constexpr std::uint16_t kSeed = 0x5A3C;
constexpr std::uint16_t kMultiplier = 0x6D2B;
constexpr std::uint16_t kAddend = 0x3F91;

std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
    // The arithmetic fits in 32 bits and the cast keeps the low 16. From the seed, 'A' (0x41)
    // becomes 0x41 ^ 0x5A = 0x1B, written "1B", and the next key is 0x772E.
    return static_cast<std::uint16_t>((std::uint32_t{key} + scrambled) * kMultiplier + kAddend);
}

std::uint8_t highByte(std::uint16_t key) {
    return static_cast<std::uint8_t>(key >> 8);
}

std::optional<std::uint8_t> hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    return std::nullopt;
}

// Decodes bytes as UTF-8, each byte that breaks it read as U+FFFD.
std::string asUtf8(std::string_view rest) {
    std::string text;
    while (const auto bad = firstInvalidUtf8(rest)) {
        text.append(rest.substr(0, *bad));
        text.append("\xEF\xBF\xBD");
        // Dropping the bad byte itself keeps the loop moving forward.
        rest.remove_prefix(*bad + 1);
    }
    text.append(rest);
    return text;
}

} // namespace

std::string ScrambleText(const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string scrambled;
    std::uint16_t key = kSeed;
    for (const char ch : text) {
        const auto c = static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) ^ highByte(key));
        key = nextKey(key, c);
        scrambled += kHex[c >> 4];
        scrambled += kHex[c & 0x0F];
    }
    return scrambled;
}

std::string UnscrambleText(const std::string& text) {
    std::string bytes;
    std::uint16_t key = kSeed;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto high = hexValue(text[i]);
        const auto low = hexValue(text[i + 1]);
        if (!high || !low) {
            // Bytes decoded before the bad pair are discarded too.
            return {};
        }
        const auto c = static_cast<std::uint8_t>(*high << 4 | *low);
        bytes += static_cast<char>(c ^ highByte(key));
        key = nextKey(key, c);
    }
    return asUtf8(bytes);
}

} // namespace tabulon
