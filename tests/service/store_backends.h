#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tabulon::service::test {

// The backends the store tests run against: "sqlite" always; each further backend this build
// includes and the test's environment provides adds its name.
std::vector<std::string> storeBackends();

// The location (for openStore) of a new, empty store of `backend`; one that keeps files keeps
// them in `folder`. Opening the location again opens the same store, as a restart does.
std::string freshStoreLocation(const std::string& backend, const std::filesystem::path& folder);

// Runs SQL straight on the store at `location`, beside the store's own code (to lay a fixture
// down, or to look at what the store wrote); returns the first column of the last row, or 0.
std::int64_t runSql(const std::string& backend, const std::string& location,
                    const std::string& sql);

} // namespace tabulon::service::test
