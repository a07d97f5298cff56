#pragma once

#include "background_tasks.h"

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace tabulon {

// Each job on a thread of its own, owned here and joined: the destructor waits for every job's
// work to return. run() and the destructor belong to one thread, the one `done` is handed to.
class ThreadTasks final : public BackgroundTasks {
public:
    // Takes a job's `done` to the thread that is to run it; called on the job's thread.
    using HandBack = std::function<void(std::function<void()> done)>;

    explicit ThreadTasks(HandBack handBack);
    // Hands back no more `done` and waits for every job that still runs.
    ~ThreadTasks() override;
    ThreadTasks(const ThreadTasks&) = delete;
    ThreadTasks& operator=(const ThreadTasks&) = delete;

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    struct Job {
        std::atomic<bool> over = false;
        std::thread thread;
    };

    // Joins the threads of the jobs that are over, so that a long run doesn't gather them.
    void reapFinished();

    HandBack m_handBack;
    std::atomic<bool> m_closing = false;
    // A list, so that a running job's flag keeps its address while others come and go.
    std::list<Job> m_jobs;
};

} // namespace tabulon
