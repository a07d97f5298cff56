/*
 * Decides which folders hold the settings and the history, and opens the settings file. Folder
 * names pass between the functions with a trailing separator, which the comparison in
 * chooseHistoryFolder() and the path built in openSettingsFile() rely on.
 */
#include "data_folder.h"

#include "database_move.h"
#include "durable_file.h"
#include "file_names.h"
#include "folder_writable.h"
#include "ini_file.h"
#include "kept_aside.h"
#include "platform/paths.h"

#include <stdexcept>

namespace tabulon {

namespace {

constexpr const char* kSettingsFileName = "settings.ini";

// Adds a separator only where none is, so "/opt/app" and "/opt/app/" give the same text; an empty
// folder becomes the separator alone.
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator) {
        folder += kPathSeparator;
    }
    return folder;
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
    // A plain text comparison works because chooseDataFolder() builds its result from
    // `programFolder` the same way; both calls need the same spelling of that folder.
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
        // This frees the name, so that the second attempt below starts without the unreadable
        // file. That attempt is outside the try, so its error reaches the caller.
        keepAside(path, reasonOf(error));
    }
    return std::make_unique<IniFile>(path);
}

} // namespace tabulon
