#pragma once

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

} // namespace tabulon::service::test
