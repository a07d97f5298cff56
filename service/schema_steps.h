#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tabulon::service {

// Step n takes a database from schema version n to n + 1. Takes the steps after `version` in
// order through `take`, and says whether there were any. Throws StoreError for a database that a
// newer build has already taken past the last step.
bool takeMissingSteps(std::int64_t version, std::span<const char* const> steps,
                      const std::function<void(const char* step)>& take);

} // namespace tabulon::service
