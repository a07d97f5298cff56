#pragma once

#include "system_identity.h"

#include <string>

namespace tabulon {

// The machine, the locale and the system as Windows describes them.
class WindowsSystemIdentity final : public SystemIdentity {
public:
    // Takes the user's locale now, at start-up.
    WindowsSystemIdentity();

    // MachineGuid of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Cryptography in the 64-bit view, never
    // sent as it is: only its app-specific form leaves the machine. A missing key or value gives
    // an empty text; a value that is not a GUID string throws.
    std::string ReadMachineGuid() override;
    std::string UserLocaleName() override;
    std::string OsDescription() override;

private:
    std::string m_localeName;
};

} // namespace tabulon
