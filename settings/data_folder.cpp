#include "data_folder.h"

#include "folder_writable.h"
#include "ini_file.h"
#include "paths.h"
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

} // namespace

std::string chooseDataFolder(const std::string& programFolder, const std::string& appDataFolder,
                             const std::string& companyName, const std::string& productName) {
    if (IsFolderWritable(programFolder)) {
        return withSeparator(programFolder);
    }
    // A fresh account may have no configuration folder yet; it is private to the user.
    ::mkdir(appDataFolder.c_str(), 0700);
    const std::string company = withSeparator(appDataFolder) + companyName;
    ::mkdir(company.c_str(), 0777);
    const std::string product = withSeparator(company) + productName;
    ::mkdir(product.c_str(), 0777);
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
