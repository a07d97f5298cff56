#pragma once

#include <string>

namespace tabulon {

// What the update check tells the maker's service about the machine it runs on.
class SystemIdentity {
public:
    virtual ~SystemIdentity() = default;
    // An identifier of this machine for this program only, as a GUID
    // ("xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx"); empty when the machine has none. Throws when the
    // machine's identifier exists but can't be read.
    virtual std::string ReadMachineGuid() = 0;
    // The start-up locale as language "-" country ("en-US"); "xx" when unknown. Never throws.
    virtual std::string UserLocaleName() = 0;
    // One line naming the operating system, its version and whether it is 32- or 64-bit.
    // Never throws.
    virtual std::string OsDescription() = 0;
};

} // namespace tabulon
