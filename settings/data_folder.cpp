#include "data_folder.h"

#include "database_move.h"
#include "durable_file.h"
#include "folder_writable.h"
#include "ini_file.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <sys/stat.h>

namespace tabulon {

namespace {

constexpr const char* kSettingsFileName = "settings.ini";
constexpr const char* kBackupInfix = ".bak-";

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

// "20240131-235959", the local time of a backup's name.
std::string timeStamp(std::time_t now) {
    std::tm local{};
    char text[32];
    if (::localtime_r(&now, &local) == nullptr ||
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) {
        return std::to_string(now);
    }
    return text;
}

// Kept aside rather than deleted, so the learner's settings can still be recovered; each
// backup gets a name of its own, so that no later one replaces it.
void moveAside(const std::string& path, const std::string& why) {
    const std::string base = path + kBackupInfix + timeStamp(std::time(nullptr));
    std::string backup = base;
    for (int attempt = 2;; ++attempt) {
        const int error = renameNoReplace(path, backup);
        if (error == 0) {
            return;
        }
        if (error != EEXIST || attempt > 1000) {
            throw std::runtime_error(why + ". Cannot rename it to \"" + backup + "\". " +
                                     std::strerror(error));
        }
        backup = base + "-" + std::to_string(attempt);
    }
}

std::string perUserFolder(const std::function<std::string()>& baseFolder,
                          const std::string& companyName, const std::string& productName) {
    const std::string product =
        withSeparator(withSeparator(baseFolder()) + companyName) + productName;
    makeFolders(product);
    return withSeparator(product);
}

} // namespace

std::string chooseDataFolder(const std::string& programFolder,
                             const std::function<std::string()>& appDataFolder,
                             const std::string& companyName, const std::string& productName) {
    // Another account's private file in a shared program folder is theirs to keep: this run
    // keeps its settings apart, as it does when it can't write there.
    if (IsFolderWritable(programFolder) &&
        !isReadRefused(withSeparator(programFolder) + kSettingsFileName)) {
        return withSeparator(programFolder);
    }
    return perUserFolder(appDataFolder, companyName, productName);
}

std::string chooseHistoryFolder(const std::string& dataFolder, const std::string& programFolder,
                                const std::function<std::string()>& userDataFolder,
                                const std::string& companyName, const std::string& productName) {
    if (dataFolder == withSeparator(programFolder)) {
        return dataFolder;
    }
    return perUserFolder(userDataFolder, companyName, productName);
}

std::unique_ptr<IniFile> openSettingsFile(const std::string& dataFolder) {
    const std::string path = dataFolder + kSettingsFileName;
    removeStaleTemporaries(path);
    try {
        return std::make_unique<IniFile>(path);
    } catch (const FileRefused&) {
        // Someone else's file: moving it aside would take it from them.
        throw;
    } catch (const std::exception& error) {
        moveAside(path, error.what());
    }
    return std::make_unique<IniFile>(path);
}

} // namespace tabulon
