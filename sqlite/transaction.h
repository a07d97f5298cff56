#pragma once

#include "sqlite_connection.h"

namespace tabulon::sqlite {

// A write transaction, taken at once (BEGIN IMMEDIATE) and rolled back unless committed, so that
// a failure leaves nothing of it behind.
class Transaction {
public:
    explicit Transaction(Connection& db) : m_db(db) { m_db.exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!m_committed) {
            sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        m_db.exec("COMMIT");
        m_committed = true;
    }

private:
    Connection& m_db;
    bool m_committed = false;
};

} // namespace tabulon::sqlite
