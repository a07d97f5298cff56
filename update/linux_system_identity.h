#pragma once

#include "hashed_machine_id.h"
#include "system_identity.h"

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// The machine, the locale and the system as Linux describes them.
class LinuxSystemIdentity final : public SystemIdentity {
public:
    struct Sources {
        std::string machineIdFile = "/etc/machine-id";
        // The first of these that names the system is used.
        std::vector<std::string> osReleaseFiles = {"/etc/os-release", "/usr/lib/os-release"};
        // LC_ALL, LC_MESSAGES and LANG as they were at start-up.
        std::string lcAll;
        std::string lcMessages;
        std::string lang;
    };

    // The system's own files and the locale of the environment now, at start-up.
    LinuxSystemIdentity();
    explicit LinuxSystemIdentity(Sources sources);

    // The machine-id is never sent as it is (machine-id(5) forbids it), only its app-specific
    // form. A missing, empty or not yet committed machine-id gives an empty text.
    std::string ReadMachineGuid() override;
    std::string UserLocaleName() override;
    std::string OsDescription() override;

private:
    Sources m_sources;
};

// "ll-CC" of the first non-empty one of LC_ALL, LC_MESSAGES and LANG, without its code set and
// modifier; "C", "POSIX" and none at all are US English. "xx" when Qt knows no such locale.
std::string localeNameFromEnvironment(std::string_view lcAll, std::string_view lcMessages,
                                      std::string_view lang);

} // namespace tabulon
