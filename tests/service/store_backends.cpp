/*
 * Gives the store tests their backends: which ones can run, where a new store lies, and a way to
 * run SQL on it without the store's own code. SQLite is built in, while PostgreSQL needs both the
 * build switch and a database named in the environment. A location from freshStoreLocation is what
 * runSql expects, together with the same backend name.
 */
#include "store_backends.h"

#include "sqlite/sqlite_connection.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#ifdef TABULON_SERVICE_POSTGRES
#include <libpq-fe.h>
#include <unistd.h>
#endif

namespace tabulon::service::test {

#ifdef TABULON_SERVICE_POSTGRES
namespace {

// The database that with_postgres.sh gives the tests, as a libpq connection string.
const char* postgresDatabase() {
    const char* database = std::getenv("TABULON_TEST_POSTGRES");
    // An empty variable counts as unset, so the PostgreSQL tests are then left out.
    return database != nullptr && database[0] != '\0' ? database : nullptr;
}

// Each store is a schema of its own in that database, first on the connection's search path.
std::string freshPostgresStore() {
    // The process id keeps test programs that run side by side apart, and the counter keeps the
    // stores of one process apart, as in store_4711_1 and store_4711_2.
    static int made = 0;
    const std::string schema = "store_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    PGconn* connection = PQconnectdb(postgresDatabase());
    PGresult* result = PQexec(connection, ("CREATE SCHEMA " + schema).c_str());
    const bool schemaMade = PQresultStatus(result) == PGRES_COMMAND_OK;
    // The text belongs to the connection, so it is copied before PQfinish frees it.
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!schemaMade) {
        throw std::runtime_error("no schema for a PostgreSQL store: " + message);
    }
    // The search path travels inside the connection string, so whoever connects with this location
    // lands in the same schema, also after a restart.
    return std::string(postgresDatabase()) + " options='-csearch_path=" + schema + "'";
}

} // namespace
#endif

std::vector<std::string> storeBackends() {
    std::vector<std::string> backends{"sqlite"};
#ifdef TABULON_SERVICE_POSTGRES
    if (postgresDatabase() != nullptr) {
        backends.emplace_back("postgresql");
    }
#endif
    return backends;
}

std::string freshStoreLocation(const std::string& backend, const std::filesystem::path& folder) {
    if (backend == "sqlite") {
        return "sqlite:" + (folder / "service.db").string();
    }
#ifdef TABULON_SERVICE_POSTGRES
    if (backend == "postgresql") {
        return freshPostgresStore();
    }
#endif
    // A build without PostgreSQL ends here for "postgresql" too.
    throw std::invalid_argument("no such store backend: " + backend);
}

std::int64_t runSql(const std::string& backend, const std::string& location,
                    const std::string& sql) {
    if (backend == "sqlite") {
        // Only the prefix is cut off: "sqlite:/tmp/a/service.db" opens /tmp/a/service.db.
        sqlite::Connection db(location.substr(std::string_view("sqlite:").size()), true,
                              std::chrono::seconds(10));
        std::int64_t last = 0;
        char* error = nullptr;
        // SQLite calls this once per row and each call overwrites the last, so the first column of
        // the final row remains. A NULL counts as 0. The lambda captures nothing because it must
        // convert to a C function pointer; returning anything but 0 would abort the statement.
        const auto keepFirst = [](void* into, int, char** values, char**) {
            *static_cast<std::int64_t*>(into) = values[0] != nullptr ? std::stoll(values[0]) : 0;
            return 0;
        };
        if (sqlite3_exec(db.handle(), sql.c_str(), keepFirst, &last, &error) != SQLITE_OK) {
            // The message is SQLite's allocation, so it is copied before being freed.
            const std::string message = error != nullptr ? error : "failed";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
        return last;
    }
#ifdef TABULON_SERVICE_POSTGRES
    if (backend == "postgresql") {
        const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(location.c_str()),
                                                                      &PQfinish);
        // Declared after the connection, the result is cleared before the connection closes.
        const std::unique_ptr<PGresult, decltype(&PQclear)> result(
            PQexec(connection.get(), sql.c_str()), &PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        // Statements that return no rows report COMMAND_OK and queries report TUPLES_OK. When the
        // text holds several statements, PQexec hands back the result of the last one it ran.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw std::runtime_error(PQerrorMessage(connection.get()));
        }
        const int rows = PQntuples(result.get());
        // The last row is taken, as the SQLite branch does, and a statement without rows gives 0.
        return rows > 0 ? std::stoll(PQgetvalue(result.get(), rows - 1, 0)) : 0;
    }
#endif
    throw std::invalid_argument("no such store backend: " + backend);
}

} // namespace tabulon::service::test
