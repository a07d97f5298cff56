#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tabulon {

class IniFile;

// Where "settings.ini" lives: the program's folder when a file can be made there, else
// <appData>/<company>/<product>/. Always ends with a separator. `appDataFolder` is asked only
// when the per-user folder is used (it may throw, e.g. when no home folder is known); every
// missing folder on that path is created with mode 0700, failures ignored.
std::string chooseDataFolder(const std::string& programFolder,
                             const std::function<std::string()>& appDataFolder,
                             const std::string& companyName, const std::string& productName);

// Opens DataFolder + "settings.ini". A file that can't be opened is renamed to
// "settings.ini.bak" (replacing an older one) and an empty file object is made instead; when
// that fails too, the error is thrown.
std::unique_ptr<IniFile> openSettingsFile(const std::string& dataFolder);

// "Play Sounds" stays "No" only when it is exactly "No"; anything else becomes "Yes". Then the
// file is written, so every start writes it.
void settlePlaySounds(IniFile& settings);

} // namespace tabulon
