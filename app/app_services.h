#pragma once

#include <functional>
#include <string>

namespace tabulon {

class Messages;
class OptionsPickers;
class RandomSource;
class ShellOpener;
class SoundPlayer;

// The outside world as the main window sees it; the program passes the real services, tests
// pass fakes and temporary folders.
struct AppServices {
    Messages& messages;
    ShellOpener& shell;
    SoundPlayer& sound;
    RandomSource& random;
    // Seeds `random` from the clock; the main window calls it when first shown.
    std::function<void()> seedRandom;
    // The file whose version data names the program (its own executable).
    std::string executablePath;
    // Where the sounds lie and, when writable, where "settings.ini" goes.
    std::string programFolder;
    // The per-user configuration folder, asked for only when the program's folder is read-only.
    std::function<std::string()> appDataFolder;
    std::string webHost;
    // The file and colour pickers of the Options dialog; null means the platform's dialogs.
    OptionsPickers* optionsPickers = nullptr;
};

} // namespace tabulon
