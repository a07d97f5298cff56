#pragma once

#include <string>

namespace tabulon {

// Whether anything has the name `path`; a link counts, even one that points nowhere.
bool pathExists(const std::string& path);

// Renames without replacing anything at `to`; returns 0 or the errno of the failure.
int renameNoReplace(const std::string& from, const std::string& to);

// Creates the one folder `folder`, private to the user; returns 0 or the errno of the failure
// (EEXIST when something has that name).
int createFolder(const std::string& folder);

// Removes the file at `path`; returns 0 or the errno of the failure (ENOENT when there is none).
int removeFile(const std::string& path);

// Creates every missing folder on the path, parents first, private to the user; failures are
// left for the settings file to report when it can't be written there.
void makeFolders(const std::string& folder);

} // namespace tabulon
