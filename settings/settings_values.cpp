/*
 * Gives the stored texts their types: readers turn absent or unreadable text into a default, and
 * writers save the whole file at once.
 */
#include "settings_values.h"

#include "text/integer_text.h"

#include <cstdint>
#include <string>

namespace tabulon {

ColourValue readColour(const IniFile& settings, const keys::ColourKey& key) {
    return colourFromText(settings.ReadString(keys::kInterface, key.key, ""))
        .value_or(key.fallback);
}

void incrementStatsCount(IniFile& settings, std::string_view key) {
    const auto count = integerFromText(settings.ReadString(keys::kStats, key, ""));
    // Widened first: the largest 32-bit count goes on to 2147483648.
    const std::string next = count ? std::to_string(std::int64_t{*count} + 1) : "1";
    settings.WriteString(keys::kStats, key, next);
    settings.UpdateFile();
}

std::int32_t readStatsCount(const IniFile& settings, std::string_view key) {
    return integerFromText(settings.ReadString(keys::kStats, key, "")).value_or(0);
}

bool readWeakFactsMoreOften(const IniFile& settings) {
    // The comparison is exact, so "yes" or "YES" counts as off, unlike the names of keys, whose
    // case is ignored.
    return settings.ReadString(keys::kInterface, keys::kWeakFactsMoreOften, "") == keys::kYes;
}

void writeWeakFactsMoreOften(IniFile& settings, bool on) {
    settings.WriteString(keys::kInterface, keys::kWeakFactsMoreOften, on ? keys::kYes : keys::kNo);
    settings.UpdateFile();
}

} // namespace tabulon
