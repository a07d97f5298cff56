#pragma once

#include "settings/ini_file.h"
#include "settings/settings.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What the data folder's tests share: the settings file's byte-order mark, the start-up step
// over it and the names of what lies in a folder.
namespace tabulon::data_folder_test {

inline const std::string kBom = "\xEF\xBB\xBF";

// Start-up's second step over the file in `dataFolder`.
inline void settle(const std::string& dataFolder) {
    Settings(*openSettingsFile(dataFolder), dataFolder).settlePlaySounds();
}

inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The names that an unreadable settings file was moved aside to.
inline std::vector<std::string> backupsIn(const test::TempFolder& folder) {
    std::vector<std::string> backups;
    for (const auto& name : namesIn(folder.path())) {
        if (name.starts_with("settings.ini.bak-")) {
            backups.push_back(name);
        }
    }
    return backups;
}

} // namespace tabulon::data_folder_test
