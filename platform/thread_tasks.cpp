#include "thread_tasks.h"

#include <utility>

namespace tabulon {

ThreadTasks::ThreadTasks(HandBack handBack) : m_handBack(std::move(handBack)) {}

ThreadTasks::~ThreadTasks() {
    m_closing = true;
    for (Job& job : m_jobs) {
        job.thread.join();
    }
}

void ThreadTasks::run(std::function<void()> work, std::function<void()> done) {
    reapFinished();
    Job& job = m_jobs.emplace_back();
    try {
        job.thread = std::thread(
            [this, &over = job.over, work = std::move(work), done = std::move(done)]() mutable {
                work();
                if (done && !m_closing) {
                    m_handBack(std::move(done));
                }
                over = true;
            });
    } catch (...) {
        m_jobs.pop_back();
        throw;
    }
}

void ThreadTasks::reapFinished() {
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (job->over) {
            job->thread.join();
            job = m_jobs.erase(job);
        } else {
            ++job;
        }
    }
}

} // namespace tabulon
