#pragma once

#include "answer_log.h"
#include "history_store.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tabulon {
class BackgroundTasks;
class Messages;
class WallClock;
} // namespace tabulon

namespace tabulon::history {

// The practice history of the run: each click is stamped on the GUI thread and queued; one job
// at a time on the background tasks stores the queue in order, a transaction per click, so that
// a slow disk never holds a frame. A read of the first clicks joins that queue, so that it sees
// every click recorded before it. A click that can't be stored is reported on the GUI thread
// like a settings failure, once until a click is stored again; what was stored stays. The tasks'
// owner waits for them before this goes.
class AnswerHistory final : public AnswerLog {
public:
    static constexpr std::chrono::milliseconds kWriteBusyTimeout{2000};
    // Reads on the GUI thread never wait long for another program's lock.
    static constexpr std::chrono::milliseconds kReadBusyTimeout{50};

    AnswerHistory(std::string path, WallClock& clock, BackgroundTasks& tasks, Messages& messages,
                  std::chrono::milliseconds writeBusyTimeout = kWriteBusyTimeout);
    AnswerHistory(const AnswerHistory&) = delete;
    AnswerHistory& operator=(const AnswerHistory&) = delete;

    void record(const AnswerClick& click) override;
    std::vector<WeakFact> weakFacts(Operation operation, Level level) override;
    void readFirstClicks(std::function<void(std::optional<PoolClicks>)> use,
                         std::function<void()> done) override;
    std::vector<WeakFact> planWeakFacts(Operation operation) override;

    const std::string& path() const { return m_path; }

private:
    // A click to store, or (with `use`) a read of the first clicks.
    struct Queued {
        StoredClick click;
        std::function<void(std::optional<PoolClicks>)> use;
        std::function<void()> done;
    };

    void enqueue(Queued item);
    void startStoring();
    void storeQueued();
    void afterStoring();
    void reportFailure();
    void fail(const MarkedText& reason);
    // What `read` gives from the reading connection, or nothing when the history can't be read.
    template <typename Result, typename Read> Result readOrNone(Read read);

    std::string m_path;
    WallClock& m_clock;
    BackgroundTasks& m_tasks;
    Messages& m_messages;
    std::chrono::milliseconds m_writeBusyTimeout;

    std::mutex m_mutex;
    std::deque<Queued> m_queue;
    bool m_storing = false;
    // The job stopped after a read, with more queued, for the GUI thread to start the next.
    bool m_resume = false;
    std::vector<std::function<void()>> m_readsDone;
    bool m_failing = false;
    std::optional<MarkedText> m_unreported;

    // The writing job's only; jobs run one after another.
    std::unique_ptr<HistoryWriter> m_writer;
    // The GUI thread's only.
    std::optional<Connection> m_reader;
};

} // namespace tabulon::history
