#include "data_folder.h"

#include "database_move.h"
#include "durable_file.h"
#include "file_names.h"
#include "folder_writable.h"
#include "ini_file.h"
#include "platform/local_time.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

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

// "20240131-235959", the local time of a backup's name.
std::string timeStamp(std::time_t now) {
    std::tm local{};
    char text[32];
    if (!toLocalTime(now, local) ||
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
