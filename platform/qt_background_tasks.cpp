#include "qt_background_tasks.h"

#include <QMetaObject>

namespace tabulon {

QtBackgroundTasks::QtBackgroundTasks()
    : m_threads([this](std::function<void()> done) {
          QMetaObject::invokeMethod(&m_receiver, std::move(done), Qt::QueuedConnection);
      }) {}

void QtBackgroundTasks::run(std::function<void()> work, std::function<void()> done) {
    m_threads.run(std::move(work), std::move(done));
}

} // namespace tabulon
