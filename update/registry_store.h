#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tabulon {

// The program's own per-user store of named text values (the registry key of the update
// check). Every value is kept as text; callers convert numbers themselves.
class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // Nothing when the value is missing; throws when it exists but can't be read as text.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // Throws when the value can't be stored.
    virtual void write(const std::string& name, const std::string& value) = 0;
};

// Opens the store, creating it when missing. Throws when it can't be opened.
class RegistryStoreOpener {
public:
    virtual ~RegistryStoreOpener() = default;
    virtual std::unique_ptr<RegistryStore> open() = 0;
};

} // namespace tabulon
