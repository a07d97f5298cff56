/*
 * Keeps feedback, update checks and the current release in one SQLite file. Writes run one at a
 * time on a single connection: each takes m_writeMutex, opens a transaction through inTransaction
 * and binds its rows to a Statement. Reads borrow a connection through Reader, so they do not wait
 * for m_writeMutex. The constructor creates the schema on the write connection before any call can
 * read from it.
 */
#include "sqlite_store.h"

#include <mutex>
#include <sqlite3.h>
#include <utility>

namespace tabulon::service {

namespace {

// AUTOINCREMENT keeps SQLite from reusing the id of a deleted row, so a reader that continues from
// its last id misses no later row. The CHECK on release limits that table to a single row. IF NOT
// EXISTS leaves existing tables as they are, so a column added here does not reach a database file
// made earlier.
constexpr const char* kSchema = R"sql(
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
)sql";

// A busy writer of another process (the admin command) holds the database this long at most.
constexpr int kBusyTimeoutMs = 10000;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The message belongs to the connection and changes with later calls on it, so it is copied into
// the exception before unwinding can close the handle. The handle is null when SQLite could not
// allocate one.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw StoreError(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

void execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db, "SQLite");
    }
}

// One prepared statement, its parameters bound in order.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        sqlite3_stmt* statement = nullptr;
        // On failure SQLite leaves the statement null, so there is nothing to finalize when this
        // throws.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            fail(db, "SQLite prepare");
        }
        m_statement.reset(statement);
    }

    // SQLite numbers parameters from 1, hence the increment before use: the first bind after
    // construction or run fills parameter 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
    // caller's text need not live until the step.
    Statement& bind(std::string_view text) {
        // A null pointer would bind NULL, not an empty text.
        check(sqlite3_bind_text64(m_statement.get(), ++m_parameter,
                                  text.data() != nullptr ? text.data() : "", text.size(),
                                  SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }
    Statement& bind(std::int64_t number) {
        check(sqlite3_bind_int64(m_statement.get(), ++m_parameter, number));
        return *this;
    }

    // True while a row is there to read.
    bool step() {
        const int status = sqlite3_step(m_statement.get());
        if (status == SQLITE_ROW) {
            return true;
        }
        if (status != SQLITE_DONE) {
            fail(m_db, "SQLite step");
        }
        return false;
    }
    // Executes the statement and makes it ready for the next row. SQLite refuses new bindings on a
    // statement that has been stepped and not reset, and without the zeroed counter the next bind
    // would go on past the last parameter.
    void run() {
        step();
        sqlite3_reset(m_statement.get());
        sqlite3_clear_bindings(m_statement.get());
        m_parameter = 0;
    }

    std::int64_t integer(int column) const {
        return sqlite3_column_int64(m_statement.get(), column);
    }
    std::string text(int column) const {
        // The text is fetched before its size because sqlite3_column_text may convert the value,
        // and the byte count has to describe the converted form. The size also keeps any NUL
        // inside the text. A NULL column becomes an empty string.
        const auto* bytes = sqlite3_column_text(m_statement.get(), column);
        const int size = sqlite3_column_bytes(m_statement.get(), column);
        return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), size)
                                : std::string();
    }

private:
    void check(int status) {
        if (status != SQLITE_OK) {
            fail(m_db, "SQLite bind");
        }
    }

    sqlite3* m_db;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> m_statement;
    int m_parameter = 0;
};

// Opens a connection without SQLite's own mutex, so two threads must not use it at once.
// m_writeMutex ensures that for the writer, and Reader does so by lending each connection to one
// borrower at a time.
Connection connect(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the status is checked, because a failed open can still hand back a handle that
    // has to be closed.
    Connection connection(db);
    if (status != SQLITE_OK) {
        fail(db, "SQLite open " + file.string());
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // FULL: a commit returns only after the log is synced, which is what "OK" promises.
    execute(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    return connection;
}

// Runs `work` inside one write transaction, rolled back when it throws.
template <typename Work> void inTransaction(sqlite3* db, Work&& work) {
    // IMMEDIATE takes the write lock at the start, so waiting for another process happens here,
    // before any row is written, and not halfway through the work.
    execute(db, "BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so that a failed commit is rolled back too and the connection is free
        // for the next BEGIN.
        execute(db, "COMMIT");
    } catch (...) {
        // Called directly and not through execute, since a failed rollback would otherwise throw
        // and replace the error that caused it.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

class SqliteStore final : public Store {
public:
    explicit SqliteStore(std::filesystem::path file) : m_file(std::move(file)) {
        m_writer = connect(m_file);
        execute(m_writer.get(), kSchema);
    }

    void addFeedback(std::span<const FeedbackPost> posts) override {
        const std::lock_guard lock(m_writeMutex);
        // The statement lives inside the lambda, so on an exception it is finalized before
        // inTransaction rolls back. An empty span commits an empty transaction.
        inTransaction(m_writer.get(), [&] {
            Statement insert(m_writer.get(),
                             "INSERT INTO feedback (received_at, machine, app_name, version, "
                             "message, email) VALUES (?, ?, ?, ?, ?, ?)");
            for (const FeedbackPost& post : posts) {
                insert.bind(post.receivedAt)
                    .bind(post.machine)
                    .bind(post.appName)
                    .bind(post.version)
                    .bind(post.feedback)
                    .bind(post.email)
                    .run();
            }
        });
    }

    std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) override {
        // Declared before the statement, so it is destroyed after it: the statement is finalized
        // before its connection goes back to the idle list, where another thread may take it. The
        // other reads depend on the same order.
        const Reader reader(*this);
        Statement select(reader.db(),
                         "SELECT id, received_at, machine, app_name, version, message, email "
                         "FROM feedback WHERE id > ? ORDER BY id LIMIT ?");
        select.bind(afterId).bind(static_cast<std::int64_t>(limit));
        std::vector<FeedbackRow> rows;
        while (select.step()) {
            rows.push_back(FeedbackRow{
                select.integer(0), FeedbackPost{select.integer(1), select.text(2), select.text(3),
                                                select.text(4), select.text(5), select.text(6)}});
        }
        return rows;
    }

    std::int64_t feedbackCount() override { return count("SELECT count(*) FROM feedback"); }

    std::int64_t feedbackCountSince(std::string_view machine, std::int64_t since) override {
        const Reader reader(*this);
        Statement select(reader.db(),
                         "SELECT count(*) FROM feedback WHERE machine = ? AND received_at >= ?");
        select.bind(machine).bind(since);
        // An aggregate without GROUP BY yields one row even when nothing matches, so the result of
        // step needs no test. The index on machine and received_at serves this query.
        select.step();
        return select.integer(0);
    }

    Release release() override {
        const Reader reader(*this);
        Statement select(reader.db(),
                         "SELECT version, url, important, published_on FROM release WHERE id = 1");
        if (!select.step()) {
            return {};
        }
        return Release{select.text(0), select.text(1), select.text(2), select.text(3)};
    }

    void setRelease(const Release& release) override {
        const std::lock_guard lock(m_writeMutex);
        // The row has the fixed id 1, so the first call inserts it and later calls overwrite all
        // four fields together.
        inTransaction(m_writer.get(), [&] {
            Statement(m_writer.get(),
                      "INSERT INTO release (id, version, url, important, published_on) "
                      "VALUES (1, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                      "version = excluded.version, url = excluded.url, "
                      "important = excluded.important, published_on = excluded.published_on")
                .bind(release.version)
                .bind(release.url)
                .bind(release.important)
                .bind(release.date)
                .run();
        });
    }

    void recordChecks(std::span<const CheckRecord> checks) override {
        const std::lock_guard lock(m_writeMutex);
        inTransaction(m_writer.get(), [&] {
            Statement insert(m_writer.get(),
                             "INSERT INTO update_check (checked_at, version, machine) "
                             "VALUES (?, ?, ?)");
            for (const CheckRecord& check : checks) {
                insert.bind(check.at).bind(check.version).bind(check.machine).run();
            }
        });
    }

    std::int64_t checkCount() override { return count("SELECT count(*) FROM update_check"); }

private:
    // A read connection taken from the idle ones (or made) and given back afterwards.
    class Reader {
    public:
        // The lock covers only the idle list and is released before a new connection is opened, so
        // a slow open does not hold up other readers. If connect throws, the destructor does not
        // run and no null connection enters the list.
        explicit Reader(SqliteStore& store) : m_store(store) {
            {
                const std::lock_guard lock(store.m_readersMutex);
                if (!store.m_idleReaders.empty()) {
                    m_connection = std::move(store.m_idleReaders.back());
                    store.m_idleReaders.pop_back();
                }
            }
            if (!m_connection) {
                m_connection = connect(store.m_file);
            }
        }
        // Connections are returned and not closed, so the list grows to the highest number of
        // reads that ran at once and keeps that size until the store is destroyed.
        ~Reader() {
            const std::lock_guard lock(m_store.m_readersMutex);
            m_store.m_idleReaders.push_back(std::move(m_connection));
        }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        sqlite3* db() const { return m_connection.get(); }

    private:
        SqliteStore& m_store;
        Connection m_connection;
    };

    std::int64_t count(const char* sql) {
        const Reader reader(*this);
        Statement select(reader.db(), sql);
        select.step();
        return select.integer(0);
    }

    std::filesystem::path m_file;
    std::mutex m_writeMutex;
    // After construction, use this only while holding m_writeMutex.
    Connection m_writer;
    std::mutex m_readersMutex;
    std::vector<Connection> m_idleReaders;
};

} // namespace

std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

} // namespace tabulon::service
