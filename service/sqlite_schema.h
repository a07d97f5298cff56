#pragma once

#include "sqlite/sqlite_connection.h"

namespace tabulon::service {

// Brings the database to the schema this build knows, each missing step in order and all of them
// in one write transaction, so that two processes opening one file take turns and a failed step
// leaves the database as it was. The step reached is the file's user_version. Throws StoreError
// for a database a newer build has already taken further; sqlite::SqliteError otherwise.
void migrateSqliteSchema(sqlite::Connection& db);

} // namespace tabulon::service
