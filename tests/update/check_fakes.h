/*
 * Stands in for the registry, the system's identity and today's date, so that a test decides what
 * each returns or when it throws. Tests set the public fields and hand the objects over through
 * their interfaces. The registry's stores work directly on its fields, so a test can read back
 * what was written.
 */
#pragma once

#include "update/registry_store.h"
#include "update/system_identity.h"
#include "update/today_date_text.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabulon::test {

// The program's registry key in memory. Single values can be made unreadable or unwritable,
// and opening can fail.
class MemoryRegistry final : public RegistryStoreOpener {
public:
    std::map<std::string, std::string> values;
    std::set<std::string> unreadable;
    std::set<std::string> unwritable;
    // Looked at only in open(), so a store opened earlier keeps working after this is set.
    bool openFails = false;
    // Names in the order they were written.
    std::vector<std::string> written;

    std::unique_ptr<RegistryStore> open() override {
        if (openFails) {
            throw std::runtime_error("Access denied");
        }
        // Each store refers to the same maps, so a value written through one is seen by the next
        // and outlives the store.
        return std::make_unique<Store>(*this);
    }

    // Ignores unreadable, so a test can inspect a value whose read throws.
    std::string value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? "(missing)" : found->second;
    }

private:
    class Store final : public RegistryStore {
    public:
        explicit Store(MemoryRegistry& registry) : m_registry(registry) {}

        std::optional<std::string> read(const std::string& name) override {
            // Comes before the lookup, so a listed name throws even when it has no value.
            if (m_registry.unreadable.contains(name)) {
                throw std::runtime_error("Invalid data type for '" + name + "'");
            }
            const auto found = m_registry.values.find(name);
            return found == m_registry.values.end() ? std::nullopt : std::optional(found->second);
        }

        void write(const std::string& name, const std::string& value) override {
            // Throws before anything changes: a refused write leaves both the old value and the
            // written list as they were.
            if (m_registry.unwritable.contains(name)) {
                throw std::runtime_error("Failed to set data for '" + name + "'");
            }
            m_registry.values[name] = value;
            m_registry.written.push_back(name);
        }

    private:
        // Not owned; the registry must outlive its stores.
        MemoryRegistry& m_registry;
    };
};

// The flags are read on each call, so a test can switch a failure on or off between calls.
class FakeSystemIdentity final : public SystemIdentity {
public:
    std::string guid = "2ba31bc0-e386-4f0c-9545-95ef34416ed3";
    bool guidFails = false;
    std::string locale = "en-US";
    bool localeFails = false;
    std::string os = "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)";

    std::string ReadMachineGuid() override {
        if (guidFails) {
            throw std::runtime_error("Can't read /etc/machine-id");
        }
        return guid;
    }
    std::string UserLocaleName() override {
        if (localeFails) {
            throw std::runtime_error("No locale");
        }
        return locale;
    }
    std::string OsDescription() override { return os; }
};

class FixedToday final : public TodayDateText {
public:
    explicit FixedToday(std::string text) : date(std::move(text)) {}
    std::string today() override { return date; }
    std::string date;
};

} // namespace tabulon::test
