#pragma once

#include "ini_file.h"
#include "settings_keys.h"

#include <cstdint>
#include <string_view>

namespace tabulon {

// A colour key read by the colour-text rule; an absent or unreadable text gives its fallback.
ColourValue readColour(const IniFile& settings, const keys::ColourKey& key);

// Adds one to a lifetime count of section "Stats" and writes the file. A text that doesn't
// read as a 32-bit whole number restarts the count at 1.
void incrementStatsCount(IniFile& settings, std::string_view key);

// A lifetime count of section "Stats" as the step above reads it; 0 when it doesn't read.
std::int32_t readStatsCount(const IniFile& settings, std::string_view key);

// Whether weak facts come more often: only for exactly "Yes", so a file that never had the key
// keeps the ordinary draw.
bool readWeakFactsMoreOften(const IniFile& settings);
// Writes "Yes" or "No" and the file; throws as UpdateFile() does.
void writeWeakFactsMoreOften(IniFile& settings, bool on);

} // namespace tabulon
