#pragma once

#include <memory>
#include <string>

namespace tabulon {

class IniFile;

// Where "settings.ini" lives: the program's folder when a file can be made there, else
// <appData>/<company>/<product>/. Always ends with a separator. The per-user folders are
// created one level at a time; failures to create them are ignored.
std::string chooseDataFolder(const std::string& programFolder, const std::string& appDataFolder,
                             const std::string& companyName, const std::string& productName);

// Opens DataFolder + "settings.ini". A file that can't be opened is renamed to
// "settings.ini.bak" (replacing an older one) and an empty file object is made instead; when
// that fails too, the error is thrown.
std::unique_ptr<IniFile> openSettingsFile(const std::string& dataFolder);

// "Play Sounds" stays "No" only when it is exactly "No"; anything else becomes "Yes". Then the
// file is written, so every start writes it.
void settlePlaySounds(IniFile& settings);

} // namespace tabulon
