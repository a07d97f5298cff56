#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tabulon {

class IniFile;

// Where "settings.ini" lives: the program's folder when a file can be made there and its
// "settings.ini", if any, may be read, else <appData>/<company>/<product>/. Always ends with a
// separator. `appDataFolder` is asked only when the per-user folder is used (it may throw, e.g.
// when no home folder is known); every missing folder on that path is created with mode 0700,
// failures ignored.
std::string chooseDataFolder(const std::string& programFolder,
                             const std::function<std::string()>& appDataFolder,
                             const std::string& companyName, const std::string& productName);

// Where the practice history lives, ending with a separator: beside a settings file in the
// program folder it stays there; otherwise it is data, not configuration, and goes to
// <userDataFolder>/<company>/<product>/, made as the per-user settings folder is.
// `userDataFolder` is asked only then, and may throw.
std::string chooseHistoryFolder(const std::string& dataFolder, const std::string& programFolder,
                                const std::function<std::string()>& userDataFolder,
                                const std::string& companyName, const std::string& productName);

// Opens DataFolder + "settings.ini", after removing the temporary files that killed writers
// left beside it. A file that may not be opened is left as it is and FileRefused is thrown. Any
// other file that can't be read (not a regular file, too large, not UTF-8) is renamed to
// "settings.ini.bak-<yyyymmdd>-<hhmmss>" (with "-2", "-3"... when that name is taken; nothing is
// replaced) and an empty file object is made instead; when that fails too, the error is thrown.
std::unique_ptr<IniFile> openSettingsFile(const std::string& dataFolder);

} // namespace tabulon
