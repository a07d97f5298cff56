#pragma once

#include "text/marked_text.h"

#include <chrono>
#include <cstdint>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabulon::sqlite {

// A failed SQLite call, with SQLite's own words, or the program's when it refuses a database.
class SqliteError : public MarkedError<> {
public:
    // `call` names what failed ("open PATH", "prepare", "bind", "step"), empty for exec().
    SqliteError(int code, MarkedText message, std::string call = {})
        : MarkedError(std::move(message)), m_code(code), m_call(std::move(call)) {}
    int code() const { return m_code; }
    const std::string& call() const { return m_call; }

private:
    int m_code;
    std::string m_call;
};

class Statement;

// One connection to a database file, closed at the end.
class Connection {
public:
    // Throws SqliteError when the file can't be opened or is no regular file; with `create`
    // false a missing file is an error too. Waits up to `busyTimeout` for a lock another
    // connection holds.
    Connection(const std::string& path, bool create, std::chrono::milliseconds busyTimeout);
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection& operator=(Connection&&) = delete;

    void exec(const char* sql);
    Statement prepare(std::string_view sql);
    std::int64_t queryInt(const char* sql);
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement; bind() counts its parameters from 1, columns count from 0.
class Statement {
public:
    Statement(Connection& connection, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int index, std::int64_t value);
    // UTF-8 text; an empty view binds an empty text, never NULL.
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, const std::vector<std::int32_t>& values);
    // Whether a row came; false once the statement is done.
    bool step();
    // Ready to run again with new values.
    void reset();

    std::int64_t columnInt(int column) const;
    std::string columnText(int column) const;
    std::vector<std::int32_t> columnBlob(int column) const;

private:
    void check(int result, const char* call) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace tabulon::sqlite
