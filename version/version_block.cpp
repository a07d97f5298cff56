/*
 * Parses the line-based text of a version block into numbers and strings. The first line must be
 * the exact magic line; each later line is split at its first space into a kind and a body, and
 * the kind selects the parser. The parsers consume a view from the front, and one bad line rejects
 * the whole block.
 */
#include "version_block.h"

#include <charconv>

namespace tabulon {

namespace {

constexpr std::string_view kMagicLine = "TABULON-VERSION 1";

// Removes and returns the text before the first `separator` and the separator itself; nothing
// (and `text` unchanged) when there is none.
std::optional<std::string_view> takeUntil(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view head = text.substr(0, at);
    text.remove_prefix(at + 1);
    return head;
}

// The whole text must be digits of `base`: empty text, a sign, spaces or trailing characters fail.
// Parsing into the wider unsigned lets 65536 be read and then refused instead of being cut to 0.
std::optional<std::uint16_t> parseNumber(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value > UINT16_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// "<major>.<minor>.<release>.<build>", decimal.
std::optional<FileVersionNumbers> parseFixed(std::string_view text) {
    std::uint16_t parts[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto part = i < 3 ? takeUntil(text, '.') : std::optional(text);
        const auto number = part ? parseNumber(*part, 10) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        parts[i] = *number;
    }
    return FileVersionNumbers{parts[0], parts[1], parts[2], parts[3]};
}

// "<language> <code page>", four hex digits each.
std::optional<VersionTranslation> parseTranslation(std::string_view text) {
    const auto language = takeUntil(text, ' ');
    // parseNumber accepts shorter numbers, so the four-digit rule is enforced here.
    if (!language || language->size() != 4 || text.size() != 4) {
        return std::nullopt;
    }
    const auto languageNumber = parseNumber(*language, 16);
    const auto codePage = parseNumber(text, 16);
    if (!languageNumber || !codePage) {
        return std::nullopt;
    }
    return VersionTranslation{*languageNumber, *codePage};
}

// "<key> <Name>=<value>"; the value may be empty and may hold "=".
std::optional<VersionString> parseString(std::string_view text) {
    // Only the first space and the first "=" after it separate: "040904b0 ProductName=a=b" gives
    // the value "a=b".
    const auto key = takeUntil(text, ' ');
    const auto name = takeUntil(text, '=');
    if (!key || !name || key->empty() || name->empty()) {
        return std::nullopt;
    }
    return VersionString{std::string(*key), std::string(*name), std::string(text)};
}

bool parseLine(std::string_view line, VersionBlock& block) {
    auto kind = takeUntil(line, ' ');
    // A second FIXED line matches no branch and is rejected, as are unknown kinds and empty lines.
    // TRANSLATION and STRING may repeat, and their order is kept.
    if (kind == "FIXED" && !block.fixed) {
        block.fixed = parseFixed(line);
        return block.fixed.has_value();
    }
    if (kind == "TRANSLATION") {
        const auto translation = parseTranslation(line);
        if (translation) {
            block.translations.push_back(*translation);
        }
        return translation.has_value();
    }
    if (kind == "STRING") {
        auto entry = parseString(line);
        if (entry) {
            block.strings.push_back(std::move(*entry));
        }
        return entry.has_value();
    }
    return false;
}

} // namespace

std::optional<VersionBlock> parseVersionBlock(std::string_view text) {
    // Without a zero byte, find gives npos and the whole text is kept.
    text = text.substr(0, text.find('\0'));
    // A missing line break yields an empty optional, which also differs from the magic line.
    if (takeUntil(text, '\n') != kMagicLine) {
        return std::nullopt;
    }
    VersionBlock block;
    // Every line, the last one included, ends in a line break.
    while (!text.empty()) {
        const auto line = takeUntil(text, '\n');
        if (!line || !parseLine(*line, block)) {
            return std::nullopt;
        }
    }
    return block;
}

} // namespace tabulon
