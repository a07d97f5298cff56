#pragma once

#include "background_tasks.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace tabulon {

// Each job on a thread of its own, owned here. Whoever lends a job something keeps it alive until
// wait() has returned: the session waits at its end for the jobs that borrow its state. A runner
// destroyed earlier (a window that goes while its job still runs) drops the `done` of its jobs
// and lets them finish on their own with what they captured. run(), wait() and the destructor
// belong to the thread that each `done` is handed back to.
class ThreadTasks : public BackgroundTasks {
public:
    // Takes a job's `done` to the thread that is to run it; called on the job's thread.
    using HandBack = std::function<void(std::function<void()> done)>;

    explicit ThreadTasks(HandBack handBack);
    ~ThreadTasks() override;
    ThreadTasks(const ThreadTasks&) = delete;
    ThreadTasks& operator=(const ThreadTasks&) = delete;

    void run(std::function<void()> work, std::function<void()> done) override;

    void wait() override;

private:
    struct Shared;
    struct Job {
        std::shared_ptr<std::atomic<bool>> over;
        std::thread thread;
    };

    // Joins the threads of the jobs that are over, so that a long run doesn't gather them.
    void reapFinished();

    std::shared_ptr<Shared> m_shared;
    std::list<Job> m_jobs;
};

} // namespace tabulon
