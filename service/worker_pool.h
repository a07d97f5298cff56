#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tabulon::service {

// Threads that run the requests' work, which may wait on the store, away from the thread that
// serves the connections.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    // Runs what is queued, then joins.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False, and the job dropped, once finish() has begun.
    bool run(std::function<void()> job);
    // Runs every job queued so far and joins.
    void finish();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_finishing = false;
    std::vector<std::thread> m_threads;
};

} // namespace tabulon::service
