#include "thread_tasks.h"

#include <mutex>
#include <utility>

namespace tabulon {

// What the jobs share with their runner, which may go before them.
struct ThreadTasks::Shared {
    std::mutex mutex;
    HandBack handBack;
    // The runner still wants the `done` of its jobs.
    bool open = true;

    bool isOpen() {
        const std::lock_guard lock(mutex);
        return open;
    }
};

ThreadTasks::ThreadTasks(HandBack handBack) : m_shared(std::make_shared<Shared>()) {
    m_shared->handBack = std::move(handBack);
}

ThreadTasks::~ThreadTasks() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->open = false;
    }
    for (Job& job : m_jobs) {
        job.thread.detach();
    }
}

void ThreadTasks::run(std::function<void()> work, std::function<void()> done) {
    reapFinished();
    auto over = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [shared = m_shared, over, work = std::move(work), done = std::move(done)]() mutable {
            work();
            if (done && shared->isOpen()) {
                // Checked again where `done` runs: the runner may go while it is on its way.
                shared->handBack([shared, done = std::move(done)] {
                    if (shared->isOpen()) {
                        done();
                    }
                });
            }
            *over = true;
        });
    m_jobs.push_back({std::move(over), std::move(thread)});
}

void ThreadTasks::wait() {
    for (Job& job : m_jobs) {
        job.thread.join();
    }
    m_jobs.clear();
}

void ThreadTasks::reapFinished() {
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (*job->over) {
            job->thread.join();
            job = m_jobs.erase(job);
        } else {
            ++job;
        }
    }
}

} // namespace tabulon
