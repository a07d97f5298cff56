#pragma once

#include "answer_log.h"
#include "platform/wall_clock.h"
#include "sqlite/sqlite_connection.h"
#include "text/marked_text.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace tabulon::history {

using sqlite::Connection;
using sqlite::SqliteError;
using sqlite::Statement;

// The practice history lies beside "settings.ini"; `dataFolder` ends with a separator.
std::string historyFilePath(const std::string& dataFolder);

// Why the history at `path` could not be read: `error` says.
MarkedText unreadHistory(const std::string& path, const std::exception& error);

// "YYYY-MM-DD" of a local day as the history stores it (YYYYMMDD).
std::string localDayText(std::int64_t day);

// A fact's showing is good when its first click was right within this time (the school rule).
inline constexpr std::int32_t kKnownWithinMs = 3000;
// A fact's median time follows its latest showings, so that it tracks the learner's pace now.
inline constexpr std::size_t kFactTimesKept = 25;

// `recent` holds the outcomes of a fact's last three showings, the newest in bit 0, 1 for good.
// Known: all of the last three were good; weak: one of them (or of fewer) was missed or slow.
FactState factState(std::int64_t showings, std::int64_t recent);

struct StoredClick {
    WallTime time;
    AnswerClick click;
};

// The writing side: creates the file and its tables when missing, then stores clicks, each batch
// in one transaction, so that a failure leaves everything stored before it as it was.
class HistoryWriter {
public:
    // Throws SqliteError when the file can't be opened, is no database, is locked for longer
    // than `busyTimeout`, or was made by a newer program.
    HistoryWriter(const std::string& path, std::chrono::milliseconds busyTimeout);

    void store(const std::vector<StoredClick>& clicks);

private:
    void storeOne(const StoredClick& stored);
    void uncountQuestion();

    Connection m_db;
    Statement m_insertAnswer;
    Statement m_readDay;
    Statement m_writeDay;
    Statement m_questionStart;
    Statement m_questionMissed;
    Statement m_uncountDay;
    Statement m_readFact;
    Statement m_writeFact;
};

// Opens an existing history for reading; throws SqliteError as HistoryWriter does, and when the
// file is missing.
Connection openHistoryForReading(const std::string& path, std::chrono::milliseconds busyTimeout);

// False for a file whose tables its writer has yet to make: an empty history.
bool hasTables(Connection& db);
// Whether its answers carry their plans.
bool hasPlans(Connection& db);

// The level number that a saved plan's answers and facts are stored under.
inline constexpr std::int64_t kPlanLevel = 0;

// By the level's number, or kPlanLevel.
std::vector<WeakFact> readWeakFacts(Connection& db, Operation operation, std::int64_t level);
std::vector<FirstClick> readFirstClicks(Connection& db, Operation operation, Level level);
PoolClicks readPoolClicks(Connection& db);

} // namespace tabulon::history
