#pragma once

#include "registry_store.h"

#include <string>

namespace tabulon {

// The update check's store over QSettings, in its group "Settings": natively the program's
// per-user key (on Linux ~/.config/<organisation>/<application>.conf, on Windows the registry).
class QtRegistryStoreOpener final : public RegistryStoreOpener {
public:
    // The user's own store of the program.
    static QtRegistryStoreOpener forUser(std::string organisation, std::string application);
    // A store in an ini file of its own, never the user's.
    static QtRegistryStoreOpener atFile(std::string path);

    // Throws when the store's file can't be read or is not a valid store.
    std::unique_ptr<RegistryStore> open() override;

private:
    QtRegistryStoreOpener(std::string organisation, std::string application, std::string path);

    std::string m_organisation;
    std::string m_application;
    std::string m_path;
};

} // namespace tabulon
