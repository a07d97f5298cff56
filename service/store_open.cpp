/*
 * Chooses the store by the prefix of the location; what lacks "sqlite:" goes to PostgreSQL where
 * that is built in, and is an error otherwise.
 */
#include "sqlite_store.h"
#include "store.h"

#ifdef TABULON_SERVICE_POSTGRES
#include "service/postgres_store.h"
#endif

namespace tabulon::service {

std::unique_ptr<Store> openStore(std::string_view location) {
    if (location.starts_with("sqlite:")) {
        // Drops the seven characters of "sqlite:", so "sqlite:data.db" opens data.db.
        location.remove_prefix(7);
        if (location.empty()) {
            throw StoreError("the store \"sqlite:\" names no file");
        }
        return openSqliteStore(std::filesystem::path(location));
    }
#ifdef TABULON_SERVICE_POSTGRES
    return openPostgresStore(location);
#else
    throw StoreError("this build stores in SQLite only (\"sqlite:PATH\")");
#endif
}

} // namespace tabulon::service
