/*
 * Runs two background threads between the service and its store: one writes queued update checks
 * in batches and folds old ones, the other re-reads the release into a ready answer. Callers touch
 * a mutex-guarded queue or pointer, and the threads call the store with the mutex released. Each
 * destructor sets m_stopping under the mutex, wakes its thread and joins it, so the store and the
 * error log must outlive both objects.
 */
#include "check_recorder.h"

#include "requests.h"

namespace tabulon::service {

namespace {

constexpr std::int64_t kFoldEverySeconds = 3600;

} // namespace

CheckRecorder::CheckRecorder(Store& store, Options options, ErrorLog& errors)
    : m_store(store), m_options(std::move(options)), m_errors(errors), m_thread([this] { run(); }) {
}

CheckRecorder::~CheckRecorder() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void CheckRecorder::record(CheckRecord check) {
    const std::lock_guard lock(m_mutex);
    // A full queue refuses the new record and keeps the older ones.
    if (m_queue.size() >= m_options.maxQueued) {
        ++m_dropped;
        return;
    }
    // The thread isn't woken: the record waits for the next interval, so that a batch can build
    // up.
    m_queue.push_back(std::move(check));
}

std::size_t CheckRecorder::queued() {
    const std::lock_guard lock(m_mutex);
    return m_queue.size();
}

void CheckRecorder::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, m_options.interval, [this] { return m_stopping; });
        // Read under the same lock as the swap, so the final batch holds every record queued
        // before the stop was seen.
        const bool last = m_stopping;
        std::vector<CheckRecord> batch;
        batch.swap(m_queue);
        lock.unlock();
        if (!batch.empty()) {
            try {
                m_store.recordChecks(batch);
            } catch (const StoreError& error) {
                // The whole batch counts as dropped and isn't tried again. The counter is atomic
                // because record() may raise it at the same moment.
                m_dropped += batch.size();
                m_errors.error(std::string("update checks not recorded: ") + error.what());
            }
        }
        tellDropped();
        if (last) {
            return;
        }
        fold();
        lock.lock();
    }
}

void CheckRecorder::fold() {
    const std::int64_t now = m_options.now();
    if (m_lastFold && now - *m_lastFold < kFoldEverySeconds) {
        return;
    }
    // Set before the attempt, so a failed fold also waits an hour. After a fold at 10000, a call
    // at 13599 returns early and one at 13600 folds.
    m_lastFold = now;
    try {
        m_store.foldChecksBefore(now - m_options.keptSeconds);
    } catch (const StoreError& error) {
        m_errors.error(std::string("old update checks not folded: ") + error.what());
    }
}

void CheckRecorder::tellDropped() {
    // Read once, so that the count told and m_droppedTold agree: with 5 told and 8 now, 3 are
    // reported, and a drop after this read waits for the next round.
    const std::uint64_t dropped = m_dropped;
    m_errors.count("update checks dropped, never recorded", dropped - m_droppedTold);
    m_droppedTold = dropped;
    m_errors.flush();
}

ReleaseCache::ReleaseCache(Store& store, std::chrono::milliseconds interval, ErrorLog& errors)
    : m_store(store), m_interval(interval), m_errors(errors) {
    // The first read fails loudly: a service that can't read its store shouldn't start.
    m_answer = std::make_shared<const std::string>(checkAnswer(m_store.release()));
    // Started after m_answer is set, so answer() has a string to return from the start.
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        // The wait gives false when the interval has passed, which leads to a refresh, and true
        // when stopping.
        while (!m_wake.wait_for(lock, m_interval, [this] { return m_stopping; })) {
            lock.unlock();
            refresh();
            lock.lock();
        }
    });
}

ReleaseCache::~ReleaseCache() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::shared_ptr<const std::string> ReleaseCache::answer() const {
    const std::lock_guard lock(m_mutex);
    // The caller's copy of the pointer keeps its string alive after a refresh replaces it.
    return m_answer;
}

void ReleaseCache::refresh() {
    try {
        // The store is read before the lock is taken, so a slow read doesn't hold up answer().
        auto fresh = std::make_shared<const std::string>(checkAnswer(m_store.release()));
        const std::lock_guard lock(m_mutex);
        m_answer = std::move(fresh);
    } catch (const StoreError& error) {
        // The last answer read stays in use.
        m_errors.error(std::string("release not read: ") + error.what());
    }
}

} // namespace tabulon::service
