#pragma once

#include "ini_file.h"
#include "settings_keys.h"

#include <string_view>

namespace tabulon {

// A colour key read by the colour-text rule; an absent or unreadable text gives its fallback.
ColourValue readColour(const IniFile& settings, const keys::ColourKey& key);

// Adds one to a lifetime count of section "Stats" and writes the file. A text that doesn't
// read as a 32-bit whole number restarts the count at 1.
void incrementStatsCount(IniFile& settings, std::string_view key);

} // namespace tabulon
