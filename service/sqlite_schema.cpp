#include "sqlite_schema.h"

#include "schema_steps.h"
#include "sqlite/transaction.h"
#include "store.h"

#include <iterator>
#include <string>

namespace tabulon::service {

namespace {

// Step n takes a database from user_version n to n + 1. The first is the schema that builds
// before versioning made, written so that it passes over their files (user_version 0) unchanged.
constexpr const char* kSteps[] = {
    R"sql(
CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    received_at INTEGER NOT NULL,
    machine TEXT NOT NULL,
    app_name TEXT NOT NULL,
    version TEXT NOT NULL,
    message TEXT NOT NULL,
    email TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS feedback_by_machine ON feedback (machine, received_at);
CREATE TABLE IF NOT EXISTS update_check (
    id INTEGER PRIMARY KEY,
    checked_at INTEGER NOT NULL,
    version TEXT NOT NULL,
    machine TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS release (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    version TEXT NOT NULL,
    url TEXT NOT NULL,
    important TEXT NOT NULL,
    published_on TEXT NOT NULL
);
)sql",
    // Update checks older than the retention period are kept only as counts per day.
    R"sql(
CREATE INDEX update_check_by_time ON update_check (checked_at);
CREATE TABLE update_check_day (
    day INTEGER NOT NULL,
    version TEXT NOT NULL,
    checks INTEGER NOT NULL,
    PRIMARY KEY (day, version)
);
)sql",
};

constexpr auto kVersion = static_cast<std::int64_t>(std::size(kSteps));

} // namespace

void migrateSqliteSchema(sqlite::Connection& db) {
    sqlite::Transaction transaction(db);
    const std::int64_t version = db.queryInt("PRAGMA user_version");
    if (!takeMissingSteps(version, kSteps, [&](const char* step) { db.exec(step); })) {
        return;
    }
    db.exec(("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
    transaction.commit();
}

} // namespace tabulon::service
