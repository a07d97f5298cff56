#pragma once

#include "background_tasks.h"
#include "thread_tasks.h"

#include <QObject>

namespace tabulon {

// Jobs on threads of their own (ThreadTasks), each `done` queued to the GUI thread.
class QtBackgroundTasks final : public BackgroundTasks {
public:
    QtBackgroundTasks();

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    // Lives on the GUI thread; calls queued to it are discarded once it is deleted.
    QObject m_receiver;
    // Declared after the receiver, so that it goes first: it waits for every job while the
    // receiver can still take their `done`.
    ThreadTasks m_threads;
};

} // namespace tabulon
