#include "data_folder.h"

#include "ini_file.h"
#include "platform/folder_writable.h"
#include "platform/paths.h"
#include "settings_keys.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace tabulon {

namespace {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator) {
        folder += kPathSeparator;
    }
    return folder;
}

// Creates every missing folder on the path, parents first, private to the user; failures are
// left for the settings file to report when it can't be written there.
void makeFolders(const std::string& folder) {
    for (auto end = folder.find(kPathSeparator, 1); end != std::string::npos;
         end = folder.find(kPathSeparator, end + 1)) {
        ::mkdir(folder.substr(0, end).c_str(), 0700);
    }
    ::mkdir(folder.c_str(), 0700);
}

} // namespace

std::string chooseDataFolder(const std::string& programFolder,
                             const std::function<std::string()>& appDataFolder,
                             const std::string& companyName, const std::string& productName) {
    if (IsFolderWritable(programFolder)) {
        return withSeparator(programFolder);
    }
    const std::string product =
        withSeparator(withSeparator(appDataFolder()) + companyName) + productName;
    makeFolders(product);
    return withSeparator(product);
}

std::unique_ptr<IniFile> openSettingsFile(const std::string& dataFolder) {
    const std::string path = dataFolder + "settings.ini";
    try {
        return std::make_unique<IniFile>(path);
    } catch (const std::runtime_error& error) {
        // Kept aside rather than deleted, so the learner's settings can still be recovered.
        const std::string backup = path + ".bak";
        if (std::rename(path.c_str(), backup.c_str()) != 0) {
            throw std::runtime_error(std::string(error.what()) + ". Cannot rename it to \"" +
                                     backup + "\". " + std::strerror(errno));
        }
    }
    return std::make_unique<IniFile>(path);
}

void settlePlaySounds(IniFile& settings) {
    if (settings.ReadString(keys::kInterface, keys::kPlaySounds, "") != keys::kNo) {
        settings.WriteString(keys::kInterface, keys::kPlaySounds, keys::kYes);
    }
    settings.UpdateFile();
}

} // namespace tabulon
