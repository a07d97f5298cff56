#include "qt_background_tasks.h"

#include <QMetaObject>
#include <mutex>
#include <thread>

namespace tabulon {

// What a job's thread shares with the runner: whether there is still someone to hand back to.
struct QtBackgroundTasks::Channel {
    std::mutex mutex;
    QObject* receiver = nullptr;
};

QtBackgroundTasks::QtBackgroundTasks() : m_channel(std::make_shared<Channel>()) {
    m_channel->receiver = &m_receiver;
}

QtBackgroundTasks::~QtBackgroundTasks() {
    const std::lock_guard lock(m_channel->mutex);
    m_channel->receiver = nullptr;
}

void QtBackgroundTasks::run(std::function<void()> work, std::function<void()> done) {
    std::thread([channel = m_channel, work = std::move(work), done = std::move(done)]() mutable {
        work();
        // Under the lock the receiver can't be deleted before the call is queued to it; Qt drops
        // calls queued to an object that is deleted before they are delivered.
        const std::lock_guard lock(channel->mutex);
        if (channel->receiver != nullptr) {
            QMetaObject::invokeMethod(channel->receiver, std::move(done), Qt::QueuedConnection);
        }
    }).detach();
}

} // namespace tabulon
