#pragma once

#include <string>
#include <string_view>

namespace tabulon {

// The app-specific identifier of a machine-id (32 hexadecimal digits; on Windows, the
// MachineGuid without its dashes): HMAC-SHA256 keyed by its 16 bytes over the program's
// application id, cut to 16 bytes and marked as a version-4 UUID, as
// `systemd-id128 machine-id --app-specific=<id> --uuid` prints it. Throws on a malformed id.
std::string appSpecificMachineGuid(std::string_view machineId);

// The program's application id for app-specific machine identifiers, as 32 hexadecimal digits.
inline constexpr std::string_view kMachineGuidApplicationId = "a6768a0a62c24fc6a5d281f849e6f5c0";

} // namespace tabulon
