#include "answer_history.h"

#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "platform/messages.h"
#include "platform/wall_clock.h"

#include <exception>
#include <filesystem>

namespace tabulon::history {

AnswerHistory::AnswerHistory(std::string path, WallClock& clock, BackgroundTasks& tasks,
                             Messages& messages, std::chrono::milliseconds writeBusyTimeout)
    : m_path(std::move(path)), m_clock(clock), m_tasks(tasks), m_messages(messages),
      m_writeBusyTimeout(writeBusyTimeout) {}

void AnswerHistory::record(const AnswerClick& click) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({m_clock.now(), click});
        if (m_storing) {
            return;
        }
        m_storing = true;
    }
    try {
        m_tasks.run([this] { storeQueued(); }, [this] { reportFailure(); });
    } catch (const std::exception& e) {
        {
            const std::lock_guard lock(m_mutex);
            m_storing = false;
        }
        m_messages.error(errorReportText(e.what()));
    }
}

void AnswerHistory::storeQueued() {
    for (;;) {
        StoredClick next;
        {
            const std::lock_guard lock(m_mutex);
            if (m_queue.empty()) {
                m_storing = false;
                return;
            }
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        try {
            if (!m_writer) {
                m_writer = std::make_unique<HistoryWriter>(m_path, m_writeBusyTimeout);
            }
            m_writer->store({next});
            const std::lock_guard lock(m_mutex);
            m_failing = false;
        } catch (const SqliteError& e) {
            // A connection that failed may hold a stale view of a file that was replaced.
            m_writer.reset();
            fail(e.what());
        } catch (const std::exception& e) {
            fail(e.what());
        }
    }
}

void AnswerHistory::fail(const std::string& reason) {
    const std::lock_guard lock(m_mutex);
    if (!m_failing) {
        m_failing = true;
        m_unreported = "The practice history \"" + m_path + "\" could not be saved: " + reason;
    }
}

void AnswerHistory::reportFailure() {
    std::optional<std::string> failure;
    {
        const std::lock_guard lock(m_mutex);
        failure.swap(m_unreported);
    }
    if (failure) {
        m_messages.error(errorReportText(*failure));
    }
}

template <typename Result, typename Read> Result AnswerHistory::readOrNone(Read read) {
    try {
        if (!m_reader) {
            if (!std::filesystem::exists(m_path)) {
                return {};
            }
            m_reader.emplace(openHistoryForReading(m_path, kReadBusyTimeout));
        }
        return read(*m_reader);
    } catch (const std::exception&) {
        // The question is drawn the ordinary way; the writes report what is wrong.
        m_reader.reset();
        return {};
    }
}

std::vector<WeakFact> AnswerHistory::weakFacts(Operation operation, Level level) {
    return readOrNone<std::vector<WeakFact>>(
        [&](Connection& db) { return readWeakFacts(db, operation, number(level)); });
}

std::vector<WeakFact> AnswerHistory::planWeakFacts(Operation operation) {
    return readOrNone<std::vector<WeakFact>>(
        [&](Connection& db) { return readWeakFacts(db, operation, kPlanLevel); });
}

std::vector<FirstClick> AnswerHistory::firstClicks(Operation operation, Level level) {
    return readOrNone<std::vector<FirstClick>>(
        [&](Connection& db) { return readFirstClicks(db, operation, level); });
}

} // namespace tabulon::history
