/*
 * Stores clicks and reads first clicks through one queue that a single background job drains.
 * enqueue() starts the job when none runs, storeQueued() works through the items, and
 * afterStoring() then reports a failure, calls the finished reads' callbacks and starts the next
 * job if a read cut the last one short. m_mutex guards the queue, the flags and the unreported
 * failure. The weak facts bypass the queue through their own connection, so they can lack clicks
 * still waiting to be stored.
 */
#include "answer_history.h"

#include "platform/background_tasks.h"
#include "platform/error_report.h"
#include "platform/messages.h"
#include "platform/wall_clock.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace tabulon::history {

AnswerHistory::AnswerHistory(std::string path, WallClock& clock, BackgroundTasks& tasks,
                             Messages& messages, std::chrono::milliseconds writeBusyTimeout)
    : m_path(std::move(path)), m_clock(clock), m_tasks(tasks), m_messages(messages),
      m_writeBusyTimeout(writeBusyTimeout) {}

namespace {

// Away from the GUI thread, so it may wait for another program's lock as long as a write does.
std::optional<PoolClicks> readPoolClicksAt(const std::string& path,
                                           std::chrono::milliseconds busyTimeout) {
    try {
        if (!std::filesystem::exists(path)) {
            // A missing file gives an empty map, which callers can tell from the empty optional of
            // a failed read.
            return PoolClicks{};
        }
        Connection db = openHistoryForReading(path, busyTimeout);
        return readPoolClicks(db);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void AnswerHistory::record(const AnswerClick& click) {
    // The time is taken before queuing, so a click that waits past midnight still counts for its
    // own day.
    enqueue({{m_clock.now(), click}, {}, {}});
}

void AnswerHistory::readFirstClicks(std::function<void(std::optional<PoolClicks>)> use,
                                    std::function<void()> done) {
    enqueue({{}, std::move(use), std::move(done)});
}

void AnswerHistory::enqueue(Queued item) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(item));
        // Tested under the lock that covers the push: either the running job will still find the
        // item, or it has already cleared the flag and this call starts a new one.
        if (m_storing) {
            return;
        }
        m_storing = true;
    }
    // Called without the lock, since startStoring() may take m_mutex itself and the mutex isn't
    // recursive.
    startStoring();
}

void AnswerHistory::startStoring() {
    try {
        m_tasks.run([this] { storeQueued(); }, [this] { afterStoring(); });
    } catch (const std::exception& e) {
        {
            const std::lock_guard lock(m_mutex);
            // Without this no later item would start a job. The queued items stay and go with the
            // next one.
            m_storing = false;
        }
        m_messages.error(errorReportText(m_messages.shown(reasonOf(e))));
    }
}

void AnswerHistory::storeQueued() {
    for (;;) {
        Queued next;
        {
            const std::lock_guard lock(m_mutex);
            if (m_queue.empty()) {
                // Cleared under the same lock as the empty check, so no item can slip in between
                // and be left without a job.
                m_storing = false;
                return;
            }
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (next.use) {
            next.use(readPoolClicksAt(m_path, m_writeBusyTimeout));
            // The read's `done` comes when the job ends, so it ends here rather than after the
            // clicks that keep coming.
            const std::lock_guard lock(m_mutex);
            m_readsDone.push_back(std::move(next.done));
            m_resume = !m_queue.empty();
            // With items left, the flag stays true until afterStoring() starts the next job, so an
            // enqueue() in between can't start a second one beside it. With none left, the next
            // enqueue() starts a job itself.
            m_storing = m_resume;
            return;
        }
        try {
            // Opened at the first click to store, so a run without answers creates no file, then
            // kept for the clicks after it.
            if (!m_writer) {
                m_writer = std::make_unique<HistoryWriter>(m_path, m_writeBusyTimeout);
            }
            m_writer->store({next.click});
            const std::lock_guard lock(m_mutex);
            m_failing = false;
        } catch (const SqliteError& e) {
            // A connection that failed may hold a stale view of a file that was replaced.
            m_writer.reset();
            fail(reasonOf(e));
        } catch (const std::exception& e) {
            // The click has already left the queue and isn't tried again; the loop goes on with
            // the next one.
            fail(reasonOf(e));
        }
    }
}

void AnswerHistory::afterStoring() {
    reportFailure();
    std::vector<std::function<void()>> reads;
    bool resume = false;
    {
        const std::lock_guard lock(m_mutex);
        // Taken out under the lock and called without it, because a callback may record a click or
        // ask for another read.
        reads.swap(m_readsDone);
        resume = std::exchange(m_resume, false);
    }
    for (const auto& done : reads) {
        if (done) {
            done();
        }
    }
    if (resume) {
        // m_storing is still true here, so the job is started directly; enqueue() would only
        // queue.
        startStoring();
    }
}

void AnswerHistory::fail(const MarkedText& reason) {
    const std::lock_guard lock(m_mutex);
    // Three failures in a row give one message, with the first one's reason; a stored click clears
    // m_failing, and the next failure is reported again.
    if (!m_failing) {
        m_failing = true;
        m_unreported = MarkedText::pattern(
            TABULON_TR("tabulon", "The practice history \"%1\" could not be saved: %2"),
            {m_path, reason});
    }
}

void AnswerHistory::reportFailure() {
    std::optional<MarkedText> failure;
    {
        const std::lock_guard lock(m_mutex);
        failure.swap(m_unreported);
    }
    if (failure) {
        m_messages.error(errorReportText(m_messages.shown(*failure)));
    }
}

template <typename Result, typename Read> Result AnswerHistory::readOrNone(Read read) {
    try {
        if (!m_reader) {
            if (!std::filesystem::exists(m_path)) {
                // No connection is kept here, so a file made later is found by the next call.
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

} // namespace tabulon::history
