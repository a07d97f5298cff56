#pragma once

#include <string>

namespace tabulon {

// What Windows tells of itself: RtlGetVersion's numbers and service pack, and the registry's
// DisplayVersion ("22H2") and update build revision.
struct WindowsVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned servicePack = 0;
    std::string displayVersion;
    unsigned updateBuildRevision = 0;
    bool is64Bit = true;
};

// The system's name for its numbers: "Windows 11" from build 22000 of version 10.0 on,
// "Windows 10", "Windows 8.1" ... "Windows Vista"; "Windows" for any other.
std::string windowsName(const WindowsVersion& version);

// The one-line description of the running Windows in one of its three forms:
// "Windows 11 (Version 23H2, OS Build 22631.2861, 64-bit Edition)" with a display version,
// "Windows 7 Service Pack 1 (Version 6.1, Build 7601, 64-bit Edition)" with a service pack,
// "Windows 8.1 (Version 6.3, Build 9600, 32-bit Edition)" otherwise.
std::string formatWindowsDescription(const WindowsVersion& version);

} // namespace tabulon
