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

} // namespace tabulon
