#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// The value of PRETTY_NAME in the bytes of an os-release file, unquoted; empty when absent.
std::string prettyNameFromOsRelease(std::string_view osRelease);

// "<name> (Version <major>.<minor>, Build <patch>, 64-bit Edition)" from the system's name and
// the kernel's release ("6.1.0-18-amd64") and machine ("x86_64"). An empty name reads "Linux";
// missing version numbers read 0.
std::string formatOsDescription(const std::string& name, std::string_view kernelRelease,
                                std::string_view machine);

} // namespace tabulon
