#include "store_backends.h"

#include <stdexcept>

namespace tabulon::service::test {

std::vector<std::string> storeBackends() {
    return {"sqlite"};
}

std::string freshStoreLocation(const std::string& backend, const std::filesystem::path& folder) {
    if (backend == "sqlite") {
        return "sqlite:" + (folder / "service.db").string();
    }
    throw std::invalid_argument("no such store backend: " + backend);
}

} // namespace tabulon::service::test
