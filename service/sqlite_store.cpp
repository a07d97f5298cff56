/*
 * Keeps feedback posts, the current release and update checks in one SQLite file. Changes pass
 * through write(), which takes a mutex and wraps the work in one transaction on the single writer
 * connection. Queries borrow a connection through Reader from a shared idle list, so threads can
 * read while another writes; ping() opens its own instead. Both paths run inside asStoreError(),
 * which turns SQLite failures into the exception type callers handle. The constructor connects the
 * writer and migrates the schema before any reader is made, so readers find the tables in place.
 */
#include "sqlite_store.h"

#include "sqlite/sqlite_connection.h"
#include "sqlite/transaction.h"
#include "sqlite_schema.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace tabulon::service {

namespace {

// A busy writer of another process (the admin command) holds the database this long at most.
constexpr std::chrono::milliseconds kBusyTimeout(10000);

// The store's callers know StoreError only; the message keeps the call that failed.
template <typename Work> auto asStoreError(Work&& work) {
    try {
        // Only SqliteError is translated. Anything else, such as the StoreError that
        // migrateSqliteSchema() throws for a newer database, passes through unchanged.
        return work();
    } catch (const sqlite::SqliteError& error) {
        throw StoreError("SQLite" + (error.call().empty() ? "" : " " + error.call()) + ": " +
                         error.what());
    }
}

// Copies that open a new file at once race to turn its write-ahead log on, and SQLite answers
// "locked" at once where waiting could deadlock: the loser opens again until the busy time-out.
sqlite::Connection connect(const std::filesystem::path& file) {
    const auto giveUp = std::chrono::steady_clock::now() + kBusyTimeout;
    for (;;) {
        sqlite::Connection connection(file.string(), true, kBusyTimeout);
        try {
            // FULL: a commit returns only after the log is synced, which is what "OK" promises.
            connection.exec(
                "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
            return connection;
        } catch (const sqlite::SqliteError& error) {
            // Waiting helps only against SQLITE_BUSY, so other errors leave at once; a busy one is
            // rethrown when the deadline has passed.
            if (error.code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) {
                throw;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class SqliteStore final : public Store {
public:
    explicit SqliteStore(std::filesystem::path file)
        : m_file(std::move(file)), m_writer(connect(m_file)) {
        migrateSqliteSchema(m_writer);
    }

    void addFeedback(std::span<const FeedbackPost> posts) override {
        write([&] {
            sqlite::Statement insert(m_writer,
                                     "INSERT INTO feedback (received_at, machine, app_name, "
                                     "version, message, email) VALUES (?, ?, ?, ?, ?, ?)");
            for (const FeedbackPost& post : posts) {
                insert.bind(1, post.receivedAt)
                    .bind(2, post.machine)
                    .bind(3, post.appName)
                    .bind(4, post.version)
                    .bind(5, post.feedback)
                    .bind(6, post.email)
                    .step();
                // SQLite refuses new values on a stepped statement until it is reset; with the
                // reset, one prepared insert serves the whole batch.
                insert.reset();
            }
        });
    }

    std::vector<FeedbackRow> listFeedback(std::int64_t afterId, std::size_t limit) override {
        return asStoreError([&] {
            // The Reader is declared before the statement so that it is destroyed after it: the
            // statement must be finished with the connection before that goes back to the idle
            // list, where another thread may take it. The other queries keep the same order.
            Reader reader(*this);
            sqlite::Statement select(
                reader.db(), "SELECT id, received_at, machine, app_name, version, message, email "
                             "FROM feedback WHERE id > ? ORDER BY id LIMIT ?");
            // SQLite reads a negative LIMIT as no limit, so a `limit` past the signed range, such
            // as SIZE_MAX, which becomes -1, lists every row after `afterId`.
            select.bind(1, afterId).bind(2, static_cast<std::int64_t>(limit));
            std::vector<FeedbackRow> rows;
            while (select.step()) {
                rows.push_back(FeedbackRow{
                    select.columnInt(0), FeedbackPost{select.columnInt(1), select.columnText(2),
                                                      select.columnText(3), select.columnText(4),
                                                      select.columnText(5), select.columnText(6)}});
            }
            return rows;
        });
    }

    std::int64_t feedbackCount() override { return count("SELECT count(*) FROM feedback"); }

    // In-process, a statement per machine costs no round trip.
    std::map<std::string, std::int64_t> feedbackCountsSince(std::span<const std::string> machines,
                                                            std::int64_t since) override {
        return asStoreError([&] {
            Reader reader(*this);
            sqlite::Statement select(
                reader.db(),
                "SELECT count(*) FROM feedback WHERE machine = ? AND received_at >= ?");
            std::map<std::string, std::int64_t> counts;
            for (const std::string& machine : machines) {
                select.bind(1, machine).bind(2, since);
                // A count(*) without GROUP BY yields one row even when nothing matches, so the
                // result of step() needs no check.
                select.step();
                if (const std::int64_t count = select.columnInt(0); count > 0) {
                    // Assigned rather than added, so a machine listed twice still gets its count
                    // once.
                    counts[machine] = count;
                }
                select.reset();
            }
            return counts;
        });
    }

    Release release() override {
        return asStoreError([&] {
            Reader reader(*this);
            sqlite::Statement select(reader.db(), "SELECT version, url, important, published_on "
                                                  "FROM release WHERE id = 1");
            if (!select.step()) {
                return Release{};
            }
            return Release{select.columnText(0), select.columnText(1), select.columnText(2),
                           select.columnText(3)};
        });
    }

    void setRelease(const Release& release) override {
        write([&] {
            // The fixed id 1 keeps the table at one row: the first call inserts it and later ones
            // overwrite its four fields.
            sqlite::Statement(
                m_writer, "INSERT INTO release (id, version, url, important, published_on) "
                          "VALUES (1, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
                          "version = excluded.version, url = excluded.url, "
                          "important = excluded.important, published_on = excluded.published_on")
                .bind(1, release.version)
                .bind(2, release.url)
                .bind(3, release.important)
                .bind(4, release.date)
                .step();
        });
    }

    // A new connection, since an open one keeps reading a file that was since replaced or made
    // unreadable; and without creating one, so that a removed file counts as unreachable.
    void ping() override {
        asStoreError([&] {
            sqlite::Connection db(m_file.string(), false, kBusyTimeout);
            // SQLite opens a file lazily, so it takes a query to make it read the database and
            // notice a file it can't use.
            db.queryInt("SELECT count(*) FROM sqlite_master");
        });
    }

    void recordChecks(std::span<const CheckRecord> checks) override {
        write([&] {
            sqlite::Statement insert(m_writer,
                                     "INSERT INTO update_check (checked_at, version, machine) "
                                     "VALUES (?, ?, ?)");
            for (const CheckRecord& check : checks) {
                insert.bind(1, check.at).bind(2, check.version).bind(3, check.machine).step();
                insert.reset();
            }
        });
    }

    std::int64_t checkCount() override {
        // One statement reads both tables from one snapshot, so a fold committed meanwhile can't
        // make checks count twice or vanish. The sum over an empty table is NULL, hence the
        // coalesce. With 5 single records and daily counts of 3 and 4 the result is 12.
        return count("SELECT (SELECT count(*) FROM update_check) + "
                     "(SELECT coalesce(sum(checks), 0) FROM update_check_day)");
    }

    void foldChecksBefore(std::int64_t before) override {
        // Integer division drops the time of day: 200000 / 86400 is 2, so the cutoff is 172800,
        // and records from that second on stay unfolded.
        const std::int64_t cutoff = before / 86400 * 86400;
        write([&] {
            // Counting must come before deleting, and both use the same cutoff. A day and version
            // already folded gets the new count added: 40 stored and 3 late records make 43.
            sqlite::Statement(m_writer,
                              "INSERT INTO update_check_day (day, version, checks) "
                              "SELECT checked_at / 86400, version, count(*) FROM update_check "
                              "WHERE checked_at < ? GROUP BY 1, 2 "
                              "ON CONFLICT (day, version) DO UPDATE SET "
                              "checks = checks + excluded.checks")
                .bind(1, cutoff)
                .step();
            sqlite::Statement(m_writer, "DELETE FROM update_check WHERE checked_at < ?")
                .bind(1, cutoff)
                .step();
        });
    }

private:
    // One writer at a time, each in one transaction, so that a failure stores nothing of it.
    template <typename Work> void write(Work&& work) {
        // The lock is taken before the transaction begins and, being declared first, released
        // after the transaction object is gone, so no other thread meets m_writer in the middle of
        // one. Statements made inside `work` are destroyed before the commit.
        asStoreError([&] {
            const std::lock_guard lock(m_writeMutex);
            sqlite::Transaction transaction(m_writer);
            work();
            transaction.commit();
        });
    }

    // A read connection taken from the idle ones (or made) and given back afterwards.
    class Reader {
    public:
        explicit Reader(SqliteStore& store) : m_store(store) {
            {
                const std::lock_guard lock(store.m_readersMutex);
                if (!store.m_idleReaders.empty()) {
                    m_connection.emplace(std::move(store.m_idleReaders.back()));
                    store.m_idleReaders.pop_back();
                }
            }
            // Connecting happens outside the lock, since it may wait on a busy file and would hold
            // up every other reader. If it throws, the destructor doesn't run and nothing is given
            // back.
            if (!m_connection) {
                m_connection.emplace(connect(store.m_file));
            }
        }
        // Connections are kept for the store's lifetime, so the list grows to the largest number
        // of readers that were active at once.
        ~Reader() {
            const std::lock_guard lock(m_store.m_readersMutex);
            m_store.m_idleReaders.push_back(std::move(*m_connection));
        }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        sqlite::Connection& db() { return *m_connection; }

    private:
        SqliteStore& m_store;
        std::optional<sqlite::Connection> m_connection;
    };

    // For queries that yield exactly one row with an integer in its first column; step() isn't
    // checked for a missing row.
    std::int64_t count(const char* sql) {
        return asStoreError([&] {
            Reader reader(*this);
            sqlite::Statement select(reader.db(), sql);
            select.step();
            return select.columnInt(0);
        });
    }

    // Declared before m_writer because members are initialised in declaration order and
    // connect(m_file) reads it.
    std::filesystem::path m_file;
    std::mutex m_writeMutex;
    sqlite::Connection m_writer;
    std::mutex m_readersMutex;
    std::vector<sqlite::Connection> m_idleReaders;
};

} // namespace

std::unique_ptr<Store> openSqliteStore(const std::filesystem::path& file) {
    return asStoreError([&] { return std::make_unique<SqliteStore>(file); });
}

} // namespace tabulon::service
