/*
 * Runs queued jobs on a fixed set of threads, started in the order they were queued. run() adds a
 * job and wakes one thread; finish() sets a flag under the same mutex, wakes them all and joins.
 */
#include "service/worker_pool.h"

namespace tabulon::service {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) {
        m_threads.emplace_back([this] { work(); });
    }
}

WorkerPool::~WorkerPool() {
    finish();
}

bool WorkerPool::run(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_finishing) {
            return false;
        }
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return true;
}

void WorkerPool::finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void WorkerPool::work() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_finishing || !m_jobs.empty(); });
        // An empty queue here means finishing, so the threads leave only after the queue is
        // drained.
        if (m_jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        // Run unlocked, so other threads can queue and take jobs meanwhile.
        job();
    }
}

} // namespace tabulon::service
