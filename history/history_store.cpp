#include "history_store.h"

#include "sqlite/transaction.h"

#include <algorithm>

namespace tabulon::history {

namespace {

constexpr std::int64_t kSchemaVersion = 1;

// Answers and operands as integers take a byte or two each; a caption that isn't a number
// keeps its text through the columns' integer affinity.
constexpr const char* kSchema = R"(
CREATE TABLE answer(
    time_ms INTEGER NOT NULL,
    day INTEGER NOT NULL,
    operation INTEGER NOT NULL,
    level INTEGER NOT NULL,
    left_operand INTEGER NOT NULL,
    right_operand INTEGER NOT NULL,
    chosen INTEGER NOT NULL,
    answer INTEGER NOT NULL,
    elapsed_ms INTEGER NOT NULL,
    first_click INTEGER NOT NULL);
CREATE TABLE day_figure(
    day INTEGER NOT NULL,
    operation INTEGER NOT NULL,
    level INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    times BLOB NOT NULL,
    PRIMARY KEY(day, operation, level)) WITHOUT ROWID;
CREATE TABLE fact(
    operation INTEGER NOT NULL,
    level INTEGER NOT NULL,
    left_operand INTEGER NOT NULL,
    right_operand INTEGER NOT NULL,
    showings INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    recent INTEGER NOT NULL,
    box INTEGER NOT NULL,
    times BLOB NOT NULL,
    PRIMARY KEY(operation, level, left_operand, right_operand)) WITHOUT ROWID;
)";

void checkVersion(Connection& db) {
    if (db.queryInt("PRAGMA user_version") > kSchemaVersion) {
        throw SqliteError(SQLITE_ERROR, "it was written by a newer version of the program");
    }
}

Connection openWithSchema(const std::string& path, std::chrono::milliseconds busyTimeout) {
    Connection db(path, true, busyTimeout);
    db.exec("PRAGMA journal_mode=WAL");
    // Every click reaches the disk before the next: the writes run away from the GUI thread.
    db.exec("PRAGMA synchronous=FULL");
    checkVersion(db);
    if (db.queryInt("PRAGMA user_version") == 0) {
        sqlite::Transaction transaction(db);
        if (db.queryInt("PRAGMA user_version") == 0) {
            db.exec(kSchema);
            db.exec("PRAGMA user_version=1");
        }
        transaction.commit();
    }
    return db;
}

} // namespace

std::string historyFilePath(const std::string& dataFolder) {
    return dataFolder + "history.sqlite";
}

FactState factState(std::int64_t showings, std::int64_t recent) {
    if (showings <= 0) {
        return FactState::Unseen;
    }
    const std::int64_t counted = std::min<std::int64_t>(showings, 3);
    const std::int64_t all = (std::int64_t{1} << counted) - 1;
    if ((recent & all) != all) {
        return FactState::Weak;
    }
    return counted == 3 ? FactState::Known : FactState::Learning;
}

HistoryWriter::HistoryWriter(const std::string& path, std::chrono::milliseconds busyTimeout)
    : m_db(openWithSchema(path, busyTimeout)),
      m_insertAnswer(m_db.prepare("INSERT INTO answer VALUES(?,?,?,?,?,?,?,?,?,?)")),
      m_readDay(m_db.prepare("SELECT answers, right_answers, times FROM day_figure "
                             "WHERE day=? AND operation=? AND level=?")),
      m_writeDay(m_db.prepare("INSERT OR REPLACE INTO day_figure VALUES(?,?,?,?,?,?)")),
      m_readFact(m_db.prepare("SELECT showings, misses, recent, box, times FROM fact "
                              "WHERE operation=? AND level=? AND left_operand=? AND "
                              "right_operand=?")),
      m_writeFact(m_db.prepare("INSERT OR REPLACE INTO fact VALUES(?,?,?,?,?,?,?,?,?)")) {}

void HistoryWriter::store(const std::vector<StoredClick>& clicks) {
    sqlite::Transaction transaction(m_db);
    for (const StoredClick& stored : clicks) {
        storeOne(stored);
    }
    transaction.commit();
}

void HistoryWriter::storeOne(const StoredClick& stored) {
    const AnswerClick& click = stored.click;
    const bool right = click.chosen == click.answer;
    m_insertAnswer.bind(1, stored.time.unixMs)
        .bind(2, stored.time.localDay)
        .bind(3, click.operation)
        .bind(4, click.level)
        .bind(5, click.left)
        .bind(6, click.right)
        .bind(7, click.chosen)
        .bind(8, click.answer)
        .bind(9, click.elapsedMs)
        .bind(10, click.firstClick ? 1 : 0);
    m_insertAnswer.step();
    m_insertAnswer.reset();

    std::int64_t answers = 0;
    std::int64_t rightAnswers = 0;
    std::vector<std::int32_t> times;
    m_readDay.bind(1, stored.time.localDay).bind(2, click.operation).bind(3, click.level);
    if (m_readDay.step()) {
        answers = m_readDay.columnInt(0);
        rightAnswers = m_readDay.columnInt(1);
        times = m_readDay.columnBlob(2);
    }
    m_readDay.reset();
    times.push_back(click.elapsedMs);
    m_writeDay.bind(1, stored.time.localDay)
        .bind(2, click.operation)
        .bind(3, click.level)
        .bind(4, answers + 1)
        .bind(5, rightAnswers + (right ? 1 : 0))
        .bindBlob(6, times);
    m_writeDay.step();
    m_writeDay.reset();

    // A fact is judged by the first click of each showing only.
    if (!click.firstClick) {
        return;
    }
    std::int64_t showings = 0;
    std::int64_t misses = 0;
    std::int64_t recent = 0;
    std::int64_t box = 1;
    std::vector<std::int32_t> factTimes;
    m_readFact.bind(1, click.operation)
        .bind(2, click.level)
        .bind(3, click.left)
        .bind(4, click.right);
    if (m_readFact.step()) {
        showings = m_readFact.columnInt(0);
        misses = m_readFact.columnInt(1);
        recent = m_readFact.columnInt(2);
        box = m_readFact.columnInt(3);
        factTimes = m_readFact.columnBlob(4);
    }
    m_readFact.reset();
    const bool good = right && click.elapsedMs <= kKnownWithinMs;
    box = good ? std::min<std::int64_t>(box + 1, kBoxCount) : 1;
    recent = ((recent << 1) | (good ? 1 : 0)) & 7;
    factTimes.push_back(click.elapsedMs);
    if (factTimes.size() > kFactTimesKept) {
        factTimes.erase(factTimes.begin());
    }
    m_writeFact.bind(1, click.operation)
        .bind(2, click.level)
        .bind(3, click.left)
        .bind(4, click.right)
        .bind(5, showings + 1)
        .bind(6, misses + (right ? 0 : 1))
        .bind(7, recent)
        .bind(8, box)
        .bindBlob(9, factTimes);
    m_writeFact.step();
    m_writeFact.reset();
}

Connection openHistoryForReading(const std::string& path, std::chrono::milliseconds busyTimeout) {
    Connection db(path, false, busyTimeout);
    db.exec("PRAGMA query_only=1");
    checkVersion(db);
    return db;
}

bool hasTables(Connection& db) {
    return db.queryInt("PRAGMA user_version") >= kSchemaVersion;
}

std::vector<WeakFact> readWeakFacts(Connection& db, std::int16_t operation, std::int16_t level) {
    if (!hasTables(db)) {
        return {};
    }
    Statement query = db.prepare("SELECT left_operand, right_operand, showings, recent, box "
                                 "FROM fact WHERE operation=? AND level=?");
    query.bind(1, operation).bind(2, level);
    std::vector<WeakFact> weak;
    while (query.step()) {
        if (factState(query.columnInt(2), query.columnInt(3)) == FactState::Weak) {
            weak.push_back({static_cast<std::int32_t>(query.columnInt(0)),
                            static_cast<std::int32_t>(query.columnInt(1)),
                            static_cast<std::int32_t>(query.columnInt(4))});
        }
    }
    return weak;
}

} // namespace tabulon::history
