#include "postgres_store.h"

#include "schema_steps.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstddef>
#include <iterator>
#include <libpq-fe.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tabulon::service {
namespace {

// Each connection is a server process on PostgreSQL's side; a copy of the service needs only a
// few, since its writers batch and its readers are short.
constexpr std::size_t kConnections = 4;
// A database that stops answering (a lock held, a server gone silent) holds a call no longer
// than these, unless the connection string sets its own (connect_timeout, or statement_timeout
// through options). A feedback post waits a few seconds at most: beyond that it has failed anyway.
constexpr const char* kConnectTimeoutSeconds = "5";
constexpr const char* kStatementTimeout = "5s";
// A feedback transaction's start and end, under the session lock in which its rows take their
// ids (see FeedbackTransaction).
constexpr const char* kBeginFeedback =
    "BEGIN; SELECT pg_advisory_lock(hashtext('tabulon feedback ids'));"
    "SELECT pg_current_xact_id()";
constexpr const char* kCommitFeedback =
    "SELECT pg_advisory_unlock(hashtext('tabulon feedback ids')); COMMIT";
// One statement takes at most 65535 parameters; six a row leaves room for this many rows.
constexpr std::size_t kRowsPerInsert = 1000;

// Step n takes a database from schema version n to n + 1. The first is the schema that builds
// before versioning made, written so that it passes over their tables unchanged.
constexpr const char* kSchemaSteps[] = {
    R"sql(
CREATE TABLE IF NOT EXISTS feedback (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    received_at bigint NOT NULL,
    machine text NOT NULL,
    app_name text NOT NULL,
    version text NOT NULL,
    message text NOT NULL,
    email text NOT NULL
);
-- CREATE INDEX locks the table even when the index is there, and would wait for every
-- transaction that writes to it.
DO $$ BEGIN
    IF to_regclass('feedback_by_machine') IS NULL THEN
        CREATE INDEX feedback_by_machine ON feedback (machine, received_at);
    END IF;
END $$;
CREATE TABLE IF NOT EXISTS update_check (
    id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    checked_at bigint NOT NULL,
    version text NOT NULL,
    machine text NOT NULL
);
CREATE TABLE IF NOT EXISTS release (
    id integer PRIMARY KEY CHECK (id = 1),
    version text NOT NULL,
    url text NOT NULL,
    important text NOT NULL,
    published_on text NOT NULL
);
)sql",
    // Update checks older than the retention period are kept only as counts per day.
    R"sql(
CREATE INDEX update_check_by_time ON update_check (checked_at);
CREATE TABLE update_check_day (
    day bigint NOT NULL,
    version text NOT NULL,
    checks bigint NOT NULL,
    PRIMARY KEY (day, version)
);
)sql",
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string trimmedMessage(const char* message) {
    std::string text = message != nullptr ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::int64_t toInteger(const char* text) {
    const std::string_view view(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size()) {
        throw StoreError("PostgreSQL answered \"" + std::string(view) + "\" for a number");
    }
    return value;
}

// The connection broke before the work of a call was done, so nothing of it was stored: the work
// may be done again on another connection.
class ConnectionLost : public StoreError {
public:
    using StoreError::StoreError;
};

[[noreturn]] void fail(PGconn* connection) {
    const std::string message = "PostgreSQL: " + trimmedMessage(PQerrorMessage(connection));
    if (PQstatus(connection) != CONNECTION_OK) {
        throw ConnectionLost(message);
    }
    throw StoreError(message);
}

// Runs one statement with text parameters and checks that it ended as `expected`.
Result run(PGconn* connection, const std::string& sql, const std::vector<std::string>& parameters,
           ExecStatusType expected) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const std::string& parameter : parameters) {
        // Text parameters end at their first NUL, and PostgreSQL's text holds none: refuse it
        // rather than store a shortened text.
        if (parameter.find('\0') != std::string::npos) {
            throw StoreError("PostgreSQL can't store a text holding a NUL character");
        }
        values.push_back(parameter.c_str());
    }
    Result result(PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0),
                  &PQclear);
    if (!result || PQresultStatus(result.get()) != expected) {
        fail(connection);
    }
    return result;
}

void runScript(PGconn* connection, const char* sql) {
    const Result result(PQexec(connection, sql), &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        fail(connection);
    }
}

// Open connections, each used by one call at a time. A connection that broke, or that a failure
// left inside a transaction, is closed instead of handed out again.
class ConnectionPool {
public:
    explicit ConnectionPool(std::string connection) : m_connection(std::move(connection)) {}
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    ~ConnectionPool() {
        for (PGconn* connection : m_idle) {
            PQfinish(connection);
        }
    }

    class Lease {
    public:
        Lease(ConnectionPool& pool, PGconn* connection) : m_pool(pool), m_connection(connection) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { m_pool.giveBack(m_connection); }
        PGconn* get() const { return m_connection; }

    private:
        ConnectionPool& m_pool;
        PGconn* m_connection;
    };

    // After one connection was found broken, the idle ones most likely are too (the server
    // restarted): close them, so that the next call opens a new one.
    void dropIdle() {
        const std::lock_guard lock(m_mutex);
        for (PGconn* connection : m_idle) {
            PQfinish(connection);
        }
        m_open -= m_idle.size();
        m_idle.clear();
        m_returned.notify_all();
    }

    Lease take() {
        std::unique_lock lock(m_mutex);
        m_returned.wait(lock, [this] { return !m_idle.empty() || m_open < kConnections; });
        if (!m_idle.empty()) {
            PGconn* connection = m_idle.back();
            m_idle.pop_back();
            return Lease(*this, connection);
        }
        ++m_open;
        lock.unlock();
        try {
            return Lease(*this, connect());
        } catch (...) {
            lock.lock();
            --m_open;
            m_returned.notify_one();
            throw;
        }
    }

private:
    PGconn* connect() {
        // The connection string comes after the default, so that its own setting wins.
        const char* const keywords[] = {"connect_timeout", "dbname", nullptr};
        const char* const values[] = {kConnectTimeoutSeconds, m_connection.c_str(), nullptr};
        PGconn* connection = PQconnectdbParams(keywords, values, 1);
        if (connection == nullptr) {
            throw StoreError("PostgreSQL: out of memory for a connection");
        }
        if (PQstatus(connection) != CONNECTION_OK) {
            const std::string message = trimmedMessage(PQerrorMessage(connection));
            PQfinish(connection);
            throw StoreError("PostgreSQL: no connection: " + message);
        }
        if (PQsetClientEncoding(connection, "UTF8") != 0) {
            const std::string message = trimmedMessage(PQerrorMessage(connection));
            PQfinish(connection);
            throw StoreError("PostgreSQL: " + message);
        }
        try {
            run(connection,
                "SELECT set_config('statement_timeout', $1, false) "
                "WHERE current_setting('statement_timeout') = '0'",
                {kStatementTimeout}, PGRES_TUPLES_OK);
        } catch (const StoreError&) {
            PQfinish(connection);
            throw;
        }
        return connection;
    }

    void giveBack(PGconn* connection) {
        const bool usable = PQstatus(connection) == CONNECTION_OK &&
                            PQtransactionStatus(connection) == PQTRANS_IDLE;
        if (!usable) {
            PQfinish(connection);
        }
        const std::lock_guard lock(m_mutex);
        if (usable) {
            m_idle.push_back(connection);
        } else {
            --m_open;
        }
        m_returned.notify_one();
    }

    const std::string m_connection;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<PGconn*> m_idle;
    std::size_t m_open = 0;
};

// BEGIN now, ROLLBACK unless committed.
class Transaction {
public:
    explicit Transaction(PGconn* connection) : m_connection(connection) {
        run(m_connection, "BEGIN", {}, PGRES_COMMAND_OK);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    ~Transaction() {
        if (!m_committed) {
            PQclear(PQexec(m_connection, "ROLLBACK"));
        }
    }

    // Returns once PostgreSQL has made the rows durable (its synchronous_commit, on by default).
    // A connection lost during COMMIT leaves unknown whether the rows were stored: doing the work
    // again could store them twice, so that failure is not one to repeat.
    void commit() {
        try {
            run(m_connection, "COMMIT", {}, PGRES_COMMAND_OK);
        } catch (const ConnectionLost& lost) {
            throw StoreError(lost.what());
        }
        m_committed = true;
    }

private:
    PGconn* m_connection;
    bool m_committed = false;
};

// A text[] literal: every element quoted, its quotes and backslashes escaped.
std::string textArray(std::span<const std::string> values) {
    std::string literal = "{";
    for (const std::string& value : values) {
        literal += literal.size() == 1 ? "\"" : ",\"";
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                literal += '\\';
            }
            literal += c;
        }
        literal += '"';
    }
    return literal + "}";
}

// A transaction whose rows take their ids while no other writer's take any, and after it has its
// transaction id: then ids rise with transaction ids, and a reader that lists only rows older
// than every transaction still open (see listFeedback) never passes over one committed later.
// The lock goes just before COMMIT, so that the writers of several copies queue only for their
// INSERTs. ROLLBACK unless committed.
class FeedbackTransaction {
public:
    explicit FeedbackTransaction(PGconn* connection) : m_connection(connection) {
        try {
            runScript(m_connection, kBeginFeedback);
        } catch (const StoreError&) {
            end();
            throw;
        }
    }
    FeedbackTransaction(const FeedbackTransaction&) = delete;
    FeedbackTransaction& operator=(const FeedbackTransaction&) = delete;

    ~FeedbackTransaction() {
        if (!m_committed) {
            end();
        }
    }

    // As Transaction::commit.
    void commit() {
        try {
            runScript(m_connection, kCommitFeedback);
        } catch (const ConnectionLost& lost) {
            throw StoreError(lost.what());
        }
        m_committed = true;
    }

private:
    // No transaction left, and no lock: the connection goes back to the pool as it came.
    void end() {
        if (PQstatus(m_connection) == CONNECTION_OK) {
            PQclear(PQexec(m_connection, "ROLLBACK"));
            PQclear(PQexec(m_connection, "SELECT pg_advisory_unlock_all()"));
        }
    }

    PGconn* m_connection;
    bool m_committed = false;
};

// "INSERT INTO table (columns) VALUES ($1,...,$n),(...)" for `rows` rows of `columns` values.
std::string insertStatement(std::string_view table, std::string_view columns, std::size_t width,
                            std::size_t rows) {
    std::string sql =
        "INSERT INTO " + std::string(table) + " (" + std::string(columns) + ") VALUES ";
    std::size_t parameter = 1;
    for (std::size_t row = 0; row < rows; ++row) {
        sql += row == 0 ? "(" : ",(";
        for (std::size_t column = 0; column < width; ++column) {
            sql += (column == 0 ? "$" : ",$") + std::to_string(parameter++);
        }
        sql += ')';
    }
    return sql;
}

// Inserts the rows in statements of at most kRowsPerInsert rows; `values` gives one row's texts.
template <typename Row, typename Values>
void insertRows(PGconn* connection, std::string_view table, std::string_view columns,
                std::size_t width, std::span<const Row> rows, Values values) {
    for (std::size_t first = 0; first < rows.size(); first += kRowsPerInsert) {
        const std::size_t count = std::min(kRowsPerInsert, rows.size() - first);
        std::vector<std::string> parameters;
        parameters.reserve(count * width);
        for (const Row& row : rows.subspan(first, count)) {
            for (std::string& value : values(row)) {
                parameters.push_back(std::move(value));
            }
        }
        run(connection, insertStatement(table, columns, width, count), parameters,
            PGRES_COMMAND_OK);
    }
}

// Brings the database to this build's schema, the missing steps in order and in one
// transaction. Copies started at the same moment would race to take the same steps, so they take
// turns under one lock and each later one finds the work done.
void migrate(PGconn* connection) {
    Transaction transaction(connection);
    runScript(connection, "SET LOCAL client_min_messages = warning;"
                          "SELECT pg_advisory_xact_lock(hashtext('tabulon service schema'));"
                          "CREATE TABLE IF NOT EXISTS schema_version (version integer NOT NULL)");
    const Result current = run(connection, "SELECT coalesce(max(version), 0) FROM schema_version",
                               {}, PGRES_TUPLES_OK);
    const std::int64_t version = toInteger(PQgetvalue(current.get(), 0, 0));
    if (!takeMissingSteps(version, kSchemaSteps,
                          [&](const char* step) { runScript(connection, step); })) {
        return;
    }
    run(connection, "DELETE FROM schema_version", {}, PGRES_COMMAND_OK);
    run(connection, "INSERT INTO schema_version (version) VALUES ($1)",
        {std::to_string(std::size(kSchemaSteps))}, PGRES_COMMAND_OK);
    transaction.commit();
}

class PostgresStore final : public Store {
public:
    explicit PostgresStore(std::string_view connection) : m_pool(std::string(connection)) {
        const auto lease = m_pool.take();
        const Result encoding = run(lease.get(), "SHOW server_encoding", {}, PGRES_TUPLES_OK);
        const std::string name = PQgetvalue(encoding.get(), 0, 0);
        if (name != "UTF8") {
            throw StoreError("the PostgreSQL database holds " + name +
                             ", and the service stores UTF-8: create it with ENCODING 'UTF8'");
        }
        migrate(lease.get());
    }

    void addFeedback(std::span<const FeedbackPost> posts) override {
        if (posts.empty()) {
            return;
        }
        withConnection([&](PGconn* connection) {
            FeedbackTransaction transaction(connection);
            insertRows(connection, "feedback",
                       "received_at, machine, app_name, version, message, email", 6, posts,
                       [](const FeedbackPost& post) {
                           return std::vector<std::string>{std::to_string(post.receivedAt),
                                                           post.machine,
                                                           post.appName,
                                                           post.version,
                                                           post.feedback,
                                                           post.email};
                       });
            transaction.commit();
        });
    }

    std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) override {
        const auto most = std::min<std::size_t>(limit, std::numeric_limits<std::int64_t>::max());
        const Result result = withConnection([&](PGconn* connection) {
            // Ids are taken at INSERT and seen at COMMIT: a row may be seen while one of a lower
            // id is still to come. Since ids rise with transaction ids (FeedbackTransaction), no
            // row still to come has a lower id than a row whose transaction is older than every one
            // still open: only those are listed (the watermark), the rest once the older ones end.
            return run(connection,
                       "SELECT id, received_at, machine, app_name, version, message, email "
                       "FROM feedback WHERE id > $1 AND "
                       "age(xmin) > age(pg_snapshot_xmin(pg_current_snapshot())::xid) "
                       "ORDER BY id LIMIT $2",
                       {std::to_string(afterId), std::to_string(most)}, PGRES_TUPLES_OK);
        });
        std::vector<FeedbackRow> rows;
        const int count = PQntuples(result.get());
        rows.reserve(static_cast<std::size_t>(count));
        for (int row = 0; row < count; ++row) {
            const auto text = [&](int column) { return PQgetvalue(result.get(), row, column); };
            rows.push_back({toInteger(text(0)),
                            {toInteger(text(1)), text(2), text(3), text(4), text(5), text(6)}});
        }
        return rows;
    }

    std::int64_t feedbackCount() override { return count("SELECT count(*) FROM feedback", {}); }

    // One statement for the whole batch: a round trip per machine would bound the feedback
    // writer by the network's latency.
    std::map<std::string, std::int64_t> feedbackCountsSince(std::span<const std::string> machines,
                                                            std::int64_t since) override {
        std::map<std::string, std::int64_t> counts;
        if (machines.empty()) {
            return counts;
        }
        const Result result = withConnection([&](PGconn* connection) {
            return run(connection,
                       "SELECT machine, count(*) FROM feedback "
                       "WHERE machine = ANY ($1::text[]) AND received_at >= $2 GROUP BY machine",
                       {textArray(machines), std::to_string(since)}, PGRES_TUPLES_OK);
        });
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            counts[PQgetvalue(result.get(), row, 0)] = toInteger(PQgetvalue(result.get(), row, 1));
        }
        return counts;
    }

    Release release() override {
        const Result result = withConnection([](PGconn* connection) {
            return run(connection, "SELECT version, url, important, published_on FROM release", {},
                       PGRES_TUPLES_OK);
        });
        if (PQntuples(result.get()) == 0) {
            return {};
        }
        const auto text = [&](int column) { return PQgetvalue(result.get(), 0, column); };
        return {text(0), text(1), text(2), text(3)};
    }

    void setRelease(const Release& release) override {
        withConnection([&](PGconn* connection) {
            run(connection,
                "INSERT INTO release (id, version, url, important, published_on) "
                "VALUES (1, $1, $2, $3, $4) ON CONFLICT (id) DO UPDATE SET "
                "version = EXCLUDED.version, url = EXCLUDED.url, important = EXCLUDED.important, "
                "published_on = EXCLUDED.published_on",
                {release.version, release.url, release.important, release.date}, PGRES_COMMAND_OK);
        });
    }

    void ping() override { count("SELECT 1", {}); }

    void recordChecks(std::span<const CheckRecord> checks) override {
        if (checks.empty()) {
            return;
        }
        withConnection([&](PGconn* connection) {
            Transaction transaction(connection);
            insertRows(connection, "update_check", "checked_at, version, machine", 3, checks,
                       [](const CheckRecord& check) {
                           return std::vector<std::string>{std::to_string(check.at), check.version,
                                                           check.machine};
                       });
            transaction.commit();
        });
    }

    std::int64_t checkCount() override {
        return count("SELECT (SELECT count(*) FROM update_check) + "
                     "(SELECT coalesce(sum(checks), 0) FROM update_check_day)",
                     {});
    }

    // Copies fold in turns: one that read the rows another is folding would count them twice.
    void foldChecksBefore(std::int64_t before) override {
        const std::string cutoff = std::to_string(before / 86400 * 86400);
        withConnection([&](PGconn* connection) {
            Transaction transaction(connection);
            run(connection, "SELECT pg_advisory_xact_lock(hashtext('tabulon service checks'))", {},
                PGRES_TUPLES_OK);
            run(connection,
                "INSERT INTO update_check_day (day, version, checks) "
                "SELECT checked_at / 86400, version, count(*) FROM update_check "
                "WHERE checked_at < $1 GROUP BY 1, 2 "
                "ON CONFLICT (day, version) DO UPDATE SET "
                "checks = update_check_day.checks + EXCLUDED.checks",
                {cutoff}, PGRES_COMMAND_OK);
            run(connection, "DELETE FROM update_check WHERE checked_at < $1", {cutoff},
                PGRES_COMMAND_OK);
            transaction.commit();
        });
    }

private:
    std::int64_t count(const char* sql, const std::vector<std::string>& parameters) {
        const Result result = withConnection(
            [&](PGconn* connection) { return run(connection, sql, parameters, PGRES_TUPLES_OK); });
        return toInteger(PQgetvalue(result.get(), 0, 0));
    }

    // Does the work on a pooled connection. When that connection turns out broken (the server
    // restarted, or something between dropped it while it was idle), the work is done once more
    // on a new one, so that a restart of the database costs the service no answer.
    template <typename Work> std::invoke_result_t<Work&, PGconn*> withConnection(Work work) {
        try {
            const auto lease = m_pool.take();
            return work(lease.get());
        } catch (const ConnectionLost&) {
            m_pool.dropIdle();
        }
        const auto lease = m_pool.take();
        return work(lease.get());
    }

    ConnectionPool m_pool;
};

} // namespace

std::unique_ptr<Store> openPostgresStore(std::string_view connection) {
    return std::make_unique<PostgresStore>(connection);
}

} // namespace tabulon::service
