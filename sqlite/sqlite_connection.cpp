/*
 * Wraps a SQLite connection and its prepared statements in owning types and turns failed calls
 * into SqliteError. A Statement is prepared on a Connection, filled by the bind functions,
 * advanced by step() and read through the column functions while step() returns true; reset()
 * readies it for another run. Moving either type takes the owned handle out of the source, so it
 * is released once.
 */
#include "sqlite_connection.h"

#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace tabulon::sqlite {

namespace {

// sqlite3_errmsg() describes the connection's latest call, so this has to run before anything else
// uses `db`.
[[noreturn]] void fail(sqlite3* db, int code, const char* call) {
    throw SqliteError(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), call);
}

} // namespace

Connection::Connection(const std::string& path, bool create,
                       std::chrono::milliseconds busyTimeout) {
    // SQLite meets a FIFO or a device with a bare "disk I/O error"; say what the thing is.
    if (struct stat info{}; ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw SqliteError(SQLITE_CANTOPEN, "not a regular file", "open " + path);
    }
    // A path that stat() doesn't find gets here too, and `create` decides whether it is made or
    // refused. With SQLITE_OPEN_NOMUTEX SQLite doesn't serialise calls, so two threads must not
    // use one connection or its statements at once.
    const int flags =
        SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (result != SQLITE_OK) {
        // Built before the close, because the message belongs to the handle. SQLite usually gives
        // a handle even when opening fails, and a throwing constructor runs no destructor, so it
        // is closed here.
        const SqliteError error(result, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(result),
                                "open " + path);
        sqlite3_close_v2(m_db);
        throw error;
    }
    // Keeps to primary result codes, so that code() can be compared with constants such as
    // SQLITE_BUSY.
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, static_cast<int>(busyTimeout.count()));
}

Connection::Connection(Connection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Connection::~Connection() {
    // Accepts the null handle of a moved-from connection, and puts off the real close while
    // statements are still unfinalized.
    sqlite3_close_v2(m_db);
}

void Connection::exec(const char* sql) {
    if (const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        result != SQLITE_OK) {
        fail(m_db, result, "");
    }
}

Statement Connection::prepare(std::string_view sql) {
    return Statement(*this, sql);
}

std::int64_t Connection::queryInt(const char* sql) {
    Statement statement(*this, sql);
    // No row gives 0, just as a stored 0 or NULL does.
    return statement.step() ? statement.columnInt(0) : 0;
}

Statement::Statement(Connection& connection, std::string_view sql) : m_db(connection.handle()) {
    // The length is passed along, so `sql` needs no terminating null. With no tail pointer, text
    // after the first statement is ignored.
    check(sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr),
          "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)) {}

void Statement::check(int result, const char* call) const {
    if (result != SQLITE_OK) {
        fail(m_db, result, call);
    }
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(m_statement, index, value), "bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before step().
Statement& Statement::bind(int index, std::string_view text) {
    // A null pointer would bind NULL.
    check(sqlite3_bind_text64(m_statement, index, text.data() != nullptr ? text.data() : "",
                              text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
    return *this;
}

// Little-endian 32-bit values, so that the file reads the same on any machine.
Statement& Statement::bindBlob(int index, const std::vector<std::int32_t>& values) {
    std::string bytes(values.size() * 4, '\0');
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Unsigned, so the shifts work on the plain bit pattern: -2 is 0xFFFFFFFE and is stored as
        // FE FF FF FF.
        const auto value = static_cast<std::uint32_t>(values[i]);
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[i * 4 + b] = static_cast<char>((value >> (8 * b)) & 0xFF);
        }
    }
    check(sqlite3_bind_blob(m_statement, index, bytes.data(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT),
          "bind");
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        fail(m_db, result, "step");
    }
    return false;
}

void Statement::reset() {
    // The result is ignored, as it only repeats a failure step() has already thrown. A reset keeps
    // the old values, hence the clearing below; a parameter not bound again is NULL.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::columnText(int column) const {
    // Fetched before the size, since this call may convert the value and the byte count must be
    // that of the converted text.
    const auto* text = sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
}

std::vector<std::int32_t> Statement::columnBlob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column));
    // Whole values only: 10 bytes give 2 values, and a NULL or empty blob gives none.
    std::vector<std::int32_t> values(size / 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            value |= std::uint32_t{bytes[i * 4 + b]} << (8 * b);
        }
        values[i] = static_cast<std::int32_t>(value);
    }
    return values;
}

} // namespace tabulon::sqlite
