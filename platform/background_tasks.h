#pragma once

#include <functional>

namespace tabulon {

// Runs jobs away from the GUI thread, so that the windows stay painted, and hands back to the
// GUI thread when each is over.
class BackgroundTasks {
public:
    virtual ~BackgroundTasks() = default;
    // `work` runs on another thread and must not throw; `done`, when given, runs afterwards on
    // the GUI thread, unless the runner was destroyed meanwhile, in which case it is dropped.
    // Throws when no thread can be started.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
    // Returns once the work of every job started so far has returned; whoever lends the jobs
    // something calls it before that goes.
    virtual void wait() = 0;
};

} // namespace tabulon
