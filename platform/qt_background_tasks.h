#pragma once

#include "background_tasks.h"

#include <QObject>
#include <memory>

namespace tabulon {

// Each job on a thread of its own; its `done` is queued to the GUI thread. A job still running
// when the runner goes keeps what it captured alive and its `done` is dropped.
class QtBackgroundTasks final : public BackgroundTasks {
public:
    QtBackgroundTasks();
    ~QtBackgroundTasks() override;
    QtBackgroundTasks(const QtBackgroundTasks&) = delete;
    QtBackgroundTasks& operator=(const QtBackgroundTasks&) = delete;

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    struct Channel;
    // Lives on the GUI thread; queued calls to it are discarded once it is deleted.
    QObject m_receiver;
    std::shared_ptr<Channel> m_channel;
};

} // namespace tabulon
