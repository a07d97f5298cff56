#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// Whether the platform's file names ignore letter case. Where they do, stored and shown sound
// paths are lowered; where they don't, lowering would point to another (missing) file.
enum class PathCase { Insensitive, Sensitive };

#ifdef _WIN32
inline constexpr PathCase kPlatformPathCase = PathCase::Insensitive;
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr PathCase kPlatformPathCase = PathCase::Sensitive;
inline constexpr char kPathSeparator = '/';
#endif

std::string foldPathCase(std::string_view path, PathCase policy = kPlatformPathCase);

// The folder of the running executable, without a trailing separator.
std::string programFolder();

// The per-user configuration folder ($XDG_CONFIG_HOME, else ~/.config), without a trailing
// separator. Throws when neither it nor a home folder is known.
std::string roamingAppDataFolder();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share), without a trailing
// separator. Throws when neither it nor a home folder is known.
std::string userDataFolder();

// Folder part of a path: the text before its last separator; the root keeps its separator
// ("/a.wav" gives "/"); empty when there is no separator.
std::string folderOfPath(std::string_view path);

// The file name part of a path: the text after its last separator.
std::string fileNameOfPath(std::string_view path);

} // namespace tabulon
