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

// A path that opens the running executable ("/proc/self/exe" on Linux, its full path on
// Windows).
std::string executablePath();

// The folder of the running executable, without a trailing separator.
std::string programFolder();

// The per-user configuration folder ($XDG_CONFIG_HOME, else ~/.config; the roaming application
// data folder on Windows), without a trailing separator. Throws when it is not known.
std::string roamingAppDataFolder();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share; the local application data
// folder on Windows), without a trailing separator. Throws when it is not known.
std::string userDataFolder();

// Folder part of a path: the text before its last separator; the root keeps its separator
// ("/a.wav" gives "/"); empty when there is no separator.
std::string folderOfPath(std::string_view path);

// The file name part of a path: the text after its last separator.
std::string fileNameOfPath(std::string_view path);

} // namespace tabulon
