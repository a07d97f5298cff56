/*
 * Keeps the practice history in SQLite: the raw clicks, and figures per day and per fact that are
 * brought up to date with each click, so that readers needn't work them out again. HistoryWriter
 * makes or converts the tables, then stores each click's row, day figures and fact in one
 * transaction. The reading functions work on a connection from openHistoryForReading() and check
 * the file's version before they touch its tables. That version, SQLite's user_version, decides
 * both what the writer converts and what the readers may ask for.
 */
#include "history_store.h"

#include "sqlite/transaction.h"

#include <algorithm>
#include <cstdio>

namespace tabulon::history {

namespace {

// Must equal the number that openWithSchema() writes at its end; if it were higher, each opening
// would try to convert the file again.
constexpr std::int64_t kSchemaVersion = 3;
// The readers need no more than the second version's tables, so a history that its writer has
// yet to convert still shows; the plans' figures need the third.
constexpr std::int64_t kFirstReadVersion = 2;
constexpr std::int64_t kPlansVersion = 3;

// Answers and operands as integers take a byte or two each; a caption that isn't a number
// keeps its text through the columns' integer affinity. A saved plan's answers carry its id and
// level 0 (its questions have no level), so the figures by level stay the standard sets'.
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
    first_click INTEGER NOT NULL,
    set_start INTEGER NOT NULL DEFAULT 0,
    plan INTEGER NOT NULL DEFAULT 0);
CREATE TABLE day_figure(
    day INTEGER NOT NULL,
    operation INTEGER NOT NULL,
    level INTEGER NOT NULL,
    answers INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    times BLOB NOT NULL,
    questions INTEGER NOT NULL DEFAULT 0,
    right_questions INTEGER NOT NULL DEFAULT 0,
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

// A first version's history gains the set marks (none known: its sets weren't marked) and the
// counts of questions, worked out from its clicks: a question is right when no click on it
// was wrong.
constexpr const char* kFromVersion1 = R"(
ALTER TABLE answer ADD COLUMN set_start INTEGER NOT NULL DEFAULT 0;
ALTER TABLE day_figure ADD COLUMN questions INTEGER NOT NULL DEFAULT 0;
ALTER TABLE day_figure ADD COLUMN right_questions INTEGER NOT NULL DEFAULT 0;
WITH click AS (
    SELECT day, operation, level, chosen <> answer AS wrong,
           SUM(first_click) OVER (ORDER BY rowid ROWS UNBOUNDED PRECEDING) AS showing
    FROM answer),
question AS (
    SELECT MIN(day) AS day, MIN(operation) AS operation, MIN(level) AS level,
           MAX(wrong) AS missed
    FROM click WHERE showing > 0 GROUP BY showing),
counted AS (
    SELECT day, operation, level, COUNT(*) AS questions, SUM(1 - missed) AS right_questions
    FROM question GROUP BY day, operation, level)
UPDATE day_figure SET questions = counted.questions, right_questions = counted.right_questions
FROM counted
WHERE day_figure.day = counted.day AND day_figure.operation = counted.operation AND
      day_figure.level = counted.level;
)";

// Every answer before plans came from a standard set.
constexpr const char* kFromVersion2 =
    "ALTER TABLE answer ADD COLUMN plan INTEGER NOT NULL DEFAULT 0";

// A new file has version 0 and passes, as do older ones; only higher versions are refused.
void checkVersion(Connection& db) {
    if (db.queryInt("PRAGMA user_version") > kSchemaVersion) {
        throw SqliteError(SQLITE_ERROR,
                          MarkedText::pattern(TABULON_TR(
                              "tabulon", "it was written by a newer version of the program")));
    }
}

// Returns a connection whose tables are at the current version, so statements can be prepared on
// it at once.
Connection openWithSchema(const std::string& path, std::chrono::milliseconds busyTimeout) {
    Connection db(path, true, busyTimeout);
    // With a write-ahead log, readers can go on while a click is being committed. SQLite can't
    // change to this mode inside a transaction, so it comes before the conversion.
    db.exec("PRAGMA journal_mode=WAL");
    // Every click reaches the disk before the next: the writes run away from the GUI thread.
    db.exec("PRAGMA synchronous=FULL");
    checkVersion(db);
    if (db.queryInt("PRAGMA user_version") < kSchemaVersion) {
        sqlite::Transaction transaction(db);
        const std::int64_t version = db.queryInt("PRAGMA user_version");
        if (version == 0) {
            db.exec(kSchema);
        } else {
            // The steps chain: a version 1 file runs both scripts, a version 2 file just the last,
            // and a new file gets the full schema instead.
            if (version == 1) {
                db.exec(kFromVersion1);
            }
            db.exec(kFromVersion2);
        }
        // Set in the transaction that changes the tables, so an interrupted conversion leaves the
        // old version number with the old tables.
        db.exec("PRAGMA user_version=3");
        transaction.commit();
    }
    return db;
}

} // namespace

std::string localDayText(std::int64_t day) {
    char text[16];
    // Dividing by 100 drops the day and % 100 then keeps the month; a month of 3 is padded to 03.
    // snprintf cuts off whatever wouldn't fit the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(day / 10000),
                  static_cast<int>(day / 100 % 100), static_cast<int>(day % 100));
    return text;
}

std::string historyFilePath(const std::string& dataFolder) {
    return dataFolder + "history.sqlite";
}

MarkedText unreadHistory(const std::string& path, const std::exception& error) {
    return MarkedText::pattern(
        TABULON_TR("tabulon", "The practice history \"%1\" could not be read: %2"),
        {path, reasonOf(error)});
}

// Compares the newest outcomes with a mask of as many ones as there were showings, up to three.
// Two showings give the mask 3: `recent` 3 is Learning, `recent` 1 is Weak since the older one was
// bad. With nine showings the mask is 7, and only `recent` 7 is Known.
FactState factState(std::int64_t showings, std::int64_t recent) {
    if (showings <= 0) {
        return FactState::Unseen;
    }
    // Showings that never happened are zero bits too; without this limit a new fact with one good
    // showing would look weak.
    const std::int64_t counted = std::min<std::int64_t>(showings, 3);
    const std::int64_t all = (std::int64_t{1} << counted) - 1;
    if ((recent & all) != all) {
        return FactState::Weak;
    }
    return counted == 3 ? FactState::Known : FactState::Learning;
}

// m_db is declared first and so is ready, with its tables, before the statements are prepared on
// it. The inserts name no columns and bind by position, so a new column belongs at the end of its
// table both in kSchema and in the conversion scripts.
HistoryWriter::HistoryWriter(const std::string& path, std::chrono::milliseconds busyTimeout)
    : m_db(openWithSchema(path, busyTimeout)),
      m_insertAnswer(m_db.prepare("INSERT INTO answer VALUES(?,?,?,?,?,?,?,?,?,?,?,?)")),
      m_readDay(m_db.prepare("SELECT answers, right_answers, times, questions, right_questions "
                             "FROM day_figure WHERE day=? AND operation=? AND level=?")),
      m_writeDay(m_db.prepare("INSERT OR REPLACE INTO day_figure VALUES(?,?,?,?,?,?,?,?)")),
      // Walks back from the newest click: a question's clicks are the last few.
      m_questionStart(m_db.prepare("SELECT rowid, day, operation, level FROM answer "
                                   "WHERE first_click=1 ORDER BY rowid DESC LIMIT 1")),
      m_questionMissed(m_db.prepare("SELECT EXISTS(SELECT 1 FROM answer WHERE rowid>=? AND "
                                    "chosen<>answer)")),
      m_uncountDay(m_db.prepare("UPDATE day_figure SET right_questions=right_questions-1 "
                                "WHERE day=? AND operation=? AND level=?")),
      m_readFact(m_db.prepare("SELECT showings, misses, recent, box, times FROM fact "
                              "WHERE operation=? AND level=? AND left_operand=? AND "
                              "right_operand=?")),
      m_writeFact(m_db.prepare("INSERT OR REPLACE INTO fact VALUES(?,?,?,?,?,?,?,?,?)")) {}

void HistoryWriter::store(const std::vector<StoredClick>& clicks) {
    sqlite::Transaction transaction(m_db);
    for (const StoredClick& stored : clicks) {
        storeOne(stored);
    }
    // A throw from storeOne() skips the commit, so a click's row never stays without its figures.
    transaction.commit();
}

void HistoryWriter::storeOne(const StoredClick& stored) {
    const AnswerClick& click = stored.click;
    const bool right = click.chosen == click.answer;
    // All plans share level 0, so their day figures and facts are kept together per operation; the
    // plan's id is stored in the answer row alone.
    const std::int64_t level = click.plan == kStandardPlan ? number(click.level) : kPlanLevel;
    // A wrong click after a right one turns its question wrong, as the set's count does.
    if (!right && !click.firstClick) {
        // Must run before the insert: the check for earlier wrong clicks would otherwise find this
        // one and never take the question back.
        uncountQuestion();
    }
    m_insertAnswer.bind(1, stored.time.unixMs)
        .bind(2, stored.time.localDay)
        .bind(3, number(click.operation))
        .bind(4, level)
        .bind(5, click.left)
        .bind(6, click.right)
        .bind(7, click.chosen)
        .bind(8, click.answer)
        .bind(9, click.elapsedMs)
        .bind(10, click.firstClick ? 1 : 0)
        .bind(11, click.firstOfSet ? 1 : 0)
        .bind(12, click.plan);
    m_insertAnswer.step();
    // SQLite takes new bindings only on a statement that was reset, so each one is reset after its
    // use, ready for the next click.
    m_insertAnswer.reset();

    std::int64_t answers = 0;
    std::int64_t rightAnswers = 0;
    std::int64_t questions = 0;
    std::int64_t rightQuestions = 0;
    std::vector<std::int32_t> times;
    m_readDay.bind(1, stored.time.localDay).bind(2, number(click.operation)).bind(3, level);
    // Without a row for this day, operation and level, the figures start at zero and the write
    // below creates it.
    if (m_readDay.step()) {
        answers = m_readDay.columnInt(0);
        rightAnswers = m_readDay.columnInt(1);
        times = m_readDay.columnBlob(2);
        questions = m_readDay.columnInt(3);
        rightQuestions = m_readDay.columnInt(4);
    }
    m_readDay.reset();
    times.push_back(click.elapsedMs);
    // Later clicks on a question count as answers but not as questions. Wrong, then right gives 2
    // answers, 1 right answer, 1 question and 0 right questions.
    if (click.firstClick) {
        ++questions;
        rightQuestions += right ? 1 : 0;
    }
    // The whole row is replaced, so the figures that didn't change must be bound as well.
    m_writeDay.bind(1, stored.time.localDay)
        .bind(2, number(click.operation))
        .bind(3, level)
        .bind(4, answers + 1)
        .bind(5, rightAnswers + (right ? 1 : 0))
        .bindBlob(6, times)
        .bind(7, questions)
        .bind(8, rightQuestions);
    m_writeDay.step();
    m_writeDay.reset();

    // A fact is judged by the first click of each showing only.
    if (!click.firstClick) {
        return;
    }
    std::int64_t showings = 0;
    std::int64_t misses = 0;
    std::int64_t recent = 0;
    // A new fact starts in box 1 before this showing is judged, so a good first showing puts it in
    // box 2.
    std::int64_t box = 1;
    std::vector<std::int32_t> factTimes;
    m_readFact.bind(1, number(click.operation))
        .bind(2, level)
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
    // A right answer after 3000 ms is still good, one after 3001 ms isn't.
    const bool good = right && click.elapsedMs <= kKnownWithinMs;
    // From box 4 a good showing leads to 5, where further good ones keep it; a bad one leads from
    // any box to 1.
    box = good ? std::min<std::int64_t>(box + 1, kBoxCount) : 1;
    // Shifts the newest outcome into bit 0 and drops the fourth oldest: binary 101 followed by a
    // good showing becomes 011.
    recent = ((recent << 1) | (good ? 1 : 0)) & 7;
    factTimes.push_back(click.elapsedMs);
    // One time is added per showing, so removing the oldest one is enough to keep the limit.
    if (factTimes.size() > kFactTimesKept) {
        factTimes.erase(factTimes.begin());
    }
    // `misses` counts wrong answers only; a slow right answer resets the box and clears the newest
    // bit of `recent` but adds no miss.
    m_writeFact.bind(1, number(click.operation))
        .bind(2, level)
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

// Takes back the right question counted at the latest first click, unless a click since then was
// already wrong. Right, wrong, wrong on one question subtracts 1 at the second click and nothing
// at the third.
void HistoryWriter::uncountQuestion() {
    // Without a first click in the table no question was counted, so there is nothing to take
    // back.
    if (!m_questionStart.step()) {
        m_questionStart.reset();
        return;
    }
    const std::int64_t start = m_questionStart.columnInt(0);
    // The day comes from the question's first click, where it was counted; a question that runs
    // past midnight is corrected on the day it began.
    const std::int64_t day = m_questionStart.columnInt(1);
    const std::int64_t operation = m_questionStart.columnInt(2);
    const std::int64_t level = m_questionStart.columnInt(3);
    m_questionStart.reset();
    m_questionMissed.bind(1, start);
    m_questionMissed.step();
    const bool missed = m_questionMissed.columnInt(0) != 0;
    m_questionMissed.reset();
    // A question missed at its first click was never counted as right, and it also ends up here as
    // missed.
    if (!missed) {
        m_uncountDay.bind(1, day).bind(2, operation).bind(3, level);
        m_uncountDay.step();
        m_uncountDay.reset();
    }
}

Connection openHistoryForReading(const std::string& path, std::chrono::milliseconds busyTimeout) {
    Connection db(path, false, busyTimeout);
    // Makes SQLite refuse any change through this connection. Older versions still open, so
    // callers check hasTables() or hasPlans() before using what those versions lack.
    db.exec("PRAGMA query_only=1");
    checkVersion(db);
    return db;
}

// A version 1 file also gives false, so its clicks don't show until a HistoryWriter has converted
// it.
bool hasTables(Connection& db) {
    return db.queryInt("PRAGMA user_version") >= kFirstReadVersion;
}

// At version 2 the answer table has no plan column, and naming it in a query would fail.
bool hasPlans(Connection& db) {
    return db.queryInt("PRAGMA user_version") >= kPlansVersion;
}

std::vector<WeakFact> readWeakFacts(Connection& db, Operation operation, std::int64_t level) {
    if (!hasTables(db)) {
        return {};
    }
    // Operation and level lead the table's primary key, so SQLite goes straight to these facts
    // instead of scanning them all.
    Statement query = db.prepare("SELECT left_operand, right_operand, showings, recent, box "
                                 "FROM fact WHERE operation=? AND level=?");
    query.bind(1, number(operation)).bind(2, level);
    std::vector<WeakFact> weak;
    while (query.step()) {
        // The state isn't stored; it is worked out from the showings and recent outcomes each
        // time.
        if (factState(query.columnInt(2), query.columnInt(3)) == FactState::Weak) {
            weak.push_back({static_cast<std::int32_t>(query.columnInt(0)),
                            static_cast<std::int32_t>(query.columnInt(1)),
                            static_cast<std::int32_t>(query.columnInt(4))});
        }
    }
    return weak;
}

std::vector<FirstClick> readFirstClicks(Connection& db, Operation operation, Level level) {
    if (!hasTables(db)) {
        return {};
    }
    // SQLite compares the two captions and yields 1 for a right click. The order is by click time,
    // not by row, so it follows the clock.
    Statement query = db.prepare("SELECT left_operand, right_operand, time_ms, chosen=answer, "
                                 "elapsed_ms FROM answer WHERE operation=? AND level=? AND "
                                 "first_click=1 ORDER BY time_ms");
    query.bind(1, number(operation)).bind(2, number(level));
    std::vector<FirstClick> clicks;
    while (query.step()) {
        clicks.push_back({static_cast<std::int32_t>(query.columnInt(0)),
                          static_cast<std::int32_t>(query.columnInt(1)), query.columnInt(2),
                          query.columnInt(3) != 0, static_cast<std::int32_t>(query.columnInt(4))});
    }
    return clicks;
}

// Runs one query for each pair of operation and level. A pair without first clicks gets no entry,
// so a lookup must allow for a missing key.
PoolClicks readPoolClicks(Connection& db) {
    PoolClicks pools;
    for (const OperationInfo& operation : kOperations) {
        for (const LevelInfo& level : kLevels) {
            std::vector<FirstClick> clicks = readFirstClicks(db, operation.operation, level.level);
            if (!clicks.empty()) {
                pools.emplace(std::pair{operation.operation, level.level}, std::move(clicks));
            }
        }
    }
    return pools;
}

} // namespace tabulon::history
