/*
 * Turns version numbers into a system name and a one-line description. The description starts with
 * the name from windowsName() and takes its form from the display version first, then the service
 * pack.
 */
#include "windows_description.h"

namespace tabulon {

std::string windowsName(const WindowsVersion& version) {
    struct Name {
        unsigned major;
        unsigned minor;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {10, 0, "Windows 10"}, {6, 3, "Windows 8.1"},   {6, 2, "Windows 8"},
        {6, 1, "Windows 7"},   {6, 0, "Windows Vista"},
    };
    // Has to come before the table, where 10.0 with build 22631 would match "Windows 10".
    if (version.major == 10 && version.minor == 0 && version.build >= 22000) {
        return "Windows 11";
    }
    // Both numbers must match exactly, so 6.4 falls through to plain "Windows".
    for (const Name& name : kNames) {
        if (name.major == version.major && name.minor == version.minor) {
            return name.name;
        }
    }
    return "Windows";
}

std::string formatWindowsDescription(const WindowsVersion& version) {
    const std::string edition = version.is64Bit ? "64-bit Edition" : "32-bit Edition";
    const std::string name = windowsName(version);
    // A display version wins over a service pack, which this form doesn't mention.
    if (!version.displayVersion.empty()) {
        return name + " (Version " + version.displayVersion + ", OS Build " +
               std::to_string(version.build) + "." + std::to_string(version.updateBuildRevision) +
               ", " + edition + ")";
    }
    const std::string numbers = "(Version " + std::to_string(version.major) + "." +
                                std::to_string(version.minor) + ", Build " +
                                std::to_string(version.build) + ", " + edition + ")";
    if (version.servicePack > 0) {
        return name + " Service Pack " + std::to_string(version.servicePack) + " " + numbers;
    }
    return name + " " + numbers;
}

} // namespace tabulon
