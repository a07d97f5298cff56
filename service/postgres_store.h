#pragma once

#include "store.h"

#include <memory>
#include <string_view>

namespace tabulon::service {

// The store in a PostgreSQL database, reached through libpq with a connection string
// ("postgresql://user@host/db" or "host=... dbname=..."). Several copies of the service may
// share one database: every row is written in a transaction of its own call, and the schema is
// made once under a lock that the copies share. The database must hold UTF-8. Throws StoreError,
// whose message never repeats the connection string, which may carry a password.
std::unique_ptr<Store> openPostgresStore(std::string_view connection);

} // namespace tabulon::service
