#include "schema_steps.h"

#include "store.h"

#include <string>

namespace tabulon::service {

bool takeMissingSteps(std::int64_t version, std::span<const char* const> steps,
                      const std::function<void(const char* step)>& take) {
    const auto latest = static_cast<std::int64_t>(steps.size());
    if (version > latest) {
        throw StoreError("the database has schema version " + std::to_string(version) +
                         ", newer than this build's " + std::to_string(latest));
    }
    for (auto step = version; step < latest; ++step) {
        take(steps[static_cast<std::size_t>(step)]);
    }
    return version < latest;
}

} // namespace tabulon::service
